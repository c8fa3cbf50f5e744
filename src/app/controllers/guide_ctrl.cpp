#include "app/controllers/guide_ctrl.h"

#include "app/controllers/activity_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/my_app.h"
#include "app/views/view_manager.h"

namespace reef {
namespace {

using namespace GuideConst::GuideId;

const ControllerRegistration<GuideCtrl> registration;

bool isGuideUnwanted() {
    return playerStatus().isOn(Switch::fund) || playerStatus().isOn(Switch::guide) ||
           modelOf<RoleCtrl>().getSetting()["doGuide"].asBool();
}

/// A role made in this login has the new-player intro due until it has closed once in this run.
bool isIntroDue() {
    return !LoginModel::getBindStatus() && modelOf<LoginCtrl>().isNewRole() && !app->hasShowNewGuide;
}

void startChain(int id) {
    viewManager->closeAll(
        {CATCH_FISH_UI, ARENA_FISH_UI, MARQUEE_VIEW, AWARD_VIEW, AWARDS_VIEW, AWARD_GUN_VIEW, RED_PACKET_ICON});
    viewManager->showGuide({id});
}

}  // namespace

void GuideCtrl::triggerTreasure(std::int64_t total) {
    const RoleModel& role = modelOf<RoleCtrl>();
    if (role.getTreasure() != 0 || total <= 0) return;
    trigger(role.isBindPhone() || !LoginModel::getBindStatus() ? FUND_JOIN_GUIDE_ID : BIND_PHONE_GUIDE_ID);
}

void GuideCtrl::triggerBindPhone() {
    if (modelOf<RoleCtrl>().getTreasure() <= 0) return;
    modelOf<LoginCtrl>().setGuideState(false);
    trigger(FUND_JOIN_GUIDE_ID);
}

void GuideCtrl::triggerLogin() {
    if (!showNewUserGuide()) showPreGuide();
}

void GuideCtrl::triggerChangeGun() {
    if (!modelOf<ActivityCtrl>().isFirstCharge()) trigger(CHANGE_GUN_ID);
}

void GuideCtrl::trigger(int id) {
    if (!app->cdnStatus) return;
    GuideModel& guides = getModel();
    // A new role meets the intro first. A chain started before it would close the pop-ups after entering the room, the
    // daily wheel among them, and with them the road to the intro, which would then greet the player rooms later,
    // after the guide. So the chain waits, and the intro's closing starts it.
    if (!modelOf<RoleCtrl>().getIsInCatchView() || guides.isHasPreGuide() || (isIntroDue() && !app->switches.IS_SUBMIT))
        return guides.setGuideStatusById(id, true);
    if (isGuideUnwanted() || modelOf<LoginCtrl>().isGuide()) return;
    if (viewManager->hasGuide()) return guides.setGuideStatusById(id, true);
    doing_ = true;
    modelOf<LoginCtrl>().setGuideState(true);
    startChain(id);
}

void GuideCtrl::showPreGuide() {
    if (!modelOf<RoleCtrl>().getIsInCatchView() || viewManager->hasGuide()) return;
    while (getModel().isHasPreGuide()) {
        const int id = *getModel().getGuideTb().begin();
        getModel().setGuideStatusById(id, false);
        if (!isGuideUnwanted()) return startChain(id);
    }
}

bool GuideCtrl::showNewUserGuide() {
    if (!isIntroDue()) return false;
    if (!app->switches.IS_SUBMIT && app->cdnStatus) viewManager->showView(NEW_USER_GUIDE_VIEW);
    return true;
}

}  // namespace reef
