/*
 * Sends the start-up requests of many controllers in one go, without waiting for a reply in
 * between. The role id is stored before the rest, since later controllers read it.
 */
#include "app/controllers/game/start_up_batch.h"

#include "app/controllers/activity_ctrl.h"
#include "app/controllers/arena_ctrl.h"
#include "app/controllers/crazy_box_ctrl.h"
#include "app/controllers/fund_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/controllers/lucky_bag_ctrl.h"
#include "app/controllers/mail_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/controllers/seven_day_ctrl.h"
#include "app/controllers/shop_ctrl.h"
#include "app/global.h"

namespace reef {
namespace {

void requestActivities(ActivityCtrl& activity) {
    activity.getActivityTime();
    activity.getFirstChargeInfo();
    // Google builds do not ask for the small charge offer.
    if (!global().isGoogle()) activity.getSmallChargeInfo();
    activity.getOnlineInfo();
    activity.getTaskList();
    activity.getRollInfo();
    activity.getSignInfo();
    activity.getSignDiskInfo();
    activity.getBowlInfo();
    activity.getCouponInfo();
    activity.getQbSignInfo();
    activity.getMiscOnlineInfo();
}

}  // namespace

void sendStartUpBatch(int roleId) {
    const auto role = controller<RoleCtrl>();
    // FundCtrl copies the role id when it is made, which may be further down in this function. If
    // the id were set later, its HTTP requests would go on naming the wrong player.
    role->getModel().setRoleId(roleId);
    role->getSetting();
    role->getReturnStatus();
    role->getChangeBagStatus();
    // GameCtrl::authSuccess watches for the answer to this request and starts the game on it.
    // Without it the player would stay at the login screen.
    role->getRoleInfo(roleId);
    role->getLobbyInfo();

    const auto login = controller<LoginCtrl>();
    login->getModel().setShowDownload(false);
    login->getModel().setGuideState(false);
    login->getCustomerCenter();

    requestActivities(*controller<ActivityCtrl>());
    controller<FundCtrl>()->getAddressInfo();
    controller<LuckyBagCtrl>()->getInfo();
    controller<ArenaCtrl>()->getDoingArena();
    controller<MailCtrl>()->getAllMailsStatus();
    controller<SevenDayCtrl>()->getInfo();
    controller<CrazyBoxCtrl>()->getInfo();
    // It must hear of a charge that succeeds before the shop is first opened.
    controller<ShopCtrl>();
}

}  // namespace reef
