#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/utils/direction.h"
#include "app/views/legacy/animation_sp.h"

namespace reef {

class Label;

namespace legacy {

/// The action names of the older map's characters.
namespace Action {
inline constexpr const char* STAND = "stand";
inline constexpr const char* MOVE = "move";
inline constexpr const char* ATTACK = "attack";
inline constexpr const char* DIE = "die";
}  // namespace Action

/// A row of `sprite_config`.
struct SpriteRow {
    static constexpr std::string_view TABLE = "sprite_config";
    static SpriteRow fromJson(const Json& row);

    int id = 0;
    std::string animId;
    float scale = 1;
    float height = 0;
    /// By action; 1 for one without.
    std::map<std::string, float> speed;
    /// Empty for 1, 2 and 3.
    std::vector<int> dirs;
};

/// A character of the older map: a front, a back and a side skeleton (the west is the side mirrored) that play an
/// action towards an angle, a name above the head, a shadow at the feet, and effects placed by their rows.
class Sprite : public Node {
public:
    static constexpr const char* EVENT_SOUND = "sound";
    enum Order { SHADOW_Z = 0, BACK_EFFECT_Z = 1, ANIM_Z = 2, FRONT_EFFECT_Z = 3 };
    enum PosType { BOTTOM = 1, TOP = 2, MIDDLE = 3 };

    explicit Sprite(int spriteId);

    int getSpriteId() const { return row_->id; }
    const std::string& getAnimId() const { return row_->animId; }
    int getObjectId() const { return objectId_; }
    void setObjectId(int id) { objectId_ = id; }
    float getTop() const { return row_->height; }
    float getHeight() const { return row_->height - 30; }
    Vec2 getUITop() const { return toWorld({0, getHeight()}); }
    Node* getShadow() const { return shadow_; }
    Label& nameLabel() const { return *lblName_; }

    /// No name hides the label; a name only changes its text.
    void setName(std::optional<std::string> name);
    void setTimeScale(float scale);
    /// `times` 0 or less loops; `replay` starts again what already plays.
    void play(const std::string& animName, double angle, int times = 1, bool replay = false);
    bool hasAction(const std::string& animName, std::optional<double> angle = std::nullopt) const;
    const std::optional<std::string>& getAnimName() const { return animName_; }
    AnimationSp* getAnim() const { return anim_; }
    double angle() const { return angle_; }
    /// Plays the current action towards a new sector; with none, only keeps the angle.
    void turn(double angle);
    void stop();

    Effect* addEffectById(int effectId, float x = 0, std::optional<float> y = std::nullopt,
                          std::function<void()> callback = {});
    Effect& addEffect(Ref<Effect> effect, float x = 0, std::optional<float> y = std::nullopt);
    bool removeEffectById(int effectId);
    bool removeEffect(Effect* effect);
    void clearEffects();
    const std::map<int, Effect*>& getEffects() const { return effects_; }

    const std::map<std::string, AnimationSp*>& getAnims() const { return anims_; }
    /// These reach every facing, not the name or the shadow.
    void setColor(Color color) override;
    void setOpacity(std::uint8_t opacity);
    void setFilter(std::string_view filterName, const std::vector<float>& param = {});
    void clearFilter();
    /// Stops or restarts the facings' own updates.
    void setPause(bool paused);
    /// Loads another row's facings and, unless told not to, plays the current action again; with none, only loads.
    void reloadAnim(int spriteId, bool noPlayAnim = false);
    float getOrigScale() const { return row_->scale; }
    void setAnimScale(float scale) { animScale_ = scale; }

protected:
    virtual void onActionComplete(const std::string& /*animName*/) {}
    virtual void onActionEnd(const std::string& /*animName*/) {}
    virtual void onPlayAction(const std::string& /*animName*/, const std::string& /*eventName*/,
                              const std::string& /*params*/) {}
    virtual int getActionSound(const std::string& /*animName*/) const { return 0; }
    virtual void handleCompleteWithOutTimes(const std::string& /*animName*/) {}
    virtual Node* createShadow();

    void onCreate() override;
    void onExit() override;

private:
    AnimationSp* facingFor(direction::Direction dir) const;
    void listenTo(AnimationSp& facing);

    int spriteId_;
    const SpriteRow* row_ = nullptr;
    std::map<std::string, AnimationSp*> anims_;
    AnimationSp* anim_ = nullptr;
    std::optional<std::string> animName_;
    std::optional<direction::Direction> dir_;
    double angle_ = 0;
    int times_ = 1;
    float animScale_ = 1;
    std::map<int, Effect*> effects_;
    Label* lblName_ = nullptr;
    Node* shadow_ = nullptr;
    int objectId_ = 0;
    SoundHandle sound_ = SoundHandle::NONE;
};

}  // namespace legacy
}  // namespace reef
