#pragma once

#include "app/views/view_base.h"

namespace reef {

/// The warning that a boss has entered the sea. It plays its layout's animation and then removes itself.
class BossComingView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "boss_coming";
    static constexpr double SECONDS = 3;

    BossComingView() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        setName("bossComing");
        after(SECONDS, [this] { removeFromParent(); });
    }
};

}  // namespace reef
