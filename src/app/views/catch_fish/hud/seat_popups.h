#pragma once

#include <functional>

#include "app/views/view_base.h"

namespace reef {

struct RoomPlayer;

/// The two buttons that a touch on the own gun brings up. A reviewer gets the chat button alone. It starts hidden.
class OperatingPopup : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "seat_operating";

    OperatingPopup(std::function<void()> changeGun, std::function<void()> chat)
        : ViewBase(LAYOUT_NAME), changeGun_(std::move(changeGun)), chat_(std::move(chat)) {}

private:
    void onCreate() override;

    std::function<void()> changeGun_;
    std::function<void()> chat_;
};

/// Another player's face and name. It starts hidden.
class AvatarPopup : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "seat_avatar";

    AvatarPopup() : ViewBase(LAYOUT_NAME) {}

    /// Opens from a seat's point towards the middle of the screen.
    void show(Vec2 seatPoint, const RoomPlayer& player);

private:
    void onCreate() override { setVisible(false); }
};

}  // namespace reef
