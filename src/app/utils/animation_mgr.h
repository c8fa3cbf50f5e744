#pragma once

#include <vector>

namespace reef {

class Animation;

/// The one ticker of all frame animations. It has no timer: the screen that shows such animations calls `update` once a
/// frame. Animations may come and go during a tick; one that is added then first moves in the next.
class AnimationMgr {
public:
    AnimationMgr() = default;
    AnimationMgr(const AnimationMgr&) = delete;
    AnimationMgr& operator=(const AnimationMgr&) = delete;
    ~AnimationMgr() { destroy(); }

    void update(float dt);
    void addAnimation(Animation& animation);
    void remove(Animation& animation);
    bool contains(const Animation& animation) const;

    void pauseAnime();
    void resumeAnime();
    /// Forgets every animation.
    void destroy();

private:
    void closeGaps();

    /// In order of arrival. Removal leaves a null, so that a tick never sees the list shift.
    std::vector<Animation*> animations_;
};

AnimationMgr& animationMgr();

}  // namespace reef
