#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/utils/animation.h"
#include "engine/scene/sprite.h"

namespace reef {

class Json;

/// A row of the `animation` table: a numbered sequence of frames and how to play it.
struct AnimationRow {
    static constexpr std::string_view TABLE = "animation";
    static AnimationRow fromJson(const Json& row);

    int id = 0;
    /// The frames' names without ".png", such as "fish_01_1_%02d".
    std::string frameName;
    int start = 1;
    int length = 0;
    /// Milliseconds a frame.
    int interval = 0;
    /// 0 loops until stopped.
    int times = 1;
    float scale = 1;
};

struct AnimationParams {
    std::optional<int> animeId;
    /// Called when the row's plays are used up.
    std::function<void()> callback;
    /// Whether the view removes itself then.
    bool isRemove = false;
    bool etcModel = false;
};

/// A sprite that plays a row of the `animation` table while somebody ticks `animationMgr()`. It is empty until its
/// first frame step or `setSpriteFrameIndex`. Leaving the scene takes it off the ticker, and playing puts it back.
class AnimationView : public Sprite {
public:
    explicit AnimationView(AnimationParams params = {}) : firstParams_(std::move(params)) {}

    /// Sets `animeId` and `isRemove` without loading the row; the callback is taken only the first time. Pooled views
    /// are prepared for their next use this way.
    virtual void initData(const AnimationParams& params);
    /// Loads the row `animeId`, if there is one, and stops. A row that the table lacks is an error.
    void updateAnimation();
    /// Loads that row unless it is the current one.
    void setAnimeId(int id);
    /// Looks the frames of the row up now, so that its first playing does not: for what plays in a busy moment. A row
    /// that the table lacks is left alone.
    static void prepareRow(int id);
    std::optional<int> animeId() const { return animeId_; }
    void setCallback(std::function<void()> callback);

    /// First switches to the row and takes the callback, where they are given.
    void playAnime(std::optional<int> animeId = {}, std::function<void()> callback = {});
    void stopAnime() { animation_.stopAnime(); }
    virtual void pauseAnime() { animation_.pauseAnime(); }
    virtual void resumeAnime() { animation_.resumeAnime(); }

    void setUpdateGap(double milliseconds = Animation::DEFAULT_GAP_MS) { animation_.setUpdateGap(milliseconds); }
    /// The row's milliseconds a frame.
    int getInterval() const;
    float getTotalTime() const { return animation_.getTotalTime(); }
    float getConfigScale() const { return config_ ? config_->scale : 1; }
    void setSpriteFrameIndex(int index) { animation_.setSpriteFrameIndex(index); }
    void setFishId(int id) { animation_.fishId = id; }
    Animation& getAnimation() { return animation_; }

protected:
    /// Runs `initData`, loads the row, then `onCreate`.
    void construct() override;
    void onExit() override { animation_.destroy(); }

private:
    void loadRow(int id);

    AnimationParams firstParams_;
    Animation animation_{*this};
    const AnimationRow* config_ = nullptr;
    std::optional<int> animeId_;
    bool isRemove_ = false;
    bool initialised_ = false;
};

}  // namespace reef
