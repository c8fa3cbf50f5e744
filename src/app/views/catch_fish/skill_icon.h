#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/models/role/role_model.h"
#include "app/views/view_base.h"

namespace reef {

class CatchFishCtrl;
class RadialProgress;
class Text;
struct GunRow;

struct SkillParams {
    std::shared_ptr<CatchFishCtrl> ctrl;
    std::string icon;
    /// Seconds after a use in which the button takes no tap.
    float builtCd = 1;
};

/// The button of the own gun's skill. Own shots charge it, and a tap at full power uses the skill. The power lives in
/// the player record, so it outlasts the button and the room.
class SkillIcon : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "skill_icon";

    /// Null for a gun without a skill.
    static Ref<SkillIcon> forGun(const GunRow& gun, std::shared_ptr<CatchFishCtrl> ctrl);

    void updatePowerValue(std::int64_t value);
    virtual bool _canAddPower() const { return true; }
    /// A disabled button still swallows its taps, so that they fire no shot.
    void setSkillEnabled(bool enabled) { enabled_ = enabled; }
    void enterCd(std::optional<float> seconds = {});
    /// Counts the cool-down off.
    void update(float dt);

protected:
    using Field = std::int64_t RoleInfo::*;

    SkillIcon(SkillParams params, Field counter, Field fullLevel);

    void onCreate() override;
    /// A tap at full power.
    virtual void use() = 0;
    /// Empties the power and starts the cool-down.
    void handleUse();
    void emptyPower();
    CatchFishCtrl& roomCtrl() const { return *params_.ctrl; }

private:
    RadialProgress& addDial(std::string_view name, std::string_view image);
    void handleTouchSkill();
    bool isFull() const { return record_.*counter_ >= record_.*fullLevel_; }
    void showFull(bool full);

    SkillParams params_;
    RoleInfo& record_;
    Field counter_;
    Field fullLevel_;
    float remainCd_ = 0;
    bool enabled_ = true;
    RadialProgress* cdProgress_ = nullptr;
    RadialProgress* progress_ = nullptr;
    Text* cdTxt_ = nullptr;
    /// The glow that loops while the power is full.
    Node* maxAni2_ = nullptr;
};

/// Asks the server to freeze the sea.
class FrozenSkillIcon : public SkillIcon {
public:
    explicit FrozenSkillIcon(SkillParams params);

private:
    void onCreate() override;
    void use() override;
};

/// Asks the server for critical catches, and marks the seconds that they last, in which it does not charge.
class ViolentSkillIcon : public SkillIcon {
public:
    explicit ViolentSkillIcon(SkillParams params);

    bool _canAddPower() const override { return handle_ == TimerHandle::NONE; }

private:
    void onCreate() override;
    void onExit() override { endCrit(); }
    void use() override;
    void startCrit();
    void endCrit();

    TimerHandle handle_ = TimerHandle::NONE;
};

/// Switches the battle to swiping, until the server says that it is over or the button goes.
class SliceSkillIcon : public SkillIcon {
public:
    explicit SliceSkillIcon(SkillParams params);

private:
    void onCreate() override;
    void onExit() override;
    void use() override;
    void endEffect();
    void setOpen(bool open);

    bool openState_ = false;
};

}  // namespace reef
