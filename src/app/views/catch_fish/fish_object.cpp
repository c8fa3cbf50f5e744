/*
 * Moves one fish along its path on its own clock and keeps its look in step. `resetFish` comes
 * first, since everything else reads the row, table and path that it sets. `update` then carries
 * the fish from birth, where `playMoveAction` builds the look, through `place` on each step, to
 * the end of the path, where it is marked as moved out. Points stay in room space, and `flipY`
 * turns them into layer positions only when they leave for a node. Hits, slices and the aim mark
 * are laid over this, and `playDie` ends it with a fade and the node's removal.
 */
#include "app/views/catch_fish/fish_object.h"

#include "app/models/catch_fish/catch_fish_model.h"
#include "app/utils/table.h"
#include "app/views/catch_fish/battle/fish_table.h"
#include "engine/actions/actions.h"
#include "engine/base/error.h"

namespace reef {
namespace {

/// The art faces down.
constexpr float ART_DEGREES = 270;
constexpr Color HIT_TINT{236, 108, 108};
constexpr double HIT_SECONDS = 0.4;
constexpr double SLICE_PAUSE = 0.2;
constexpr float SHADOW_DISTANCE = 8;
constexpr float FADE_IN_SECONDS = 1;
constexpr int FADE_IN_TAG = 1;
constexpr double THRASH_FACTOR = 3;
constexpr float AIM_PULSE_SECONDS = 1;
constexpr float AIM_PULSE_SCALE = 0.8f;
constexpr int AIM_MARK_Z = 1;

}  // namespace

// A row in the path table wins over `params.pathConfig`. The check that the path has segments
// comes before any member is changed, and `createSwimPath` relies on it when it takes the first
// point.
void FishObject::resetFish(const FishParams& params) {
    const FishPathRow* path = _CONFIG<FishPathRow>().find(params.fishPathId);
    if (path == nullptr) path = params.pathConfig;
    if (path == nullptr || path->path.empty())
        fail("the path[{}] is invalid,the fishType is [{}]", params.fishPathId, params.fishType);
    fishConfig_ = &_CONFIG<FishRow>().at(params.fishType);
    table_ = params.table;
    fishId_ = params.fishId;
    start_ = params.start;
    pathTurn_ = {std::cos(params.rotation), std::sin(params.rotation)};
    createSwimPath(params.fishPathId, *path, *params.model);

    initData({});
    useSheetProgram(*this);
    setCascadeOpacity(true);
    setAnchor(fishConfig_->anchor);
    // Hidden until `update` sees the clock pass 0, because the node has no position on the path
    // before that.
    setVisible(false);
    // A bomb kills dozens of fish in one frame, which must not also be the first playing of their deaths.
    if (fishConfig_->dieAnim != DIE_BY_THRASHING) AnimationView::prepareRow(fishConfig_->dieAnim);
    AnimationView::prepareRow(fishConfig_->deadEffect);
}

void FishObject::resetFishState() {
    setColor(color::WHITE);
    stopAimEffect();
    point_ = {};
    heading_.reset();
    surviveTime_ = 0;
    speed_ = 1;
    endPlayBeHit_.reset();
    endPlayBeSlide_ = 0;
    statusPause_ = isActionPlaying_ = isDead_ = isMovedOut_ = false;
}

// The curves are built once for a path id and kept in the model, so that later fish with the same
// id reuse them. The walker and the pivot `pathStart_` belong to this fish alone.
void FishObject::createSwimPath(int pathId, const FishPathRow& path, CatchFishModel& model) {
    std::vector<Bezier>* segments = model.getPathObject(pathId);
    if (segments == nullptr) {
        std::vector<Bezier> built;
        for (const PathSegment& segment : path.path) built.emplace_back(segment.points, segment.time, pathId > 0);
        segments = &model.setPathObject(pathId, std::move(built));
    }
    walker_ = PathWalker(*segments);
    pathStart_ = path.path.front().points.front();
}

// A pause returns before the clock moves, so birth, tint and slice pause all wait with it. Speed
// scales the clock itself: 0.1 s at speed 3 counts as 0.3 s.
void FishObject::update(double dt) {
    if (statusPause_) return;
    surviveTime_ += dt * speed_;
    if (!isAlive()) return;

    // The exchange lets this block run once in a life. The fish turns visible here and is placed
    // further down in the same call, so it does not appear at an old position.
    if (!std::exchange(isActionPlaying_, true)) {
        setVisible(true);
        playMoveAction();
    }
    if (endPlayBeHit_ && surviveTime_ > *endPlayBeHit_) {
        setColor(color::WHITE);
        endPlayBeHit_.reset();
    }
    // No place means that the path is over. The fish then only loses its shadow and raises a flag;
    // its node stays in the layer.
    if (const auto onPath = walker_.walkTo(surviveTime_)) return place(*onPath);
    removeShadow();
    isMovedOut_ = true;
}

void FishObject::place(const Bezier::Place& onPath) {
    point_ = changePos(onPath.point);
    const Vec2 way = point_ - changePos(onPath.leg);
    // Two equal points give no direction, and dividing by their length of 0 would spoil the
    // heading, so the fish then faces along x.
    heading_ = way == Vec2{} ? Vec2{1, 0} : way / way.length();
    // Room y grows downwards. Heading {0, 1} gives 270 + 90 = 360, which leaves the downward art
    // unturned, and heading {1, 0} gives 270, which turns it to the right.
    const float degrees = ART_DEGREES - toDegrees(std::atan2(-heading_->y, heading_->x));
    setPosition(flipY(point_));
    setRotation(degrees);

    if (!fishShadow_) return;
    // The shadow has no animation of its own and takes over the frame that the fish shows now.
    if (fishShadow_->frame() != frame()) fishShadow_->setFrame(frame());
    fishShadow_->setPosition(position() + shadowOffset());
    fishShadow_->setRotation(degrees);
    fishShadow_->setOpacity(opacity());
}

// Turns the point about the path's first point, then shifts it by `start_`. With a quarter turn,
// first point {100, 200} and start {5, 0}, the point {110, 200} becomes {105, 190}.
Vec2 FishObject::changePos(Vec2 point) const {
    const Vec2 d = point - pathStart_;
    return pathStart_ + Vec2{d.x * pathTurn_.x + d.y * pathTurn_.y, d.y * pathTurn_.x - d.x * pathTurn_.y} + start_;
}

bool FishObject::isInside() const {
    return point_.x > 0 && point_.x < SCREEN_SIZE.width && point_.y > 0 && point_.y < SCREEN_SIZE.height;
}

std::optional<Vec2> FishObject::getFuturePos(double after) const {
    // Works on a copy of the walker, so that looking ahead does not move the fish's own progress.
    const auto ahead = PathWalker(walker_).walkTo(surviveTime_ + after, false);
    if (!ahead) return std::nullopt;
    return flipY(changePos(ahead->point));
}

std::optional<HitBox> FishObject::hitBox() const {
    if (!heading_) return std::nullopt;
    // The box's height lies along the axis and its width across it. A box 60 wide and 100 high
    // with heading {1, 0} reaches 50 along x and 30 along y.
    return HitBox{point_, hasUprightBox() ? Vec2{0, 1} : *heading_, fishConfig_->boundingBox * 0.5f};
}

bool FishObject::checkCollison(Vec2 point) const {
    const auto box = hitBox();
    return box && box->contains(point);
}

// The pause runs on the fish's clock: after a slice at 3.0 the next one counts from 3.2.
bool FishObject::checkCollisonSlide(Vec2 point) {
    if (!canBeSliced() || surviveTime_ < endPlayBeSlide_ || !checkCollison(point)) return false;
    playBeSlide();
    return true;
}

void FishObject::playBeSlide() {
    // Checked again for callers that come here directly; without a heading the fish has no place
    // for the effect.
    if (!canBeSliced()) return;
    endPlayBeSlide_ = surviveTime_ + SLICE_PAUSE;
    table_->effects().play(BattleAnime::SLICE, table_->layer(), position(), localZOrder() + 1);
    playBeHit();
}

void FishObject::playBeHit() {
    // A further hit moves the end on, so the tint lasts until 0.4 s after the latest one.
    endPlayBeHit_ = surviveTime_ + HIT_SECONDS;
    setColor(HIT_TINT);
}

void FishObject::playMoveAction() {
    startAnime(*this, fishConfig_->moveAnim);
    fadeIn();
    if (!fishShadow_) fishShadow_ = create<Sprite>();
    fishShadow_->setAnchor(anchor());
    // Read after `startAnime`, because loading a row sets the scale.
    fishShadow_->setScale(scale());
    castShadow(fishShadow_);
}

void FishObject::fadeIn() {
    setOpacity(0);
    // The tag lets `beginDying` stop this action alone.
    runAction(act::fadeIn(FADE_IN_SECONDS), FADE_IN_TAG);
}

void FishObject::castShadow(const Ref<Sprite>& shadow) {
    if (!table_->shadowProgram()) return;
    shadow->setProgramState(table_->shadowProgram());
    // The negated order puts shadows below the fish, and that of a higher fish lower still: order
    // 5 gives -5.
    table_->layer().addChild(shadow, -localZOrder());
}

Vec2 FishObject::shadowOffset() const {
    // A fish of a higher order seems to swim further above the sea bed: order 4 puts the shadow 12
    // to the right and 12 down.
    const float distance = SHADOW_DISTANCE + static_cast<float>(getZOrder());
    return {distance, -distance};
}

void FishObject::removeShadow() {
    if (fishShadow_) fishShadow_->removeFromParent();
}

void FishObject::playAimEffect() {
    // Removes an earlier mark first, so that a fish carries one at most.
    stopAimEffect();
    aimEffect_ = &addChild(create<Sprite>("catch_fish_ui/fish_aim.png"), AIM_MARK_Z);
    aimEffect_->setName("aimEffect");
    aimEffect_->setPosition(size().width * anchor().x, size().height * anchor().y);
    // Cancels the fish's own scale. On a fish at 0.5 the mark gets 2 and pulses between 2 and 1.6,
    // so it looks equally large on every fish.
    const float unscaled = 1 / scale().x;
    aimEffect_->setScale(unscaled);
    aimEffect_->runAction(act::repeatForever(act::sequence(
        {act::scaleTo(AIM_PULSE_SECONDS, unscaled * AIM_PULSE_SCALE), act::scaleTo(AIM_PULSE_SECONDS, unscaled)})));
}

void FishObject::stopAimEffect() {
    // The parent owns the mark, so the pointer is cleared along with its removal.
    if (aimEffect_ != nullptr) std::exchange(aimEffect_, nullptr)->removeFromParent();
}

void FishObject::playDie() {
    beginDying();
    if (fishConfig_->dieAnim == DIE_BY_THRASHING) {
        // A third of the gap between frames plays the swimming animation three times as fast.
        setUpdateGap(getInterval() / THRASH_FACTOR);
    } else if (fishConfig_->dieAnim > 0) {
        startAnime(*this, fishConfig_->dieAnim);
    }
    fadeAway(DEATH_SECONDS);
    // An unborn fish has no place to show it at.
    if (fishConfig_->deadEffect > 0 && isAlive())
        table_->effects().play(fishConfig_->deadEffect, table_->layer(), position(), localZOrder() + 1);
}

void FishObject::beginDying() {
    setDead();
    stopAimEffect();
    removeShadow();
    // A fade-in that still runs would set the opacity against the fade-out that follows.
    stopActions(FADE_IN_TAG);
}

void FishObject::fadeAway(float seconds) {
    runAction(act::sequence({act::fadeOut(seconds), act::remove()}));
}

void FishObject::playConnectEffects(const std::vector<FishObject*>& targets) {
    for (const FishObject* target : targets)
        table_->effects().playConnectEffect(table_->layer(), position(), target->position());
}

}  // namespace reef
