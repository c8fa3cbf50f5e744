#include "app/controllers/bless_ctrl.h"

#include "app/controllers/on_success.h"
#include "app/protocol/bless.h"

namespace reef {
namespace {

const ControllerRegistration<BlessCtrl> registration;

}  // namespace

void BlessCtrl::getInfo() {
    request(M_Bless.getInfo, onSuccess([this](const auto& info) { getModel().setInfo(info.infos); }));
}

void BlessCtrl::bless(int id) {
    request(M_Bless.bless, id, onSuccess([this, id](int luck) { getModel().updateInfo({luck, id, true}); }));
}

void BlessCtrl::getAward(int id) {
    request(M_Bless.getAward, id, onSuccess([this, id] { getModel().updateInfo({0, id, false}); }));
}

void BlessCtrl::getGoodsRecords() {
    request(M_Bless.getGoodsRecords, onSuccess([this](const auto& won) { getModel().setBlessAwards(won.records); }));
}

}  // namespace reef
