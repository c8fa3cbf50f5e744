/*
 * Fetches the seven-day calendar and claims its login and charge awards, writing to the model only
 * on success; a claim's handler receives no data, so it captures the day that was asked for.
 */
#include "app/controllers/seven_day_ctrl.h"

#include "app/controllers/on_success.h"
#include "app/protocol/seven_day.h"

namespace reef {
namespace {

const ControllerRegistration<SevenDayCtrl> registration;

}  // namespace

void SevenDayCtrl::getInfo() {
    request(M_SevenDay.getInfo, onSuccess([this](const auto& info) { getModel().setInfo(info); }));
}

void SevenDayCtrl::getLoginAward(int day) {
    request(M_SevenDay.getLoginAward, day, onSuccess([this, day] { getModel().getLoginAwardSuc(day); }));
}

void SevenDayCtrl::getChargeAward(int day) {
    request(M_SevenDay.getChargeAward, day, onSuccess([this, day] { getModel().getChargeAwardSuc(day); }));
}

}  // namespace reef
