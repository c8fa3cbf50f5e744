#include "app/controllers/game/start_up_batch.h"

#include "app/controllers/arena_ctrl.h"
#include "app/controllers/crazy_box_ctrl.h"
#include "app/controllers/fund_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/controllers/lucky_bag_ctrl.h"
#include "app/controllers/mail_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/controllers/shop_ctrl.h"
#include "app/global.h"

namespace reef {

void sendStartUpBatch(int roleId) {
    const auto role = controller<RoleCtrl>();
    role->getModel().setRoleId(roleId);
    role->getSetting();
    role->getReturnStatus();
    role->getChangeBagStatus();
    role->getRoleInfo(roleId);
    role->getLobbyInfo();

    const auto login = controller<LoginCtrl>();
    login->getModel().setShowDownload(false);
    login->getModel().setGuideState(false);
    login->getCustomerCenter();

    // OWED(activity): steps 9 to 20 of the batch
    controller<FundCtrl>()->getAddressInfo();
    controller<LuckyBagCtrl>()->getInfo();
    controller<ArenaCtrl>()->getDoingArena();
    controller<MailCtrl>()->getAllMailsStatus();
    // OWED(activity): SevenDayCtrl getInfo
    controller<CrazyBoxCtrl>()->getInfo();
    // It must hear of a charge that succeeds before the shop is first opened.
    controller<ShopCtrl>();
}

}  // namespace reef
