#include "engine/ui/progress_bar.h"

#include <algorithm>

#include "engine/render/drawing.h"

namespace reef {

ProgressBar::ProgressBar(std::string_view image, Slice slice) : filling_(image, slice) {
    fitContent();
}

void ProgressBar::setPercent(float percent) {
    percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.f, FULL);
}

void ProgressBar::setImage(std::string_view image) {
    filling_ = Skin(image, filling_.slice());
    fitContent();
}

void ProgressBar::setTrack(Skin track, float inset) {
    track_ = std::move(track);
    inset_ = inset;
    fitContent();
}

void ProgressBar::copyBarTo(ProgressBar& copy) const {
    copy.filling_ = filling_;
    copy.track_ = track_;
    copy.inset_ = inset_;
    copy.percent_ = percent_;
    copy.direction_ = direction_;
}

Ref<Widget> ProgressBar::createCopy() const {
    const auto copy = create<ProgressBar>();
    copyBarTo(*copy);
    return copy;
}

Size ProgressBar::measure(Size fixed) {
    return sizeOr(fixed, track_.isEmpty() ? filling_.size() : track_.size());
}

void ProgressBar::draw(Renderer& renderer, const DrawState& state) {
    track_.draw(renderer, brush(state), localBounds());
    const float share = percent_ / FULL;
    Rect part{direction_ == BarDirection::left ? 1 - share : 0, 0, share, 1};
    if (direction_ == BarDirection::up) part = {0, 0, 1, share};
    const Rect area{inset_, inset_, size().width - 2 * inset_, size().height - 2 * inset_};
    filling_.drawPart(renderer, brush(state), area, part);
}

}  // namespace reef
