#include "app/controllers/box_ctrl.h"

#include "app/controllers/on_success.h"
#include "app/protocol/box.h"

namespace reef {
namespace {

const ControllerRegistration<BoxCtrl> registration;

}  // namespace

void BoxCtrl::getInfo() {
    request(M_Box.getInfo, onSuccess([this](const auto& info) { getModel().setInfo(info); }));
}

void BoxCtrl::open(int id) {
    request(M_Box.open, id, onSuccess([this, id](int cards) { getModel().openSuc(cards, id); }));
}

}  // namespace reef
