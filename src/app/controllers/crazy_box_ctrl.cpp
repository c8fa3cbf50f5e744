#include "app/controllers/crazy_box_ctrl.h"

#include "app/controllers/on_success.h"
#include "app/protocol/crazy_box.h"

namespace reef {
namespace {

const ControllerRegistration<CrazyBoxCtrl> registration;

}  // namespace

void CrazyBoxCtrl::getInfo() {
    request(M_CrazyBox.getInfo, [this](const auto& result) {
        if (result.ok()) getModel().setInfo(result.data);
    });
}

void CrazyBoxCtrl::openBox(int position) {
    if (!getModel().getInfo()) return;
    request(M_CrazyBox.openBox, position, onSuccess([this, position](int prize) {
                getModel().openSuc({prize, position});
            }));
}

}  // namespace reef
