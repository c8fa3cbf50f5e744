/*
 * Sends the requests about payments: first and small charge, the prize wheel, daily and round
 * recharge awards, the treasure bowl and the coupons. Replies go into the activity model, and
 * nothing is changed there before the server has agreed. Most methods leave a refusal to
 * `onSuccess`; the wheel, bowl and coupon records handle `result` themselves, because a refusal
 * there needs other treatment.
 */
#include "app/controllers/activity_ctrl.h"
#include "app/controllers/on_success.h"
#include "app/error_code.h"
#include "app/protocol/activity.h"
#include "app/protocol/coupon.h"
#include "app/protocol/role.h"
#include "app/protocol/treasure_bowl.h"

namespace reef {

void ActivityCtrl::getFirstChargeInfo() {
    // The reply is a number, and 1 alone counts as made; any other value sets the flag to false.
    request(M_Role.getFirstChargeInfo, onSuccess([this](int made) { getModel().setFirstCharge(made == 1); }));
}

void ActivityCtrl::getSmallChargeInfo() {
    request(M_Role.getSmallChargeInfo, onSuccess([this](int made) { getModel().setSmallCharge(made == 1); }));
}

void ActivityCtrl::getRollInfo() {
    request(M_Activity.getRollInfo, [this](const auto& result) {
        if (result.ok()) return getModel().setRollInfo(result.data);
        // A closed wheel is an ordinary answer to this question, so it shows no message; every
        // other error code does.
        if (result.errorCode != ActivityError::diskNotOpen) viewManager->showErrorMsg(result.errorCode);
    });
}

void ActivityCtrl::rollDisk() {
    request(M_Activity.rollDisk, onSuccess([this](int prizeId) { getModel().setRollData(prizeId); }));
}

void ActivityCtrl::getDailyRechargeInfo() {
    request(M_Activity.getDailyRechargeInfo,
            onSuccess([this](const auto& info) { getModel().setDailyRechargeInfo(info); }));
}

void ActivityCtrl::getDailyRechargeAward(int cardId) {
    // The success callback receives no data, so the card id is captured from the request to tell
    // the model which award was claimed.
    request(M_Activity.getDailyRechargeAward, cardId,
            onSuccess([this, cardId] { getModel().setDailyRechargeAward(cardId); }));
}

void ActivityCtrl::getRoundRechargeInfo() {
    request(M_Activity.getRoundRechargeInfo,
            onSuccess([this](const auto& info) { getModel().setRoundRechargeInfo(info); }));
}

void ActivityCtrl::getRoundRechargeAward(int cardId) {
    request(M_Activity.getRoundRechargeAward, cardId,
            onSuccess([this, cardId] { getModel().setRoundRechargeAward(cardId); }));
}

void ActivityCtrl::getBowlInfo(std::function<void()> refused) {
    request(M_TreasureBowl.getInfo, [this, refused = std::move(refused)](const auto& result) {
        if (result.ok()) return getModel().setBowlInfo(result.data);
        // `refused` is empty by default, and calling an empty `std::function` throws, hence the
        // test.
        if (refused) refused();
    });
}

void ActivityCtrl::joinBowl() {
    request(M_TreasureBowl.join, onSuccess([this](std::int64_t gold) { getModel().joinBowlSuc(gold); }));
}

void ActivityCtrl::getCouponInfo(std::function<void()> refused) {
    request(M_Coupon.getInfo, [this, refused = std::move(refused)](const auto& result) {
        if (result.ok()) return getModel().setCouponInfo(result.data);
        if (refused) refused();
    });
}

void ActivityCtrl::openCouponCard(int index) {
    // The reply holds just the type of the opened card; the index has to be carried over from the
    // request.
    request(M_Coupon.openCard, index,
            onSuccess([this, index](int type) { getModel().openCouponCardSuc(index, type); }));
}

void ActivityCtrl::getCouponAward(int index) {
    request(M_Coupon.getAward, index, onSuccess([this, index] { getModel().getCouponAwardSuc(index); }));
}

void ActivityCtrl::getCouponPrizes() {
    request(M_Coupon.getPrizes, onSuccess([this](const auto& prizes) { getModel().getCouponPrizesSuc(prizes.items); }));
}

}  // namespace reef
