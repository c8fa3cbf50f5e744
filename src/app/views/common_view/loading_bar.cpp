/*
 * Draws the picture at its full size and hides the unfilled part with an inverted stencil.
 * onCreate builds the stencil and setPercent redraws it, so setPercent needs onCreate to have run.
 */
#include "app/views/common_view/loading_bar.h"

#include <algorithm>

#include "engine/scene/shapes.h"
#include "engine/scene/stencil_clip.h"
#include "engine/ui/image_view.h"

namespace reef {

void LoadingBar::onCreate() {
    if (!params_.background.empty()) {
        setBackgroundImage(params_.background, params_.backgroundCapInsets);
        setSize(params_.backgroudSize);
    }
    setAnchor(anchor::CENTER);

    stencil_ = create<Shapes>();
    auto& clip = add<StencilClip>(stencil_);
    clip.setInverted(true);
    clip.setSize(params_.size);
    clip.setPosition(size().center() - params_.size.center());
    auto& bar = clip.add<ImageView>(params_.image, params_.imageCapInsets);
    bar.setAnchor(anchor::BOTTOM_LEFT);
    bar.setSize(params_.size);
    setPercent(0);
}

void LoadingBar::setPercent(float percent) {
    // A NaN fails the comparison and becomes 0, as a negative number does.
    percent_ = percent > 0 ? std::min(percent, 100.0f) : 0;
    const float filled = params_.size.width * percent_ / 100;
    stencil_->clear();
    // At 25 percent of a width of 200 the rectangle starts at 50 and is 150 wide, so the left 50
    // stay visible.
    stencil_->addRect({filled, 0, params_.size.width - filled, params_.size.height}, color::WHITE);
}

}  // namespace reef
