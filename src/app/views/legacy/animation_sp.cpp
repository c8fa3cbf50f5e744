/*
 * Plays cached skeletons and, on top of them, effects described by config rows. The base class
 * remembers the animation name of each track, so that an event can be passed on with that name and
 * with whether a newer animation has started since. The effect class relies on that flag:
 * completions and ends of an older track do not touch the state of the current one. Its play picks
 * a look by angle and starts a track, its completion listener checks the pass count, and stop
 * clears the tracks.
 */
#include "app/views/legacy/animation_sp.h"

#include <numbers>

#include "app/my_app.h"
#include "app/utils/direction.h"
#include "app/utils/res_path.h"
#include "app/utils/table.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "utils/animation_cache.h"
#include "utils/filter/filters.h"
#include "utils/json.h"

namespace reef::legacy {
namespace {

/// The facing digit of each direction: front, back, and the side, which the west mirrors.
std::string facingOf(direction::Direction dir) {
    switch (dir) {
        case direction::SOUTH: return "1";
        case direction::NORTH: return "2";
        case direction::EAST:
        case direction::WEST: return "3";
    }
    return "3";
}

}  // namespace

AnimationSp::AnimationSp(const AnimationSpParams& params)
    : SkeletonNode(app->animationCache().loadSkeleton(params.skel, params.atlas, params.scale),
                   AnimationCache::textureOf(params.atlas)),
      skel_(params.skel) {}

AnimationSp::~AnimationSp() {
    giveBack();
}

void AnimationSp::giveBack() {
    if (skel_.empty() || app == nullptr) return;
    // The name is emptied as it is handed over, so a later call from the destructor finds nothing
    // to release.
    app->animationCache().releaseSkeleton(std::exchange(skel_, {}));
}

void AnimationSp::onExit() {
    // A held node keeps its skeleton while out of the scene, since its user may show it again.
    if (holdCount_ == 0) giveBack();
    SkeletonNode::onExit();
}

void AnimationSp::retain() {
    // Only the first hold takes the node's reference to itself; later ones just raise the count.
    if (holdCount_++ == 0) held_ = ref();
}

void AnimationSp::release() {
    if (holdCount_ == 0) return;
    if (--holdCount_ > 0) return;
    // The last user lets go of a node that has left the scene: nobody can show it again.
    if (!isInScene()) giveBack();
    // Last of all, since this may end the node.
    const Ref<Node> last = std::move(held_);
}

void AnimationSp::addEventListener(int eventType, Handler handler) {
    const auto type = static_cast<SkeletonEvent::Type>(eventType);
    setListener(type, [this, handler = std::move(handler)](const SkeletonEvent& event) {
        AnimEvent heard{event};
        const auto record = trackIndexes_.find(event.trackIndex);
        // The name is looked up before an end event erases its record. The freed number can then
        // be taken by the next animation.
        if (record != trackIndexes_.end()) heard.animation = record->second;
        heard.hasNew = event.trackIndex != currentTrackIndex_;
        if (event.kind == SkeletonEvent::Type::end) trackIndexes_.erase(event.trackIndex);
        handler(heard);
    });
}

void AnimationSp::removeEventListener(int eventType) {
    setListener(static_cast<SkeletonEvent::Type>(eventType), {});
}

void AnimationSp::setAnimation(int /*trackIndex*/, std::optional<std::string> animName, bool loop) {
    // With tracks 0 and 1 still recorded, the next animation gets 2. A missing name takes a track
    // too but starts nothing, and events of the older tracks then report a newer one.
    int track = 0;
    while (trackIndexes_.contains(track)) ++track;
    trackIndexes_[track] = animName;
    currentTrackIndex_ = track;
    if (animName) SkeletonNode::setAnimation(track, *animName, loop);
}

void AnimationSp::setTimeScale(float scale) {
    if (pausedTimeScale_) {
        pausedTimeScale_ = scale;
        return;
    }
    SkeletonNode::setTimeScale(scale);
}

void AnimationSp::pauseAnime() {
    // A second pause would store the zero scale and lose the one to go back to.
    if (pausedTimeScale_) return;
    pausedTimeScale_ = getTimeScale();
    SkeletonNode::setTimeScale(0);
}

void AnimationSp::resumeAnime() {
    if (!pausedTimeScale_) return;
    SkeletonNode::setTimeScale(*pausedTimeScale_);
    pausedTimeScale_.reset();
}

void AnimationSp::setFilter(std::string_view filterName, const std::vector<float>& filterParam) {
    reef::setFilter(*this, filterName, filterParam, /*nomvp=*/false);
}

void AnimationSp::clearFilter() {
    reef::clearFilter(*this);
}

EffectRow EffectRow::fromJson(const Json& row) {
    return {.id = row["id"].asInt(),
            .animId = row["animId"].asString(),
            .times = row["times"].asInt(),
            .scale = row["scale"].asFloat(1),
            .speed = row["speed"].asFloat(1),
            .zOrder = row["zOrder"].asInt(),
            .posType = row["posType"].asInt(),
            .posY = row["posY"].asFloat(),
            .dirType = row["dirType"].asInt(Effect::ONE),
            .sound = row["sound"].asInt()};
}

const EffectRow& Effect::rowOf(int effectId) {
    const EffectRow* row = _CONFIG<EffectRow>().find(effectId);
    if (row == nullptr) fail("effect id [{}] is invalid", effectId);
    return *row;
}

// The base is built before config_, so the paths look the row up themselves. config_ must stay
// declared ahead of times_, whose default is read from it.
Effect::Effect(EffectParams params)
    : AnimationSp({.skel = "anim/effect/" + rowOf(params.effectId).animId + ".skel",
                   .atlas = "anim/effect/" + rowOf(params.effectId).animId + ".atlas"}),
      config_(rowOf(params.effectId)),
      times_(params.times.value_or(config_.times)),
      callback_(std::move(params.callback)),
      isRemove_(params.isRemove) {}

void Effect::onCreate() {
    AnimationSp::onCreate();
    setScale(config_.scale);
    setTimeScale(config_.speed);
    addEventListener(ANIMATION_COMPLETE, [this](const AnimEvent& event) {
        // With a count of 3, loop counts 1 and 2 return here and 3 goes on. A count of 0 or less
        // never finishes.
        if (times_ <= 0 || times_ > event.loopCount || event.hasNew) return;
        stop();
        // A copy is called, so the callback may replace or clear the stored one while it runs.
        if (const auto callback = callback_) callback();
        if (isRemove_) removeFromParent();
    });
    addEventListener(ANIMATION_END, [this](const AnimEvent& event) {
        if (!event.hasNew) playing_ = false;
    });
    addEventListener(ANIMATION_EVENT, [this](const AnimEvent& event) {
        if (!event.eventData || event.eventData->name != SOUND_EVENT) return;
        if (sound_ != SoundHandle::NONE) audio().stopEffect(std::exchange(sound_, SoundHandle::NONE));
        if (config_.sound > 0) sound_ = audio().playEffect(resPath.getSound(std::to_string(config_.sound)));
    });
}

void Effect::play(double angle, std::string animName, std::optional<int> times) {
    // The default name is let through unchecked, because a MULTI effect swaps it for a facing
    // digit below.
    if (animName != DEFAULT_ANIMATION && !hasAnimation(animName)) {
        logInfo("invalid animation name [{}] in effect [{}]", animName, config_.id);
        return;
    }
    switch (config_.dirType) {
        case MULTI: {
            const direction::Direction dir = direction::getDir(angle);
            animName = facingOf(dir);
            // With a row scale of 2, west gives an x scale of -2, and any other direction sets it
            // back to 2.
            setScale(Vec2{dir == direction::WEST ? -config_.scale : config_.scale, scale().y});
            break;
        }
        case ANY: setRotation(static_cast<float>(angle * 180 / std::numbers::pi)); break;
        default: break;
    }
    // Only a running effect is left alone: one that has stopped or finished plays again.
    if (times && *times == times_ && animName_ == animName && playing_) return;
    if (animName_) stop();
    if (times) times_ = *times;
    // Every count but 1 loops, so that the completion rule can count the passes.
    setAnimation(0, animName, times_ != 1);
    animName_ = animName;
    playing_ = true;
}

void Effect::stop() {
    playing_ = false;
    clearTracks();
}

}  // namespace reef::legacy
