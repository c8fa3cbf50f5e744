#pragma once

#include <cstdint>
#include <functional>

#include "app/views/catch_fish/hud/award_banner.h"
#include "app/views/catch_fish/hud/seat_gun.h"

namespace reef {

struct RoomPlayer;

/// The widgets of one view seat, which is either empty and waiting, or shows a player's gun and counts. Only the
/// bottom seats can be the own one, and only they have its panel and level buttons.
class SeatPanel {
public:
    /// Finds the seat's widgets in the HUD's layout, and starts empty.
    SeatPanel(Node& layout, int index);

    int index() const { return index_; }
    /// 0 while the seat is empty.
    int roleId() const { return roleId_; }
    /// Just beyond the barrel's mouth, in the space of the tree's root.
    Vec2 worldPoint() const;

    SeatGun& turret() { return turret_; }
    AwardBanner& banner() { return banner_; }
    Node& gun_layout() const { return gunLayout_; }
    ImageView& gun() const { return turret_.barrel(); }
    Node& gunEffect_layout() const { return turret_.effectLayer(); }
    /// Of the panel that is showing. For another player it is hidden unless an arena puts the score there.
    Node& cardLayer() const { return info_->child("card_bg_img"); }

    /// Does nothing on a top seat.
    void onLevelButtons(std::function<void()> add, std::function<void()> reduce);

    void occupy(const RoomPlayer& player, bool isOwn);
    void vacate();
    void showGold(std::int64_t gold);
    void showCards(std::int64_t cards);

private:
    void setOwn(bool isOwn);
    void playArrival();
    void addReviewLabel();

    int index_;
    int roleId_ = 0;
    Node& root_;
    Node& gunLayout_;
    Node& waitLayout_;
    Node& otherInfo_;
    /// Null on the top seats.
    Node* myselfInfo_;
    /// Whichever of the two panels is showing, and its gold label.
    Node* info_ = nullptr;
    Text* gold_ = nullptr;
    SeatGun turret_;
    AwardBanner banner_;
};

}  // namespace reef
