#pragma once

#include "engine/ui/skin.h"
#include "engine/ui/widget.h"

namespace reef {

/// Where a bar grows to.
enum class BarDirection { right, left, up };

/// A loading bar: a picture that is filled to a percentage, over a track if it is given one.
class ProgressBar : public Widget {
public:
    static constexpr float FULL = 100;

    explicit ProgressBar(std::string_view image = {}, Slice slice = {});

    float percent() const { return percent_; }
    /// Kept within 0 to 100; what is not a number counts as 0. Calls no handler.
    void setPercent(float percent);
    void setDirection(BarDirection direction) { direction_ = direction; }
    /// Keeps the slice.
    void setImage(std::string_view image);
    /// The track covers the widget, and the filling stays `inset` inside it.
    void setTrack(Skin track, float inset = 0);

protected:
    void copyBarTo(ProgressBar& copy) const;

    Ref<Widget> createCopy() const override;
    Size measure(Size fixed) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Skin filling_;
    Skin track_;
    float inset_ = 0;
    float percent_ = FULL;
    BarDirection direction_ = BarDirection::right;
};

}  // namespace reef
