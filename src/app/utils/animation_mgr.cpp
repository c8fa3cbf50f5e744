/*
 * Ticks the registered animations in order of arrival. Each animation stores its slot in the list,
 * so removal needs no search; the slots are renumbered only at the start of a tick.
 */
#include "app/utils/animation_mgr.h"

#include "app/my_app.h"
#include "app/utils/animation.h"

namespace reef {

void AnimationMgr::update(float dt) {
    closeGaps();
    // Taken before the loop, so animations added by a callback wait for the next tick. The loop
    // uses indices because such an addition may reallocate the vector.
    const size_t registered = animations_.size();
    for (size_t slot = 0; slot < registered; ++slot) {
        if (Animation* animation = animations_[slot]) animation->update(dt);
    }
}

void AnimationMgr::addAnimation(Animation& animation) {
    if (contains(animation)) return;
    // The size before the push is the slot that the new entry will get.
    animation.registration_ = {this, animations_.size()};
    animations_.push_back(&animation);
}

void AnimationMgr::remove(Animation& animation) {
    if (!contains(animation)) return;
    animations_[animation.registration_.slot] = nullptr;
    animation.registration_ = {};
}

bool AnimationMgr::contains(const Animation& animation) const {
    return animation.registration_.ticker == this;
}

void AnimationMgr::pauseAnime() {
    for (Animation* animation : animations_) {
        if (animation) animation->pauseAnime();
    }
}

void AnimationMgr::resumeAnime() {
    for (Animation* animation : animations_) {
        if (animation) animation->resumeAnime();
    }
}

void AnimationMgr::destroy() {
    for (Animation* animation : animations_) {
        // Removal overwrites the slot in place, so this loop's iterators stay valid.
        if (animation) remove(*animation);
    }
}

void AnimationMgr::closeGaps() {
    if (std::erase(animations_, nullptr) == 0) return;
    // After [A, null, B] closes up to [A, B], B's slot must change from 2 to 1, or removing B
    // would write to the wrong place.
    for (size_t slot = 0; slot < animations_.size(); ++slot) animations_[slot]->registration_.slot = slot;
}

AnimationMgr& animationMgr() {
    return app->lasting<AnimationMgr>();
}

}  // namespace reef
