/*
 * Turns a tapped icon's name into an action. runIconAction first compares the name with those that
 * need code of their own and hands the rest to openDoor, which looks them up in a table of plain
 * screens; a name found in neither ends in fail. Because the comparisons come first, a table row
 * for a name handled there would never be reached.
 */
#include "app/views/catch_fish/icons/icon_actions.h"

#include <algorithm>

#include "app/controllers/activity_ctrl.h"
#include "app/controllers/catch_fish_ctrl.h"
#include "app/controllers/game/room_leave.h"
#include "app/controllers/game_ctrl.h"
#include "app/controllers/invite_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/controllers/sdk_facade.h"
#include "app/global.h"
#include "app/models/shop/shop_model.h"
#include "app/utils/lang.h"
#include "app/views/activity/second_reward_params.h"
#include "app/views/catch_fish/main_icon.h"
#include "app/views/setting/setting_params.h"
#include "app/views/view_manager.h"
#include "engine/base/error.h"

namespace reef {
namespace {

constexpr Size LEAVE_ALERT_SIZE{400, 200};

/// An icon that only opens a screen.
struct Door {
    std::string_view icon;
    std::string_view view;
    /// While a new package is urged on the player, it leads to that offer instead.
    bool needsNewPackage = false;
};

// Several names may lead to one screen, as Fund and Fund_1 do. A row without a third value is not
// diverted.
const Door DOORS[] = {
    {"Activity", ACTIVITY_VIEW, true},
    {"Chongzhi", RECHARGE_DISK, true},
    {"Share", SHARE_VIEW, true},
    {"Bag", LUCKY_BAG},
    {"Bless", BLESSING_VIEW},
    {"Box", BOX_VIEW},
    {"Coupon", COUPON_VIEW},
    {"Crazy", CRAZY_BOX_VIEW},
    {"Customer", CUSTOMER_VIEW},
    {"Exchange", EXCHANGE_VIEW},
    {"Exchange_1", EXCHANGE_VIEW},
    {"First", FIRST_RECHARGE_VIEW},
    {"Fruit", FRUIT_VIEW},
    {"Fund", FUND_VIEW},
    {"Fund_1", FUND_VIEW},
    {"Help", HELP_VIEW},
    {"Hunt", LOTTERY_VIEW},
    {"Lottery", LUCKY_TICKET},
    {"Mail", MAIL_VIEW},
    {"Online", ONLINE_AWARD},
    {"Recharge", SHOP_VIEW},
    {"Regular", PLAY_GUIDE_VIEW},
    {"Replace", REPLACE_PACKAGE_VIEW},
    {"SecondReward", ACTIVITY_SECOND_REWARD},
    {"Setting", SETTING_VIEW},
    {"Seven", SEVEN_LOGIN},
    {"SuperVip", SUPER_VIP},
    {"Treasure", BOWL_VIEW},
    {"Vip", VIP_ROOM_VIEW},
    {"WeekGift", WEEKGIFT_VIEW},
    {"Wishwell", WISHWELL},
};

void openDoor(const std::string& name) {
    const Door* door = std::ranges::find(DOORS, name, &Door::icon);
    // This test comes before door is read, since the end of the array is no entry.
    if (door == std::end(DOORS)) fail("the icon {} has no action", name);
    // Only marked rows ask the login controller. Share opens REPLACE_PACKAGE_VIEW while
    // isAlertDownload holds and SHARE_VIEW otherwise; Mail opens MAIL_VIEW either way.
    const bool diverted = door->needsNewPackage && modelOf<LoginCtrl>().isAlertDownload();
    viewManager->showView(diverted ? REPLACE_PACKAGE_VIEW : door->view);
}

void openGunShop() {
    // With the recharge switch on, the tap does nothing.
    if (!playerStatus().isOn(Switch::recharge)) viewManager->showView(SHOP_VIEW, ShopParams{ShopConst::Tab::GUN});
}

void changeAccount() {
    // Only the logout depends on USE_SDK; the room is left in either case.
    if (global().USE_SDK) sdk()->logout();
    controller<GameCtrl>()->exitRoom();
}

void askToLeave(const std::shared_ptr<CatchFishCtrl>& room, TypeClose kind) {
    // A pending gift takes the place of the question: its screen is given the kind of room, and no
    // alert is shown.
    if (modelOf<ActivityCtrl>().isMorrowGiftPending() && !playerStatus().isOn(Switch::exchange)) {
        viewManager->showView(ACTIVITY_SECOND_REWARD, SecondRewardParams{kind});
        return;
    }
    const bool vip = kind == TypeClose::VIP_ROOM;
    // The handler holds its own shared pointer, so the room's controller lives at least as long as
    // the handler does.
    const auto leave = [room, vip] { leaveForLobby(*room, vip); };
    viewManager->alert({.type = AlertViewType::CONFIRM,
                        .title = _LANG(vip ? "ANNOUNCEMENT_TITLE" : "TIPS_TXT"),
                        .content = _LANG(vip ? "VIP_ROOM_ALERT" : "NORMAL_ROOM_ALERT"),
                        .size = LEAVE_ALERT_SIZE,
                        .buttons = {{.handler = leave}}});
}

}  // namespace

void runIconAction(MainIcon& icon, const std::shared_ptr<CatchFishCtrl>& room) {
    const std::string& name = icon.conf().name;
    if (name == "Aim") return icon.handleTouchAim();
    if (name == "Auto") return icon.handleTouchAuto();
    if (name == "Hide") return room->getModel().hideBtn();
    if (name == "ChangeGun") return openGunShop();
    if (name == "Change") return changeAccount();
    if (name == "Leave") return askToLeave(room, TypeClose::VIP_ROOM);
    if (name == "LeaveNormal") return askToLeave(room, TypeClose::NORMAL_ROOM);

    if (name == "Arena") {
        // The tap itself clears the mark, whatever the player then does on the arena's screen.
        icon.showRedPoint(false);
        viewManager->showView(ARENA_VIEW);
    } else if (name == "Prize") {
        viewManager->showView(SETTING_VIEW, SettingParams{.index = SettingConst::Tab::GIFT_CODE});
    } else if (name == "Invite") {
        // The screen opens from the callback, so it appears only once the check calls back.
        controller<InviteCtrl>()->chkInviteStatus([] { viewManager->showView(INVITE_VIEW); });
    } else {
        openDoor(name);
    }
}

}  // namespace reef
