/*
 * Steps through a list of frames as the ticker feeds it time, counts the plays and runs a callback
 * after the last. Stopping only sets a flag, so a stopped animation stays registered and its
 * updates return early.
 */
#include "app/utils/animation.h"

#include "app/utils/animation_mgr.h"
#include "engine/base/error.h"
#include "engine/render/program_cache.h"
#include "engine/scene/sprite.h"

namespace reef {

void Animation::setFrames(const std::vector<SpriteFramePtr>& frames) {
    frames_ = frames;
    stopAnime();
}

void Animation::setCallback(std::function<void()> callback) {
    // An empty function becomes null, so complete needs only one test.
    callback_ = callback ? std::make_shared<const std::function<void()>>(std::move(callback)) : nullptr;
}

void Animation::setAnimeTimes(int plays) {
    animeTimes_ = plays;
    finishedPlays_ = 0;
}

void Animation::createShader() {
    if (!program_) program_ = programs().sharedState(ProgramCache::ETC_SPRITE);
}

void Animation::update(float dt) {
    if (stopped_ || paused_) return;
    gathered_ += dt;
    if (!gap_) return complete();
    if (gathered_ < *gap_) return;
    // Subtracts the gap and keeps the rest: with a gap of 0.1 s, a tick of 0.25 s makes one step
    // and leaves 0.15 s, so the next tick steps again.
    gathered_ -= *gap_;
    step();
}

void Animation::setSpriteFrameIndex(int index) {
    if (index < 1 || index > frameCount()) return;
    frameIndex_ = index;
    sprite_.setFrame(frames_[index - 1]);
    if (program_) sprite_.setProgramState(program_);
}

float Animation::getTotalTime() const {
    return static_cast<float>(animeTimes_ * frameCount() * gap_.value_or(0));
}

void Animation::playAnime() {
    stopped_ = false;
    animationMgr().addAnimation(*this);
}

void Animation::stopAnime() {
    stopped_ = true;
    frameIndex_ = 0;
    gathered_ = 0;
    finishedPlays_ = 0;
}

void Animation::destroy() {
    // Frames set from now on get no program until createShader is called again.
    program_ = nullptr;
    if (registration_.ticker) registration_.ticker->remove(*this);
}

void Animation::step() {
    if (frameIndex_ < frameCount()) return setSpriteFrameIndex(frameIndex_ + 1);
    // Three frames played twice: step 4 ends the first play and shows frame 1, step 7 ends the
    // second and stops. A loop never counts its plays.
    if (animeTimes_ == 0 || ++finishedPlays_ < animeTimes_) return setSpriteFrameIndex(1);
    // Must come before complete: a callback that plays the animation again would otherwise be
    // stopped at once.
    stopAnime();
    complete();
}

void Animation::complete() {
    // Held, because the callback may set another.
    if (const auto callback = callback_) guarded(*callback);
}

}  // namespace reef
