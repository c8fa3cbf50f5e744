/*
 * Keeps the bowl's last known state and brings it forward locally with each successful join,
 * without waiting for a new record. Both paths store first, then send the record with the event,
 * and end by pushing the red point that the remaining joins decide.
 */
#include "app/models/activity/treasure_bowl.h"

#include "app/controllers/role_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/models/activity/activity_tables.h"
#include "app/models/catalogues.h"
#include "app/models/shop/shop_tables.h"
#include "app/utils/table.h"
#include "app/views/view_manager.h"
#include "engine/base/numbers.h"

namespace reef {
namespace {

/// Gives the player the bowl's gun, and returns it as the reward pop-up shows it.
AwardItem grantBowlGun() {
    // The gun comes from the activity's own table row, its looks from the shop's.
    const int gunId = _CONFIG<ActivityRow>().at(ActivityConst::ActivityIds::BOWL).params.award.gunId;
    const ShopGunRow& gun = _CONFIG<ShopGunRow>().at(gunId);
    modelOf<RoleCtrl>().addGun(gunId);
    return {.icon = gun.icon, .name = gun.name};
}

}  // namespace

void TreasureBowl::setBowlInfo(const BowlInfo& info) {
    record_ = info;
    events_.dispatchEvent(EVENT_GET_BOWL_INFO, info);
    checkBowlRedPoint();
}

void TreasureBowl::joinBowlSuc(std::int64_t gold) {
    if (!record_) return;
    BowlInfo& bowl = *record_;
    bowl.joinTimes = saturatingAdd(bowl.joinTimes, 1);
    bowl.leftTimes = saturatingSubtract(bowl.leftTimes, 1);
    bowl.leftGold = saturatingSubtract(bowl.leftGold, gold);

    std::vector<AwardItem> awards{{.goodsId = GoodsId::GOLD, .amount = gold}};
    // Tested after the subtraction: the join that takes leftTimes from 1 to 0 adds the gun, but
    // only if needCharge is 0 too.
    if (bowl.leftTimes <= 0 && bowl.needCharge == 0) awards.push_back(grantBowlGun());
    events_.dispatchEvent(EVENT_GET_BOWL_INFO, bowl);
    viewManager->showAwards({.awards = std::move(awards)});
    checkBowlRedPoint();
}

void TreasureBowl::checkBowlRedPoint() const {
    modelOf<RoleCtrl>().pushRedPoint({"Treasure", checkBowlStatus()});
}

}  // namespace reef
