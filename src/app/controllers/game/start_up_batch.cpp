#include "app/controllers/game/start_up_batch.h"

#include "app/controllers/login_ctrl.h"
#include "app/controllers/mail_ctrl.h"
#include "app/controllers/role_ctrl.h"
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
    // OWED(models): FundCtrl getAddressInfo, LuckyBagCtrl getInfo, ArenaCtrl getDoingArena
    controller<MailCtrl>()->getAllMailsStatus();
    // OWED(activity): SevenDayCtrl getInfo
    // OWED(models): CrazyBoxCtrl getInfo; create ShopCtrl, which must hear a charge that succeeds before the shop is
    // first opened
}

}  // namespace reef
