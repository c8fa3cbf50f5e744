/*
 * Registers the lucky bag controller and carries server data into its model: two pushes are
 * listened to from creation on, and three requests store their reply once it succeeds.
 */
#include "app/controllers/lucky_bag_ctrl.h"

#include "app/controllers/on_success.h"
#include "app/protocol/lucky_bag.h"

namespace reef {
namespace {

const ControllerRegistration<LuckyBagCtrl> registration;

}  // namespace

void LuckyBagCtrl::onCreate() {
    addEvent(M_LuckyBag.handleSysBagOpen, withBody([this](const auto& record) { getModel().addRecord(record); }));
    addEvent(M_LuckyBag.handleBagNumUpdate, withBody([this](int bags) { getModel().setBagNum(bags); }));
}

void LuckyBagCtrl::getInfo() {
    request(M_LuckyBag.getInfo, onSuccess([this](const auto& info) { getModel().setInfo(info); }));
}

void LuckyBagCtrl::getGoodsRecords() {
    request(M_LuckyBag.getGoodsRecords,
            onSuccess([this](const auto& won) { getModel().setGoodsRecords(won.records); }));
}

void LuckyBagCtrl::open(int num) {
    // The count is captured because openSuc() wants the number that was asked for along with the
    // drawn data.
    request(M_LuckyBag.open, num, onSuccess([this, num](const auto& drawn) { getModel().openSuc(drawn.data, num); }));
}

}  // namespace reef
