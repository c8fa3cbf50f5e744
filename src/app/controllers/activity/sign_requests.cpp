/*
 * Sends the sign-in requests and passes each success to the model: the day and week sign, the QB
 * days, the redeemed days and the sign wheel. Claim callbacks capture the day, index or box that
 * was asked for, because the reply does not name it.
 */
#include "app/controllers/activity_ctrl.h"
#include "app/controllers/on_success.h"
#include "app/protocol/misc.h"
#include "app/protocol/sign.h"
#include "app/protocol/sign_disk.h"

namespace reef {

void ActivityCtrl::getSignInfo() {
    request(M_Sign.getInfo, onSuccess([this](const auto& info) { getModel().setSignInfo(info); }));
}

void ActivityCtrl::getSignDayAward(int index) {
    request(M_Sign.getDayAward, index, onSuccess([this, index] { getModel().getSignDayAwardSuc(index); }));
}

void ActivityCtrl::getSignWeekAward(int index) {
    request(M_Sign.getWeekAward, index, onSuccess([this, index] { getModel().getSignWeekAwardSuc(index); }));
}

void ActivityCtrl::getQbSignInfo() {
    // The same request as in `getSignInfo`; the two differ only in the model setter that takes the
    // reply. `getQbAward` pairs with `getSignDayAward` in the same way.
    request(M_Sign.getInfo, onSuccess([this](const auto& info) { getModel().setQbSignInfo(info); }));
}

void ActivityCtrl::getQbAward(int day) {
    request(M_Sign.getDayAward, day, onSuccess([this, day] { getModel().getQbAward(day); }));
}

void ActivityCtrl::getMiscOnlineInfo() {
    request(M_Misc.getMiscOnlineInfo, onSuccess([this](const auto& info) { getModel().setMiscSignInfo(info); }));
}

void ActivityCtrl::getMiscOnlineAward(const msg::misc::SignClaim& claim) {
    // The model gets claim and payout together, so the claim is copied into the callback.
    request(M_Misc.getMiscOnlineAward, claim, onSuccess([this, claim](const auto& payout) {
                getModel().getMiscOnlineAward({claim, payout});
            }));
}

void ActivityCtrl::getSignDiskInfo() {
    request(M_SignDisk.getInfo, onSuccess([this](const auto& info) { getModel().setSignDiskInfo(info); }));
}

void ActivityCtrl::signDraw() {
    // The client sends no choice: the cell comes from the server's reply.
    request(M_SignDisk.signDraw, onSuccess([this](int cellId) { getModel().signDraw(cellId); }));
}

void ActivityCtrl::getTotalSignAward(int boxId) {
    request(M_SignDisk.getTotalSignAward, boxId, onSuccess([this, boxId] { getModel().getTotalSignAward(boxId); }));
}

}  // namespace reef
