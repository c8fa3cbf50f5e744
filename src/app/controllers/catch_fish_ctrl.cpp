#include "app/controllers/catch_fish_ctrl.h"

#include "app/controllers/game_ctrl.h"
#include "app/controllers/on_success.h"
#include "app/error_code.h"
#include "app/protocol/catch_fish.h"

namespace reef {
namespace {

constexpr RequestOptions QUIETLY{.showView = false};

const ControllerRegistration<CatchFishCtrl> registration;

auto thenEnter(bool isVipRoom, CatchFishCtrl::Done done) {
    return onSuccess([isVipRoom, done = std::move(done)](const RoomInfo& room) {
        controller<GameCtrl>()->enterRoom(room, isVipRoom);
        if (done) done();
    });
}

}  // namespace

template <class Data, class... Args>
void CatchFishCtrl::forward(const Push<Data>& push, void (CatchFishModel::*intake)(Args...)) {
    addEvent(push, [this, intake](const auto& event) {
        if constexpr (sizeof...(Args) == 0) {
            (getModel().*intake)();
        } else if (event.data) {
            (getModel().*intake)(*event.data);
        }
    });
}

void CatchFishCtrl::onCreate() {
    forward(M_CatchFish.handlePlayerEnter, &CatchFishModel::handlePlayerEnter);
    forward(M_CatchFish.handlePlayerLeave, &CatchFishModel::handlePlayerLeave);
    forward(M_CatchFish.handleFishBorn, &CatchFishModel::handleFishBorn);
    forward(M_CatchFish.handleFire, &CatchFishModel::handleFire);
    forward(M_CatchFish.handleHit, &CatchFishModel::handleHit);
    forward(M_CatchFish.handleAim, &CatchFishModel::handleAim);
    forward(M_CatchFish.onUpFishInfo, &CatchFishModel::onUpFishInfo);
    forward(M_CatchFish.handleStopAim, &CatchFishModel::handleStopAim);
    forward(M_CatchFish.handleUpdateGun, &CatchFishModel::handleUpdateGun);
    forward(M_CatchFish.handleDrop, &CatchFishModel::handleDrop);
    forward(M_CatchFish.handleFishStrikes, &CatchFishModel::handleFishStrikes);
    forward(M_CatchFish.handlePlayerGoldUpdate, &CatchFishModel::handlePlayerGoldUpdate);
    forward(M_CatchFish.handleDropThreasure, &CatchFishModel::handleDropThreasure);
    forward(M_CatchFish.handleFreeze, &CatchFishModel::handleFreeze);
    forward(M_CatchFish.handleUnfreeze, &CatchFishModel::handleUnfreeze);
    forward(M_CatchFish.handleJieNeng, &CatchFishModel::handleJieNeng);
    forward(M_CatchFish.onSlice, &CatchFishModel::onSlice);
    forward(M_CatchFish.onSliceFinish, &CatchFishModel::onSliceFinish);
    RoomPushQueue::freeze(currentSession());
}

void CatchFishCtrl::unfreezeEvents() {
    controller<GameCtrl>()->roomPushes().release(currentSession());
}

void CatchFishCtrl::enterRoom(Done done) {
    request(M_CatchFish.enterRoom, thenEnter(false, std::move(done)));
}

void CatchFishCtrl::leaveRoom(Done done) {
    request(M_CatchFish.leaveRoom, [done = std::move(done)](const auto& result) {
        if (result.ok() && done) done();
    });
}

void CatchFishCtrl::getVipRoomList(Done failed) {
    request(M_CatchFish.getVipRoomList, [this, failed = std::move(failed)](const auto& result) {
        if (result.ok()) return getModel().setVipRoomList(result.data.rooms);
        viewManager->showErrorMsg(result.errorCode);
        if (failed) failed();
    });
}

void CatchFishCtrl::createVipRoom(const msg::catch_fish::NewVipRoom& info, Done done) {
    request(M_CatchFish.createVipRoom, info, thenEnter(true, std::move(done)));
}

void CatchFishCtrl::enterVipRoom(const msg::catch_fish::VipRoomEntry& info, Done done) {
    request(M_CatchFish.enterVipRoom, info, thenEnter(true, std::move(done)));
}

void CatchFishCtrl::fire(const FireInfo& fireInfo) {
    const auto answered = [this](const auto& result) {
        if (result.errorCode == SystemError::timeout)
            return getModel().dispatchEvent(CatchFishModel::EVENT_FIRE_TIMEOUT);
        if (!result.ok() && result.errorCode != CatchFishError::fireCding) getModel().handleFireFailure();
    };
    request(M_CatchFish.fire, fireInfo, answered, QUIETLY);
}

void CatchFishCtrl::hit(const HitInfo& hitInfo) {
    request(
        M_CatchFish.hit, hitInfo, [](const auto&) {}, QUIETLY);
}

void CatchFishCtrl::aim(int objectId) {
    request(M_CatchFish.aim, {.objectId = objectId}, toastRefusal, QUIETLY);
}

void CatchFishCtrl::stopAim() {
    request(M_CatchFish.stopAim, toastRefusal, QUIETLY);
}

void CatchFishCtrl::updateGun(const GunInfo& gunInfo, Done done) {
    const auto answered = [this, done = std::move(done)](const auto& result) {
        getModel().setSwitching(false);
        if (!result.ok()) return viewManager->showErrorMsg(result.errorCode);
        if (done) done();
    };
    getModel().setSwitching(true);
    request(M_CatchFish.updateGun, gunInfo, answered, QUIETLY);
}

void CatchFishCtrl::freeze() {
    request(M_CatchFish.freeze, onSuccess([this] { getModel().useFrozenSuc(); }), QUIETLY);
}

void CatchFishCtrl::crit() {
    request(M_CatchFish.crit, onSuccess([this] { getModel().useCritSuc(); }), QUIETLY);
}

void CatchFishCtrl::slice(const msg::catch_fish::SliceInfo& sliced) {
    request(M_CatchFish.slice, sliced, toastRefusal, QUIETLY);
}

}  // namespace reef
