#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/program.h"
#include "engine/render/sprite_frame.h"

namespace reef {

class AnimationMgr;
class Sprite;

/// Times one sequence of frames and tells its sprite which to show. It steps at most once a tick, so a slow frame slows
/// it down and never skips a picture. Frames count from 1.
class Animation {
public:
    static constexpr int DEFAULT_GAP_MS = 100;

    explicit Animation(Sprite& sprite) : sprite_(sprite) {}
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;
    ~Animation() { destroy(); }

    /// Also stops the animation.
    void setFrames(const std::vector<SpriteFramePtr>& frames);
    void setUpdateGap(double milliseconds = DEFAULT_GAP_MS) { gap_ = milliseconds / 1000; }
    /// 0 loops until stopped.
    void setAnimeTimes(int plays = 1);
    /// Called when the last play has finished.
    void setCallback(std::function<void()> callback);
    /// Makes the sprite draw with the program for ETC-compressed textures.
    void createShader();

    void update(float dt);
    /// Shows that frame at once, if there is one.
    void setSpriteFrameIndex(int index);
    /// 0 before the first step of a play.
    int frameIndex() const { return frameIndex_; }
    /// In seconds; 0 for a loop.
    float getTotalTime() const;

    /// Goes on from where the animation stands; a pause stays in force.
    void playAnime();
    /// Rewinds, and leaves the shown frame as it is.
    void stopAnime();
    void pauseAnime() { paused_ = true; }
    void resumeAnime() { paused_ = false; }
    /// Leaves the ticker. Playing again returns to it.
    void destroy();

    int fishId = 0;

private:
    friend class AnimationMgr;

    struct Registration {
        AnimationMgr* ticker = nullptr;
        size_t slot = 0;
    };

    int frameCount() const { return static_cast<int>(frames_.size()); }
    void step();
    void complete();

    Sprite& sprite_;
    std::vector<SpriteFramePtr> frames_;
    /// Seconds a frame; none until a row is loaded.
    std::optional<double> gap_;
    double gathered_ = 0;
    int animeTimes_ = 1;
    int finishedPlays_ = 0;
    int frameIndex_ = 0;
    bool stopped_ = true;
    bool paused_ = false;
    std::shared_ptr<const std::function<void()>> callback_;
    ProgramStatePtr program_;
    Registration registration_;
};

}  // namespace reef
