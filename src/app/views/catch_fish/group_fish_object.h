#pragma once

#include <vector>

#include "app/views/catch_fish/fish_object.h"

namespace reef {

/// A fish that draws nothing itself and carries other fish, its `children`, on plates or in a bottle.
class GroupFishObject : public FishObject {
public:
    void resetFish(const FishParams& params) override;
    void update(double dt) override;
    /// Turns the members and leaves their carriers as they are.
    void setRotation(float degrees) override;
    void setColor(Color color) override;
    /// The members die each in its own way, and the group fades for as long as the slowest takes.
    void playDie() override;
    void removeShadow() override;

protected:
    static constexpr float MEMBER_SCALE = 0.8f;

    struct Member {
        const FishRow* config = nullptr;
        /// Null until the group is born.
        AnimationView* view = nullptr;
    };

    explicit GroupFishObject(std::size_t memberCount) : fishList_(memberCount) {}

    const std::vector<Member>& members() const { return fishList_; }
    /// Sets a member swimming in the middle of `parent`.
    AnimationView& addMember(std::size_t index, Node& parent);
    /// A plate, bottle or disc, which is tinted with the group.
    Sprite& addCarrier(std::string_view image);
    /// A plate with a member on it, at that offset from the group's centre.
    Sprite& addPlate(std::size_t index, Vec2 offset);
    void addShadowPlate(const Sprite& plate);

private:
    struct ShadowPlate {
        Ref<Sprite> shadow;
        Vec2 offset;
    };

    /// Gives the seconds that it takes.
    static float killMember(const Member& member);

    std::vector<Member> fishList_;
    std::vector<Sprite*> fishBgList_;
    std::vector<ShadowPlate> shadowPlateList_;
};

/// A fish in a bottle. At its death lightning runs to every fish of that kind.
class SameFishObject : public GroupFishObject {
public:
    SameFishObject() : GroupFishObject(1) {}

    void setRotation(float degrees) override;
    void playDie() override;

private:
    void playMoveAction() override;

    Sprite* fishBg_ = nullptr;
};

/// Three fish on a triangle of plates.
class ThreeFishObject : public GroupFishObject {
public:
    ThreeFishObject() : GroupFishObject(3) {}

private:
    void playMoveAction() override;
};

/// Four fish on an upright column of plates.
class FourFishObject : public GroupFishObject {
public:
    FourFishObject() : GroupFishObject(4) {}

private:
    void playMoveAction() override;
    bool hasUprightBox() const override { return true; }
};

/// Four fish on spinning plates round a spinning disc. It turns as a whole.
class ComposeFishObject : public GroupFishObject {
public:
    ComposeFishObject() : GroupFishObject(4) {}

    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    void setRotation(float degrees) override { Node::setRotation(degrees); }

private:
    void playMoveAction() override;
    bool hasUprightBox() const override { return true; }
};

}  // namespace reef
