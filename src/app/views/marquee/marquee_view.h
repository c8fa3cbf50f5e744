#pragma once

#include "app/views/view_base.h"

namespace reef {

class MarqueeCtrl;

/// The bar of scrolling notices, one for the lobby and all rooms. It asks the queue once a second, runs due notices
/// through its strip one after another, and fades away when none is left. It takes no touches.
class MarqueeView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "marquee_view";
    static constexpr float DEFAULT_Y = SCREEN_SIZE.height / 4;

    MarqueeView();

    /// From the screen's centre.
    void setMarQueePos(float x = 0, float y = DEFAULT_Y);

private:
    void onCreate() override;
    void poll();
    void showBar(std::string content, int type);
    void hideBar();
    void startText(const std::string& content, int type);
    void showNext();

    std::shared_ptr<MarqueeCtrl> ctrl_;
    bool playing_ = false;
};

}  // namespace reef
