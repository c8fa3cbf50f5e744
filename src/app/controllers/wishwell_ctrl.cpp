#include "app/controllers/wishwell_ctrl.h"

#include "app/controllers/on_success.h"
#include "app/protocol/wish_pool.h"

namespace reef {
namespace {

const ControllerRegistration<WishwellCtrl> registration;

}  // namespace

void WishwellCtrl::getInfo() {
    request(M_WishPool.getInfo, onSuccess([this](const auto& info) { getModel().setInfo(info); }));
}

void WishwellCtrl::getGoodsRecords() {
    request(M_WishPool.getGoodsRecords,
            onSuccess([this](const auto& won) { getModel().setGoodsRecords(won.records); }));
}

void WishwellCtrl::makeWish(int times) {
    request(M_WishPool.makeWish, times, onSuccess([this](const auto& wished) { getModel().wishSuc(wished.data); }));
}

}  // namespace reef
