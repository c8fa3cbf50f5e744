/*
 * Keeps the player's record in step with the server: onCreate() subscribes to the pushes, and the
 * requests apply their replies on success. Some pushes also reach the shop, activity and other
 * controllers. Gold, treasure and lobby pushes can be frozen; the latest gold and treasure push is
 * then held and delivered by unfreezeEvents(), unless the model has reported a newer value in
 * between.
 */
#include "app/controllers/role_ctrl.h"

#include <algorithm>

#include "app/controllers/activity_ctrl.h"
#include "app/controllers/crazy_box_ctrl.h"
#include "app/controllers/on_success.h"
#include "app/controllers/role/coupon_request.h"
#include "app/controllers/seven_day_ctrl.h"
#include "app/controllers/shop_ctrl.h"
#include "app/error_code.h"
#include "app/global.h"
#include "app/models/catalogues.h"
#include "app/models/login/stored_accounts.h"
#include "app/protocol/lobby.h"
#include "app/protocol/misc.h"
#include "app/protocol/mobile.h"
#include "app/protocol/red_point.h"
#include "app/protocol/role.h"
#include "app/utils/lang.h"
#include "engine/base/numbers.h"

namespace reef {
namespace {

// Put in the player's hands when a timed gun runs out.
constexpr int DEFAULT_GUN = 1;

const ControllerRegistration<RoleCtrl> registration;

/// Each with its small icon: a gun under its name, goods as their amount and name. Unknown ids are left out.
std::vector<AwardItem> captioned(const std::vector<AwardItem>& awards) {
    std::vector<AwardItem> shown;
    for (const AwardItem& award : awards) {
        const bool isGun = award.gunId > 0;
        // The lookup carries one id alone, so a gun is not confused by a goods id that came with
        // it.
        const auto look = catalogueLook(isGun ? AwardItem{.gunId = award.gunId} : AwardItem{.goodsId = award.goodsId});
        if (!look) continue;
        // A gun's own name wins over the catalogue's. Goods use the catalogue's name, and a
        // missing amount counts as 0.
        const std::string gunName = award.name.empty() ? look->name : award.name;
        shown.push_back({.gunId = isGun ? award.gunId : 0,
                         .icon = look->icon,
                         .name = isGun ? gunName : amountOf(award.amount.value_or(0), look->name)});
    }
    return shown;
}

}  // namespace

// Subscribes to a push that changes the player's record. It is dropped if it has no body or if the
// record is not loaded yet, since there would be nothing to apply it to.
template <class Data, class Apply>
void RoleCtrl::onRecordPush(const Push<Data>& push, Apply apply) {
    addEvent(push, [this, apply](const auto& event) {
        if (event.data && getModel().getRoleInfo() != nullptr) apply(*event.data);
    });
}

void RoleCtrl::onCreate() {
    RoleModel& role = getModel();
    onRecordPush(M_Role.handleGoldUpdate, [&role](std::int64_t gold) { role.setGold(gold); });
    onRecordPush(M_Role.handleTreasureUpdate, [&role](std::int64_t cards) { role.setTreasure(cards); });
    onRecordPush(M_Role.handleGetActivityGun, [this](const auto& gun) { onGetActivityGun(gun); });
    onRecordPush(M_Role.handleChargeNumUpdate, [this](int total) { onChargeNumUpdate(total); });
    onRecordPush(M_Role.handleActivityGunEnd, [this](int gunId) { onActivityGunEnd(gunId); });
    // This push is acted on whether or not it has a body, so the record test is written out
    // instead of using onRecordPush().
    addEvent(M_Role.handleGetGoldGun, [&role](const auto&) {
        if (role.getRoleInfo() != nullptr) role.getGoldGun();
    });
    addEvent(M_RedPoint.handleActive, [&role](const auto& push) {
        if (push.data) role.pushRedPoint({push.data->data, true});
    });
    // A push without a body is not ignored here: it stores a default lobby record.
    addEvent(M_LOBBY.syncLobbyInfo,
             [&role](const auto& push) { role.setOnLineInfo(push.data.value_or(msg::lobby::LobbyInfo{})); });

    // An update that the model reports while events are frozen is newer than the push held so far.
    // Dropping that push keeps unfreezeEvents() from bringing back the older amount: with 500 held
    // and an update to 800, the player stays at 800. A push that arrives after the update is held
    // again.
    listen(role, RoleModel::EVENT_UPDATE_GOLD, [this] { heldGold_.reset(); });
    listen(role, RoleModel::EVENT_UPDATE_TREASURE, [this] { heldTreasure_.reset(); });
}

void RoleCtrl::onChargeNumUpdate(int total) {
    // The push carries the new total, so the increase must be worked out before setChargeNum()
    // replaces the old one: 100 stored and 130 pushed give 30. Saturation keeps extreme totals
    // from overflowing.
    const int increase = saturatingSubtract(total, getModel().getChargeNum());
    getModel().setChargeNum(total);
    getModel().checkSuperVip();
    modelOf<SevenDayCtrl>().checkRechargeAward(increase);
    controller<ActivityCtrl>()->getCouponInfo();
    controller<CrazyBoxCtrl>()->getInfo();
}

void RoleCtrl::onGetActivityGun(const msg::role::TimedGun& gun) {
    RoleModel& role = getModel();
    // Any other end time means a loan, which is recorded as such and not added to the owned guns
    // here.
    if (gun.endSec != GUN_FOR_GOOD) return role.addEndGun(gun);
    // A lent gun that is now the player's for good ends its loan and stays among the owned guns.
    const auto& timed = role.getEndGuns();
    if (std::ranges::find(timed, gun.gunId, &msg::role::TimedGun::gunId) != timed.end()) role.removeEndGun(gun.gunId);
    // Comes after the removal, so the gun is owned afterwards whatever ending the loan did.
    role.addGun(gun.gunId);
}

void RoleCtrl::onActivityGunEnd(int gunId) {
    getModel().removeEndGun(gunId);
    // Done for whichever gun ends, without asking which one is equipped.
    modelOf<ShopCtrl>().equipGun(DEFAULT_GUN);
    // The shop can offer only the guns that it knows.
    if (findShopGun(gunId) != nullptr) viewManager->showView(GUN_TIME_OUT, GunParams{gunId});
}

void RoleCtrl::getRoleInfo(int roleId) {
    request(M_Role.getRoleInfo, roleId, onSuccess([this](const auto& info) { getModel().setRoleInfo(info); }),
            {.showView = false});
}

void RoleCtrl::changeRoleInfo(const std::string& nickname, int avatar, std::function<void()> refused) {
    const msg::role::Look look{nickname, avatar};
    // onSuccess() does not fit, as a refusal must also run the caller's refused(), which may be
    // empty. On success the model takes the look that was sent.
    request(M_Role.changeRoleInfo, look, [this, look, refused = std::move(refused)](const auto& result) {
        if (result.ok()) {
            getModel().changeRoleInfo(look);
            return viewManager->showTip(_LANG("SETTING_CHANGE_SUCCESS"));
        }
        viewManager->showErrorMsg(result.errorCode);
        if (refused) refused();
    });
}

void RoleCtrl::getLobbyInfo() {
    request(M_LOBBY.getLobbyInfo, onSuccess([this](const auto& info) { getModel().setOnLineInfo(info); }));
}

void RoleCtrl::loadOver() {
    request(M_Role.loadOver, toastRefusal);
}

void RoleCtrl::useGoldEnergy() {
    request(M_Role.useGoldEnergy, onSuccess([this] { getModel().useGoldEnergy(); }));
}

void RoleCtrl::getFundJoinsStatus() {
    request(M_Role.getFundJoinsStatus,
            onSuccess([this](const auto& status) { getModel().setFundJoinStatus(status.data); }));
}

void RoleCtrl::getFreeGoldLeftSec() {
    request(M_Role.getFreeGoldLeftSec, onSuccess([this](int seconds) { getModel().setFreeGoldLeftSec(seconds); }));
}

void RoleCtrl::getFreeGold() {
    request(M_Role.getFreeGold, onSuccess([this](const auto& free) { getModel().getFreeGoldSuc(free); }));
}

void RoleCtrl::getSetting() {
    // The settings travel as JSON text. Text that does not parse, or that holds something other
    // than an object, becomes an empty object, so that setGuideState() and saveSetting() have one
    // to work on.
    request(M_Role.getSeting, onSuccess([this](const auto& saved) {
                const Json setting = Json::parse(saved.data).value_or(Json());
                getModel().setSetting(setting.isObject() ? setting : Json::object());
            }));
}

void RoleCtrl::saveSetting() {
    request(M_Role.saveSeting, {getModel().getSetting().dump()}, toastRefusal);
}

void RoleCtrl::setGuideState() {
    // This refers to the model's own object, so the flag set below is part of what saveSetting()
    // sends. The early return spares a request once the guide is done.
    Json& setting = getModel().getSetting();
    if (setting["doGuide"].asBool()) return;
    setting.set("doGuide", true);
    saveSetting();
}

void RoleCtrl::getChangeBagStatus() {
    request(M_Role.getChangeBagStatus, Global::VERSION_CODE,
            onSuccess([this](const auto& status) { getModel().setChangeBagStatus(status.data); }));
}

void RoleCtrl::getChangeBagAward(std::function<void()> claimed) {
    request(M_Role.getChangeBagAward, Global::VERSION_CODE, onSuccess([this, claimed = std::move(claimed)] {
                // The handler takes no data from the reply. The award shown is the client's
                // constant, which therefore has to agree with what the server grants.
                const FixedAward& award = Global::REPLACE_PACKAGE_AWARD;
                viewManager->showAwards({.awards = {{.goodsId = award.goodsId, .amount = award.amount}}});
                viewManager->close(REPLACE_AWARD_VIEW);
                getModel().setChangeBagStatus(false);
                if (claimed) claimed();
            }));
}

void RoleCtrl::getReturnStatus() {
    request(M_Role.getReturnStatus, onSuccess([this](int row) { getModel().setReturnStatus(row); }));
}

void RoleCtrl::getReturnAward(std::vector<AwardItem> awards) {
    request(M_Role.getReturnAward, [awards = std::move(awards)](const auto& result) {
        // The server has no gift left to give, as when the answer to an earlier tap that claimed it was lost: the
        // window, which has no other way out, has nothing more to offer.
        if (result.ok() || result.errorCode == ActivityError::canNotGet) viewManager->close(BACK_GIFT);
        // With canNotGet the window closes and the toast appears as well; after other refusals the
        // window stays open.
        if (!result.ok()) return viewManager->showErrorMsg(result.errorCode);
        viewManager->showAwards({.awards = captioned(awards)});
    });
}

void RoleCtrl::sendActiveCode(std::int64_t phone) {
    request(M_Mobile.sendActiveCode, {phone}, onSuccess([this] { getModel().sendVerifyCode(); }));
}

void RoleCtrl::checkActiveCode(const std::string& code, std::int64_t phone, const std::string& password) {
    // Frozen before the request goes out, so that pushes arriving ahead of the reply are withheld
    // too. A refusal thaws them at once; on success this callback does not do so itself.
    freezeEvents();
    request(M_Mobile.checkActiveCode, {code, password, phone}, [this, phone, password](const auto& result) {
        if (!result.ok()) {
            unfreezeEvents();
            return viewManager->showErrorMsg(result.errorCode);
        }
        // The account that was bound is the one that the device logged in with, and its password is now this one.
        const std::string bound = storedAccounts::current().account;
        // The bound account must be read before this line, which replaces the current one.
        // Afterwards both the phone number and the old account are stored with the new password.
        storedAccounts::setCurrent({std::to_string(phone), password});
        if (!bound.empty()) storedAccounts::remember({bound, password});
        getModel().setBindPhone(phone);
    });
}

void RoleCtrl::useMiscCode(const std::string& code) {
    request(M_Misc.useMiscCode, {code, global().PID.value_or(0)}, onSuccess([this](const auto& gift) {
                const std::vector<AwardItem> awards = captioned(AwardItem::listOf(gift.miscGoods));
                for (const AwardItem& award : awards) {
                    // captioned() has set the gun id to 0 for goods, so this test picks out the
                    // guns.
                    if (award.gunId != 0) getModel().addGun(award.gunId);
                }
                viewManager->showAwards({.awards = awards});
                getModel().useMiscCode();
            }));
}

void RoleCtrl::usePromoCode(const std::string& code) {
    makeController<CouponRequest>()->redeem(code, getModel().getRoleId());
}

// Gold and treasure have a holder each, which keeps the latest push alone: the payload is the full
// amount, so a later one makes the earlier worthless. The lobby push gets no holder, so nothing of
// it is kept here.
void RoleCtrl::freezeEvents() {
    currentSession().freezeEvent(M_Role.handleGoldUpdate,
                                 guard([this](ReceivedPush push) { heldGold_ = std::move(push); }));
    currentSession().freezeEvent(M_Role.handleTreasureUpdate,
                                 guard([this](ReceivedPush push) { heldTreasure_ = std::move(push); }));
    currentSession().freezeEvent(M_LOBBY.syncLobbyInfo);
}

void RoleCtrl::unfreezeEvents() {
    currentSession().unfreezeEvent(M_Role.handleGoldUpdate);
    currentSession().unfreezeEvent(M_Role.handleTreasureUpdate);
    currentSession().unfreezeEvent(M_LOBBY.syncLobbyInfo);
    // Delivery waits until the events are unfrozen, or a push could be caught again.
    // std::exchange() empties the holder first, so each push goes out once, and the reset that its
    // own update triggers in onCreate()'s listeners cannot destroy the push being delivered.
    for (auto* held : {&heldGold_, &heldTreasure_}) {
        if (const auto push = std::exchange(*held, std::nullopt)) currentSession().deliverPush(*push);
    }
}

// Red points are frozen apart from the amounts and without a holder, so unfreezeActive() has
// nothing to deliver.
void RoleCtrl::freezeActive() {
    currentSession().freezeEvent(M_RedPoint.handleActive);
}

void RoleCtrl::unfreezeActive() {
    currentSession().unfreezeEvent(M_RedPoint.handleActive);
}

}  // namespace reef
