#pragma once

#include <optional>
#include <vector>

#include "app/models/catch_fish/battle_tables.h"
#include "app/models/catch_fish/catch_fish_config.h"
#include "app/views/common_view/animation_view.h"

namespace reef {

class CatchFishModel;
class FishTable;

/// What a fish is made from: an item of the server's born data, and the room that it swims in.
struct FishParams {
    FishTable* table = nullptr;
    CatchFishModel* model = nullptr;
    int fishId = 0;
    int fishType = 0;
    int fishPathId = 0;
    /// Added to every point of the path, after it has been turned about its first point by `rotation` radians.
    Vec2 start;
    float rotation = 0;
    /// The members of a group fish, or the prize of a prize fish.
    std::vector<int> children;
    int goldDrop = 0;
    /// Stands in where `fish_path` has no such row.
    const FishPathRow* pathConfig = nullptr;
};

/// A fish's collision box in room space. Its edges count as inside.
struct HitBox {
    Vec2 center;
    /// A step of length 1 along the body.
    Vec2 axis;
    Size half;

    bool contains(Vec2 point) const {
        const Vec2 offset = point - center;
        return std::abs(offset.x * axis.x + offset.y * axis.y) <= half.height &&
               std::abs(offset.x * axis.y - offset.y * axis.x) <= half.width;
    }
};

/// One fish in the sea. It walks the path that the server chose by its own clock, casts a shadow, answers collision
/// tests, and shows that it is aimed at, hit, sliced or caught. It decides nothing: catches come from the server.
class FishObject : public AnimationView {
public:
    /// Begins a life, unborn and unplaced. Fails when the tables lack the path, the type or one of the `children`.
    virtual void resetFish(const FishParams& params);
    /// Moves the fish's clock on. It is born when that passes 0.
    virtual void update(double dt);

    int getFishId() const { return fishId_; }
    int getType() const { return fishConfig_->type; }
    const std::string& getIcon() const { return fishConfig_->icon; }
    int getAutoFirePrority() const { return fishConfig_->autoFirePrority; }
    int getZOrder() const { return fishConfig_->zorder; }
    virtual int getDropGold() const { return fishConfig_->goldDrop; }

    /// In room space.
    Vec2 getPoint() const { return point_; }
    /// Strictly within the room's edges.
    bool isInside() const;
    /// Where the path has the fish that much later, in its layer; nothing when the path ends before.
    std::optional<Vec2> getFuturePos(double after) const;

    bool isAlive() const { return surviveTime_ > 0; }
    bool isMovedOutView() const { return isMovedOut_; }
    bool canAim() const { return fishConfig_->aim && !isDead_; }
    void setDead() { isDead_ = true; }
    bool getDead() const { return isDead_; }
    void setSpeed(double factor = 1) { speed_ = factor; }
    /// A frozen fish stands still, and goes on moving its fins.
    void pauseAnime() override { statusPause_ = true; }
    void resumeAnime() override { statusPause_ = false; }

    /// Nothing until the fish has been placed.
    std::optional<HitBox> hitBox() const;
    bool checkCollison(Vec2 point) const;
    /// The same for a swipe, which is shown too. A fish takes one in 0.2 s at most.
    bool checkCollisonSlide(Vec2 point);

    void playAimEffect();
    void stopAimEffect();
    void playBeHit();
    void playBeSlide();
    /// Ends with the fish's removal from its layer.
    virtual void playDie();
    virtual void removeShadow();

protected:
    /// The `dieAnim` of a fish that dies by swimming three times as fast.
    static constexpr int DIE_BY_THRASHING = 10000;
    static constexpr float DEATH_SECONDS = 2;

    /// Builds the fish's look, as it is born.
    virtual void playMoveAction();
    /// Whether the collision box stays upright, whatever the heading.
    virtual bool hasUprightBox() const { return false; }

    const FishRow& fishConfig() const { return *fishConfig_; }
    FishTable& table() const { return *table_; }
    /// Forgets what an earlier life has left behind.
    void resetFishState();
    void fadeIn();
    /// Marks the fish dead and takes its aim mark and shadow away.
    void beginDying();
    void fadeAway(float seconds);
    void playConnectEffects(const std::vector<FishObject*>& targets);
    /// Lays a shadow on the sea bed beneath the fish; it lies `shadowOffset` from what casts it.
    void castShadow(const Ref<Sprite>& shadow);
    Vec2 shadowOffset() const;

private:
    void createSwimPath(int pathId, const FishPathRow& path, CatchFishModel& model);
    Vec2 changePos(Vec2 point) const;
    void place(const Bezier::Place& onPath);
    bool canBeSliced() const { return !isDead_ && heading_.has_value(); }

    FishTable* table_ = nullptr;
    const FishRow* fishConfig_ = nullptr;
    int fishId_ = 0;

    PathWalker walker_;
    Vec2 pathStart_;
    Vec2 start_;
    /// The cosine and sine of the path's rotation.
    Vec2 pathTurn_{1, 0};
    Vec2 point_;
    /// A step of length 1 in room space; none until the fish is first placed.
    std::optional<Vec2> heading_;

    double surviveTime_ = 0;
    double speed_ = 1;
    /// On the fish's clock: when the red tint ends, and when the next slice counts.
    std::optional<double> endPlayBeHit_;
    double endPlayBeSlide_ = 0;
    bool statusPause_ = false;
    bool isActionPlaying_ = false;
    bool isDead_ = false;
    bool isMovedOut_ = false;

    Ref<Sprite> fishShadow_;
    Sprite* aimEffect_ = nullptr;
};

}  // namespace reef
