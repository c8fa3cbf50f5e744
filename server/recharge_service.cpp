#include "server/recharge_service.h"

#include "server/role_service.h"

namespace reef::server {
namespace {

const FeatureRegistration<RechargeService> registration;

}  // namespace

RechargeService::RechargeService(LocalServer& server) : Feature(server) {
    keep("rechargeActivities", states_);
    on(M_Role.getFirstChargeInfo,
       [this](Role& role) { return feature<RoleService>().profileOf(role.id).chargeNum > 0 ? 1 : 0; });
    on(M_Role.getSmallChargeInfo, [this](Role& role) { return stateOf(role.id).smallCharge ? 1 : 0; });
    on(M_Activity.getRollInfo, [this](Role& role) { return stateOf(role.id).roll; });
    on(M_TreasureBowl.getInfo, [this](Role& role) { return stateOf(role.id).bowl; });
    on(M_Coupon.getInfo, [this](Role& role) { return stateOf(role.id).cards; });
}

void RechargeService::addRolls(RoleId role, int rolls) {
    stateOf(role).roll.rollNum += rolls;
    push(role, M_Activity.handleRollInfoUpdate, stateOf(role).roll);
}

}  // namespace reef::server
