#pragma once

#include <string_view>

#include "app/views/view_base.h"

namespace reef {

/// The base of loading screens: a picture, a bar with a spark at its front, a title on the bar and changing tips.
/// The music that it starts plays on after it has closed.
class LoadingView : public ViewBase {
public:
    LoadingView() : ViewBase(LAYOUT_NAME) {}

    /// From 0 to 100.
    void setPercent(float percent);
    void setTitle(std::string_view title);

protected:
    /// An override calls this one first.
    void onCreate() override;

private:
    static constexpr std::string_view LAYOUT_NAME = "loading_view";

    void showTip();
};

}  // namespace reef
