/*
 * Fetches the free spins and sends a spin, whose outcome reaches the model either as symbols or as
 * a failure.
 */
#include "app/controllers/fruit_ctrl.h"

#include "app/controllers/on_success.h"
#include "app/controllers/role_ctrl.h"
#include "app/protocol/fruit.h"

namespace reef {
namespace {

const ControllerRegistration<FruitCtrl> registration;

}  // namespace

void FruitCtrl::getInfo() {
    request(M_Fruit.getInfo, onSuccess([this](int freeTimes) { getModel().setInfo(freeTimes); }));
}

void FruitCtrl::roll() {
    request(M_Fruit.roll, [this](const auto& result) {
        const auto symbols = result.ok() ? FruitModel::symbolsOf(result.data.nums) : std::nullopt;
        if (symbols) return getModel().rollSuc(*symbols);
        controller<RoleCtrl>()->unfreezeEvents();
        // An accepted reply with unknown symbols has no error code to show, so it fails without a
        // message.
        if (!result.ok()) viewManager->showErrorMsg(result.errorCode);
        getModel().rollFail();
    });
}

}  // namespace reef
