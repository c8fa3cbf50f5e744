#include "app/controllers/lottery_ctrl.h"

#include "app/controllers/on_success.h"
#include "app/protocol/lottery.h"

namespace reef {
namespace {

const ControllerRegistration<LotteryCtrl> registration;

}  // namespace

void LotteryCtrl::onCreate() {
    addEvent(M_Lottery.handleSysLottery, withBody([this](const auto& record) { getModel().addRecord(record); }));
}

void LotteryCtrl::getInfo() {
    request(M_Lottery.getInfo, onSuccess([this](const auto& info) { getModel().setInfo(info); }));
}

void LotteryCtrl::getRank() {
    request(M_Lottery.getRank, onSuccess([this](const auto& ranking) { getModel().setRankInfo(ranking.items); }));
}

void LotteryCtrl::getGoodsRecords() {
    request(M_Lottery.getGoodsRecords, onSuccess([this](const auto& won) { getModel().setGoodsRecords(won.records); }));
}

void LotteryCtrl::open(int num) {
    request(M_Lottery.lottery, num, onSuccess([this](const auto& drawn) { getModel().openSuc(drawn); }));
}

}  // namespace reef
