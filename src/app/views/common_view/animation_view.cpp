/*
 * Turns a row of the `animation` table into the frames, size, scale and timing that a view hands
 * to its `Animation`. At construction `initData` stores the id and `updateAnimation` loads its
 * row; later `setAnimeId` and `playAnime` switch rows, and all of this ends in `loadRow`. Frames
 * come from one cache shared through `app`, so views that play the same row don't look them up
 * again.
 */
#include "app/views/common_view/animation_view.h"

#include <map>

#include "app/my_app.h"
#include "app/utils/table.h"
#include "engine/base/error.h"
#include "engine/base/format.h"

namespace reef {
namespace {

constexpr int INTERVAL_WITHOUT_ROW = 200;

/// The frames of the rows that have been played, since a battle starts hundreds of animations a second.
class FramesByRow {
public:
    /// A frame that is missing has been warned about and is left out; it is looked for again the next time.
    const std::vector<SpriteFramePtr>& of(const AnimationRow& row) {
        std::vector<SpriteFramePtr>& frames = frames_[&row];
        // A row counts as cached once its list is complete. With start 1, length 3 and the name
        // "fish_01_1_%02d", the loop below asks for fish_01_1_01.png to fish_01_1_03.png.
        if (std::ssize(frames) == row.length) return frames;
        frames.clear();
        for (int index = 0; index < row.length; ++index) {
            if (auto frame = findImage(formatText(row.frameName, row.start + index) + ".png"))
                frames.push_back(std::move(frame));
        }
        return frames;
    }

private:
    std::map<const AnimationRow*, std::vector<SpriteFramePtr>> frames_;
};

}  // namespace

AnimationRow AnimationRow::fromJson(const Json& row) {
    return {.id = row["id"].asInt(),
            .frameName = row["frameName"].asString(),
            .start = row["start"].asInt(),
            .length = row["length"].asInt(),
            .interval = row["interval"].asInt(),
            .times = row["times"].asInt(1),
            .scale = row["scale"].asFloat(1)};
}

void AnimationView::construct() {
    initData(std::exchange(firstParams_, {}));
    updateAnimation();
    Sprite::construct();
}

void AnimationView::initData(const AnimationParams& params) {
    animeId_ = params.animeId;
    isRemove_ = params.isRemove;
    // Later calls leave the callback alone, so one given through `setCallback` outlasts a reuse of
    // the view.
    if (!std::exchange(initialised_, true)) setCallback(params.callback);
    if (params.etcModel) animation_.createShader();
}

void AnimationView::updateAnimation() {
    if (animeId_) loadRow(*animeId_);
}

void AnimationView::setAnimeId(int id) {
    // `initData` may have stored this id without loading its row. Then nothing happens here, and
    // `updateAnimation` has to load it.
    if (id != animeId_) loadRow(id);
}

void AnimationView::prepareRow(int id) {
    if (const AnimationRow* row = _CONFIG<AnimationRow>().find(id)) app->lasting<FramesByRow>().of(*row);
}

void AnimationView::setCallback(std::function<void()> callback) {
    animation_.setCallback([this, callback = std::move(callback)] {
        // The callback may remove the view, so this reference keeps it alive until `isRemove_` has
        // been read.
        const Ref<Node> alive = ref();
        if (callback) callback();
        if (isRemove_) removeFromParent();
    });
}

void AnimationView::playAnime(std::optional<int> animeId, std::function<void()> callback) {
    if (animeId) setAnimeId(*animeId);
    if (callback) setCallback(std::move(callback));
    animation_.playAnime();
}

int AnimationView::getInterval() const {
    return config_ ? config_->interval : INTERVAL_WITHOUT_ROW;
}

void AnimationView::loadRow(int id) {
    const AnimationRow* row = _CONFIG<AnimationRow>().find(id);
    if (!row) fail("the animation[{}] is invalid", id);
    animeId_ = id;
    config_ = row;

    const std::vector<SpriteFramePtr>& frames = app->lasting<FramesByRow>().of(*row);
    if (!frames.empty()) setSize(frames.front()->size);
    setScale(row->scale);
    animation_.setFrames(frames);
    animation_.setUpdateGap(row->interval);
    animation_.setAnimeTimes(row->times);
}

}  // namespace reef
