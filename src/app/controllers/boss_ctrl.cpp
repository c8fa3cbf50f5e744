#include "app/controllers/boss_ctrl.h"

#include "app/controllers/on_success.h"

namespace reef {
namespace {

const ControllerRegistration<BossCtrl> registration;

}  // namespace

void BossCtrl::onCreate() {
    addEvent(M_Boss.handleKillBoss, withBody([this](const auto& kill) { getModel().killBoss(kill); }));
}

void BossCtrl::getKillInfo() {
    request(M_Boss.getKillInfo, onSuccess([this](const auto& kills) { getModel().setKillInfo(kills.items); }));
}

void BossCtrl::getMyKillInfo() {
    request(M_Boss.getMyKillInfo, onSuccess([this](const auto& kills) { getModel().setMyKillInfo(kills.items); }));
}

}  // namespace reef
