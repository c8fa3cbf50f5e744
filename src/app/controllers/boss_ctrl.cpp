#include "app/controllers/boss_ctrl.h"

#include "app/controllers/on_success.h"

namespace reef {
namespace {

const ControllerRegistration<BossCtrl> registration;

}  // namespace

void BossCtrl::onCreate() {
    addEvent(M_Boss.handleKillBoss, [this](const auto& push) {
        if (push.data) getModel().killBoss(*push.data);
    });
}

void BossCtrl::getKillInfo() {
    request(M_Boss.getKillInfo, onSuccess([this](const auto& kills) { getModel().setKillInfo(kills.items); }));
}

void BossCtrl::getMyKillInfo() {
    request(M_Boss.getMyKillInfo, onSuccess([this](const auto& kills) { getModel().setMyKillInfo(kills.items); }));
}

}  // namespace reef
