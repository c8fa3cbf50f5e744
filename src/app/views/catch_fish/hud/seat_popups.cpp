/*
 * Runs two small popups for a seat: one ties its buttons to the callbacks it was given, the other
 * is filled anew at each show.
 */
#include "app/views/catch_fish/hud/seat_popups.h"

#include "app/models/catch_fish/catch_fish_model.h"
#include "app/models/role/avatar.h"
#include "app/utils/review_mode.h"
#include "app/views/common_view/html_label.h"
#include "engine/ui/image_view.h"

namespace reef {

void OperatingPopup::onCreate() {
    setVisible(false);
    child<Widget>("change_gun").onTap(changeGun_);
    child<Widget>("btnChat").onTap(chat_);
    child("change_gun").setVisible(!isUnderReview());
}

void AvatarPopup::show(Vec2 seatPoint, const RoomPlayer& player) {
    setVisible(true);
    setPosition(seatPoint);
    // A seat with positive y has the popup hang by its top edge; at other seats it stands on its
    // bottom edge.
    getUINode()->setAnchor({0.5f, seatPoint.y > 0 ? 1.f : 0.f});
    child<ImageView>("avatarImg").setImage(avatarImage(player.avatar));
    child<HTMLLabel>("nameTxt").setPlainString(player.nickname);
}

}  // namespace reef
