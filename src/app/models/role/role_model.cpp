/*
 * Keeps the player's record for one login and tells the screens of changes by events. Additions to
 * a balance go through its setter, so they are announced like any other change. A timed gun stands
 * in two lists, the owned guns and the timed ones, and both must be kept in step. After login,
 * `initLastData` walks a chain of steps whose flags in `state_` keep a step from running twice.
 */
#include "app/models/role/role_model.h"

#include <algorithm>

#include "app/controllers/activity_ctrl.h"
#include "app/controllers/buried_ctrl.h"
#include "app/controllers/disk_ctrl.h"
#include "app/controllers/guide_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/controllers/sdk_facade.h"
#include "app/global.h"
#include "app/models/back_gift/return_award_row.h"
#include "app/my_app.h"
#include "app/utils/table.h"
#include "app/views/view_manager.h"
#include "engine/base/numbers.h"
#include "engine/system/key_value_store.h"
#include "engine/time/device_clock.h"
#include "engine/time/random.h"

namespace reef {
namespace {

constexpr int SUPER_VIP_CHARGE = 10000;
constexpr int FEWEST_ONLINE = 1500;
constexpr int MOST_ONLINE = 1700;
constexpr const char* DAILY_MARKS_KEY = "showActivityInfo";

// A multiplier and the total recharge at which it counts as unlocked.
struct PowerUnlockRow {
    static constexpr std::string_view TABLE = "power_unlock_config";
    static PowerUnlockRow fromJson(const Json& row) { return {row["power"].asInt(), row["recharge"].asInt()}; }

    int power = 0;
    int recharge = 0;
};

}  // namespace

bool RedPoint::isLit() const {
    if (const bool* lit = std::get_if<bool>(&status)) return *lit;
    // An empty map has no lit dot, so it gives false.
    return std::ranges::any_of(std::get<ByType>(status), &ByType::value_type::second);
}

void RoleModel::setRoleInfo(RoleInfo info) {
    info_ = std::move(info);
    // Set before the event goes out, so that a listener calling `getRoleInfo` gets the record and
    // not null.
    hasRecord_ = true;
    dispatchEvent(EVENT_GET_ROLE_INFO);
    // The report takes the nickname from the record but the role's id from `roleId_`, so
    // `setRoleId` has to come before this method for the SDK to get the right id.
    submitExtraData();
}

void RoleModel::setRoleId(int roleId) {
    saveDeviceToken(roleId);
    roleId_ = roleId;
    // The statistics side holds its own copy of the id, so both must change together.
    app->lasting<BuriedPlayer>().roleId = roleId;
}

void RoleModel::changeRoleInfo(const msg::role::Look& look) {
    info_.nickname = look.nickname;
    info_.avatar = look.avatar;
    dispatchEvent(EVENT_UPDATE_ROLEINFO);
}

void RoleModel::setGold(std::int64_t gold) {
    info_.gold = gold;
    dispatchEvent(EVENT_UPDATE_GOLD);
}

void RoleModel::addGold(std::int64_t amount) {
    setGold(saturatingAdd(info_.gold, amount));
}

void RoleModel::setTreasure(std::int64_t treasure) {
    controller<GuideCtrl>()->triggerTreasure(treasure);
    info_.treasure = treasure;
    dispatchEvent(EVENT_UPDATE_TREASURE);
}

void RoleModel::addTreasure(std::int64_t amount) {
    setTreasure(saturatingAdd(info_.treasure, amount));
}

void RoleModel::addGun(int gunId) {
    // The list holds a gun at most once by this path, however often it is added.
    if (std::ranges::count(info_.guns, gunId) == 0) info_.guns.push_back(gunId);
}

void RoleModel::addEndGun(const msg::role::TimedGun& gun) {
    if (const auto timed = std::ranges::find(info_.endGuns, gun.gunId, &msg::role::TimedGun::gunId);
        timed != info_.endGuns.end()) {
        timed->endSec = gun.endSec;
    } else {
        info_.endGuns.push_back(gun);
        // A newly timed gun also joins the owned guns. If the player has it already, `addGun`
        // leaves that list as it is.
        addGun(gun.gunId);
    }
    dispatchEvent(EVENT_GET_ACTIVITY_GUN);
}

void RoleModel::removeEndGun(int gunId) {
    const auto findTimed = [&] { return std::ranges::find(info_.endGuns, gunId, &msg::role::TimedGun::gunId); };
    // This must come before the erasure below, since afterwards the gun would no longer be found
    // as timed. A gold gun that is not timed keeps its energy.
    if (gunId == GOLD_GUN && findTimed() != info_.endGuns.end()) {
        info_.isEnergy = false;
        // The same event announces both the start and the end of the energy; `isEnergy` tells a
        // listener which one it is.
        dispatchEvent(EVENT_GET_GOLD_GUN);
    }
    // Searching again, rather than keeping the iterator from above, stays valid even if a listener
    // has changed the list.
    if (const auto timed = findTimed(); timed != info_.endGuns.end()) info_.endGuns.erase(timed);
    // The gun leaves the owned list too, timed or not. A caller that wants to turn a timed gun
    // into a lasting one must add it again afterwards, as `ShopModel::keepGun` does.
    std::erase(info_.guns, gunId);
    dispatchEvent(EVENT_ACTIVITY_GUN_END, gunId);
}

void RoleModel::getGoldGun() {
    info_.isEnergy = true;
    dispatchEvent(EVENT_GET_GOLD_GUN);
}

void RoleModel::useGoldEnergy() {
    // The count travels with the event and is cleared after it, so listeners also still find the
    // old number in the record.
    dispatchEvent(EVENT_USE_GOLD_ENERGY, info_.goldGunTreauser);
    info_.goldGunTreauser = 0;
}

bool RoleModel::isShowSuperVip() const {
    return info_.chargeNum >= SUPER_VIP_CHARGE;
}

void RoleModel::checkSuperVip() {
    if (isShowSuperVip()) dispatchEvent(EVENT_ADD_SUPER_VIP_ICON);
}

int RoleModel::getNextLevel() const {
    // The first row above the total wins, so the table has to be sorted by rising `recharge`. With
    // rows at 10 and 50 and a total of 10, the first row is passed over, as 10 is not above 10,
    // and the second row's `power` is returned.
    for (const PowerUnlockRow& row : _CONFIG<PowerUnlockRow>()) {
        if (row.recharge > info_.chargeNum) return row.power;
    }
    return 0;
}

void RoleModel::setBindPhone(std::int64_t number) {
    // `isBindPhone` tests this text for being non-empty, so it turns true here, before the
    // listeners and the guide are told.
    info_.mobileNum = std::to_string(number);
    dispatchEvent(EVENT_BIND_PHONE_SUCCESS);
    controller<RoleCtrl>()->unfreezeEvents();
    controller<GuideCtrl>()->triggerBindPhone();
    modelOf<ActivityCtrl>().checkBindRedPoint();
}

void RoleModel::setFundJoinStatus(bool joined) {
    fundJoinStatus_ = joined;
    controller<GuideCtrl>()->triggerLogin();
}

void RoleModel::initLastData() {
    const PlayerStatus& switches = playerStatus();
    // The flag is set before the switch is tested, so the step is used up even when it is skipped.
    // A switch that is on means skip.
    if (!std::exchange(state_.disk, true) && !switches.isOn(Switch::disk)) {
        // The wheel interrupts the chain. Its callback enters this method again, where the flag
        // now lets control pass to the next step.
        return controller<DiskCtrl>()->roll([] { modelOf<RoleCtrl>().initLastData(); });
    }
    // Marking the day shows nothing, so the chain runs straight on.
    if (!std::exchange(state_.activity, true) && !switches.isOn(Switch::activity)) markDay();
    // The chain stops here only if a gift view was really shown; going on then takes another call
    // of this method.
    if (!std::exchange(state_.back, true) && !switches.isOn(Switch::back) && offerReturnGift()) return;
    controller<RoleCtrl>()->getFundJoinsStatus();
}

void RoleModel::markDay() const {
    // One stored text holds the marks of all roles on the device, under keys such as "roleId_42".
    // It is read whole and written back whole, so that the other roles keep theirs. Text that
    // cannot be parsed counts as having no marks.
    Json marks = Json::parse(keyValueStore().getString(DAILY_MARKS_KEY)).value_or(Json());
    const std::string key = "roleId_" + std::to_string(roleId_);
    Json mark = marks[key];
    const DeviceClock& clock = deviceClock();
    if (mark.has("time") && clock.localDate(mark["time"].asInt64()).day == clock.today().day) return;
    keyValueStore().setString(DAILY_MARKS_KEY, marks.set(key, mark.set("time", clock.seconds())).dump());
}

bool RoleModel::offerReturnGift() const {
    if (returnStatus_ <= 0) return false;
    // A status without a row in the table gives false, which lets the chain go on instead of
    // waiting for a view that never opens.
    const auto* gift = _CONFIG<ReturnAwardRow>().find(returnStatus_);
    if (gift != nullptr) viewManager->showView(BACK_GIFT, *gift);
    return gift != nullptr;
}

void RoleModel::setOnLineInfo(const msg::lobby::LobbyInfo& info) {
    lobbyInfo_ = info;
    dispatchEvent(EVENT_UPDATE_GAME_ONLINE_COUNTS);
}

int RoleModel::getNormolCatchOnLineCount() const {
    // The random number is drawn anew at each call, so two calls may differ until the server has
    // sent a count.
    return lobbyInfo_.classicsRoomPlayer ? *lobbyInfo_.classicsRoomPlayer : rng().between(FEWEST_ONLINE, MOST_ONLINE);
}

void RoleModel::setFreeGoldLeftSec(int seconds) {
    freeGoldLeftSec_ = seconds;
    dispatchEvent(EVENT_GET_FREE_GOLD);
}

void RoleModel::getFreeGoldSuc(const msg::role::FreeGold& free) {
    setFreeGoldLeftSec(free.leftTime);
    viewManager->showAwards({.awards = {{.goodsId = ResId::GOLD, .amount = free.goldNum}}});
}

void RoleModel::submitExtraData() const {
    if (!global().USE_SDK) return;
    const LoginModel& login = modelOf<LoginCtrl>();
    sdk()->submitExtraData({.roleID = roleId_,
                            .roleName = getNickName(),
                            .serverID = login.getServerId(),
                            .serverName = login.getServerName()});
}

void RoleModel::saveDeviceToken(int roleId) {
    if (global().USE_SDK) controller<LoginCtrl>()->saveDeviceToken(roleId);
}

void RoleModel::setAlias(const std::string& alias) {
    const std::string stored = keyValueStore().getString("alias");
    // An unchanged alias costs no SDK call.
    if (!global().USE_SDK || stored == alias) return;
    sdk()->removeAlias(stored);
    sdk()->addAlias(alias);
    // The stored alias is what the next call compares with and removes, so it has to follow each
    // change made in the SDK.
    keyValueStore().setString("alias", alias);
}

}  // namespace reef
