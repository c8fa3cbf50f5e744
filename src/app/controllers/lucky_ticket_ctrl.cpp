/*
 * Passes the ticket's bets and queries to the server and the successful replies to the model,
 * while two pushes, taken from creation on, bring a drawn code and the next round without a
 * request.
 */
#include "app/controllers/lucky_ticket_ctrl.h"

#include "app/controllers/on_success.h"
#include "app/protocol/pot.h"

namespace reef {
namespace {

const ControllerRegistration<LuckyTicketCtrl> registration;

}  // namespace

void LuckyTicketCtrl::onCreate() {
    addEvent(M_Pot.handleCodeOpen, withBody([this](const auto& drawn) { getModel().codeOpen(drawn); }));
    addEvent(M_Pot.handleSendAward, withBody([this](const auto& round) { getModel().nextRoundOpen(round); }));
}

void LuckyTicketCtrl::getInfo() {
    request(M_Pot.getInfo, onSuccess([this](const auto& info) { getModel().setInfo(info); }));
}

void LuckyTicketCtrl::bet(const std::string& code, int num) {
    msg::pot::Bet sent{.code = code, .num = num};
    // The bet is copied into the callback because the handler takes no data from the reply:
    // betSuc() learns the code and number from what was sent.
    request(M_Pot.bet, sent, onSuccess([this, sent] { getModel().betSuc(sent); }));
}

void LuckyTicketCtrl::getHistoryDetail(int round) {
    request(M_Pot.getHistoryDetail, {.data = round},
            onSuccess([this](const auto& detail) { getModel().setHistoryDetail(detail); }));
}

void LuckyTicketCtrl::getRoundDetail(int round) {
    request(M_Pot.getRoundDetail, {.data = round},
            onSuccess([this](const auto& detail) { getModel().setRoundDetail(detail); }));
}

}  // namespace reef
