/*
 * Builds fish out of several members and passes on to them what the base class does to a single
 * fish. `resetFish` looks up the members' rows, and at birth the `playMoveAction` of each kind
 * hangs their views on carriers. From then on rotation, tint and death are handed to these views,
 * which are null before. Plate shadows lie in the fish layer and not under the group, so `update`
 * has to move them itself.
 */
#include "app/views/catch_fish/group_fish_object.h"

#include <algorithm>
#include <array>

#include "app/utils/table.h"
#include "app/views/catch_fish/battle/fish_table.h"
#include "engine/actions/actions.h"
#include "engine/base/error.h"

namespace reef {
namespace {

constexpr float BOTTLE_SCALE = 0.8f;
/// The bottle is drawn lying, its member upright.
constexpr float BOTTLE_DEGREES = -90;
constexpr float TRIANGLE_RADIUS = 65;
constexpr float COLUMN_SPACING = 110;
constexpr float DISC_SCALE = 1.5f;
constexpr float DISC_TURN_SECONDS = 8;
constexpr std::array<float, 4> DISC_PLATE_DEGREES{80, 140, 220, 280};

// Measured from the x axis: radius 65 at 90 degrees gives {0, 65}.
Vec2 onCircle(float radius, float degrees) {
    return Vec2{std::cos(toRadians(degrees)), std::sin(toRadians(degrees))} * radius;
}

}  // namespace

void GroupFishObject::resetFish(const FishParams& params) {
    FishObject::resetFish(params);
    for (std::size_t i = 0; i < fishList_.size(); ++i) {
        // A slot without a child gets type 0 and goes through the same check as the others.
        // Children beyond the group's size are ignored.
        const int type = i < params.children.size() ? params.children[i] : 0;
        const FishRow* row = _CONFIG<FishRow>().find(type);
        if (row == nullptr || row->moveAnim <= 0)
            fail("fish[{}]:the child fish type [{}] is invalid", params.fishType, type);
        fishList_[i].config = row;
    }
}

AnimationView& GroupFishObject::addMember(std::size_t index, Node& parent) {
    Member& member = fishList_.at(index);
    AnimationView& view = parent.add<AnimationView>();
    startAnime(view, member.config->moveAnim);
    useSheetProgram(view);
    view.setAnchor(member.config->anchor);
    view.setPosition(parent.size().center());
    // Comes after `startAnime`, which sets the row's own scale and would overwrite this one.
    view.setScale(MEMBER_SCALE * view.getConfigScale());
    member.view = &view;
    return view;
}

Sprite& GroupFishObject::addCarrier(std::string_view image) {
    Sprite& carrier = add<Sprite>(image);
    useSheetProgram(carrier);
    // Remembered so that `setColor` reaches it; the node itself belongs to the group.
    fishBgList_.push_back(&carrier);
    return carrier;
}

Sprite& GroupFishObject::addPlate(std::size_t index, Vec2 offset) {
    Sprite& plate = addCarrier("tuan_02.png");
    plate.setPosition(offset);
    // The member is the plate's child, so it moves and spins with the plate.
    addMember(index, plate);
    return plate;
}

void GroupFishObject::addShadowPlate(const Sprite& plate) {
    // Keeps the plate's offset as it is now, so the plate must already have its position.
    shadowPlateList_.push_back({create<Sprite>(plate.frame()), plate.position()});
    castShadow(shadowPlateList_.back().shadow);
}

void GroupFishObject::update(double dt) {
    // The base goes first, since the shadows follow the position that it sets. At the end of the
    // path it also calls `removeShadow`, which leaves the loop below nothing to move.
    FishObject::update(dt);
    for (const auto& [shadow, offset] : shadowPlateList_) shadow->setPosition(position() + offset + shadowOffset());
}

void GroupFishObject::removeShadow() {
    for (const ShadowPlate& plate : shadowPlateList_) plate.shadow->removeFromParent();
    // Clearing the list drops the references and stops `update` from moving shadows that have left
    // the layer.
    shadowPlateList_.clear();
}

// `place` calls this with the heading. The group's own node is not turned, so the arrangement of
// its plates keeps its direction.
void GroupFishObject::setRotation(float degrees) {
    for (const Member& member : fishList_) {
        if (member.view != nullptr) member.view->setRotation(degrees);
    }
}

void GroupFishObject::setColor(Color color) {
    FishObject::setColor(color);
    for (Sprite* carrier : fishBgList_) carrier->setColor(color);
    for (const Member& member : fishList_) {
        if (member.view != nullptr) member.view->setColor(color);
    }
}

void GroupFishObject::playDie() {
    beginDying();
    float longest = 0;
    // Members that take 2 s and 3.5 s give a fade of 3.5 s. An unborn group has no views, gets 0
    // and is gone at once.
    for (const Member& member : fishList_) longest = std::max(longest, killMember(member));
    fadeAway(longest);
}

float GroupFishObject::killMember(const Member& member) {
    if (member.view == nullptr) return 0;
    AnimationView& view = *member.view;
    const int dieAnim = member.config->dieAnim;
    // `DIE_BY_THRASHING` is a marker and no animation row to load, so such a member just fades, as
    // does one without a death animation.
    if (dieAnim <= 0 || dieAnim == DIE_BY_THRASHING) {
        view.runAction(act::fadeOut(DEATH_SECONDS));
        return DEATH_SECONDS;
    }
    // Loading a row sets its own scale, at which the member would jump out of its carrier.
    const Vec2 scale = view.scale();
    startAnime(view, dieAnim);
    view.setScale(scale);
    return view.getTotalTime();
}

void SameFishObject::playMoveAction() {
    // Replaces the scale from `addMember`, so here the row's own scale does not count.
    addMember(0, *this).setScale(MEMBER_SCALE);
    fishBg_ = &addCarrier("bottle.png");
    fishBg_->setAnchor(fishConfig().anchor);
    fishBg_->setScale(BOTTLE_SCALE);
}

void SameFishObject::setRotation(float degrees) {
    GroupFishObject::setRotation(degrees);
    // At 270 degrees the member gets 270 and the bottle 180. The bottle is null until the group is
    // born.
    if (fishBg_ != nullptr) fishBg_->setRotation(degrees + BOTTLE_DEGREES);
}

void SameFishObject::playDie() {
    GroupFishObject::playDie();
    // An unborn group has no position from which lightning could start.
    if (isAlive()) playConnectEffects(table().getSameFishes(members().front().config->type));
}

void ThreeFishObject::playMoveAction() {
    // Three members stand 120 degrees apart, at 0, 120 and 240.
    const float apart = 360 / static_cast<float>(members().size());
    for (std::size_t i = 0; i < members().size(); ++i)
        addShadowPlate(addPlate(i, onCircle(TRIANGLE_RADIUS, apart * static_cast<float>(i))));
}

void FourFishObject::playMoveAction() {
    // Centres the column on the group: four members give 1.5, hence offsets of -165, -55, 55 and
    // 165.
    const float middle = static_cast<float>(members().size() - 1) / 2;
    for (std::size_t i = 0; i < members().size(); ++i)
        addShadowPlate(addPlate(i, {0, COLUMN_SPACING * (static_cast<float>(i) - middle)}));
}

void ComposeFishObject::playMoveAction() {
    Sprite& disc = addCarrier("tuan_07.png");
    disc.setScale(DISC_SCALE);
    disc.runAction(act::repeatForever(act::rotateBy(DISC_TURN_SECONDS, 360)));
    // Half the disc's width as drawn, which puts the plates' centres on its rim: a width of 200
    // gives 150.
    const float radius = disc.size().width / 2 * DISC_SCALE;
    for (std::size_t i = 0; i < members().size(); ++i) {
        Sprite& plate = addPlate(i, onCircle(radius, DISC_PLATE_DEGREES.at(i)));
        // The plates hang on the group and not on the disc, so its turning does not carry them
        // along. Each spins in place, against the disc and twice as fast.
        plate.runAction(act::repeatForever(act::rotateBy(DISC_TURN_SECONDS, -720)));
    }
}

}  // namespace reef
