#include "app/controllers/super_vip_ctrl.h"

#include "app/controllers/login_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/utils/lang.h"
#include "app/views/view_manager.h"

namespace reef {
namespace {

const ControllerRegistration<SuperVipCtrl> registration;

}  // namespace

SuperVipCtrl::SuperVipCtrl()
    : serverId_(modelOf<LoginCtrl>().getServerId().value_or(0)), roleId_(modelOf<RoleCtrl>().getRoleId()) {}

void SuperVipCtrl::getVipInfo() {
    request({{"method", "getVipInfo"}, {"serverId", serverId_}, {"roleId", roleId_}},
            [this](const Json& data) { getModel().setVipData(data); });
}

void SuperVipCtrl::saveVipAddress(const VipAddress& info) {
    request({{"method", "saveVipAddress"},
             {"serverId", serverId_},
             {"roleId", roleId_},
             {"name", info.name},
             {"phone", info.phone},
             {"qq", info.qq},
             {"gender", info.gender},
             {"year", info.year},
             {"month", info.month},
             {"day", info.day}},
            [this, info](const Json&) {
                getModel().updateVipInfo(info);
                viewManager->showTip(_LANG("FUND_CONTACT_SUBMIT_SUCCESS"));
            });
}

}  // namespace reef
