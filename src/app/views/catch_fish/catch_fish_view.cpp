/*
 * Runs the sea of a battle: each frame moves fish and bullets, settles hits, lets the own gun fire
 * and then updates the interface. Room events change the same `stage_` between frames, and new
 * fish pass through the task queue before they appear. Firing is tested in two places, on a tap
 * and on every frame, and both lead to the same recharge prompt. The interface may be missing or
 * closed early, so `stage_.hud` is tested before each use.
 */
#include "app/views/catch_fish/catch_fish_view.h"

#include <algorithm>

#include "app/controllers/activity_ctrl.h"
#include "app/controllers/arena_ctrl.h"
#include "app/controllers/guide_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/my_app.h"
#include "app/utils/animation_mgr.h"
#include "app/utils/table.h"
#include "app/views/catch_fish/replace_params.h"
#include "app/views/catch_fish/variable_fish_object.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/audio/audio.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/time/device_clock.h"
#include "utils/task_sch.h"

namespace reef {
namespace {

const ViewRegistration<CatchFishView> registration{"catch_fish.catch_fish_view"};

}  // namespace

// Removed fish are reported back here, so that aim and bullets let go of them.
CatchFishView::CatchFishView()
    : stage_(*this, controller<CatchFishCtrl>(), [this](FishObject& fish) { fishRemoved(fish); }) {}

void CatchFishView::onCreate() {
    modelOf<RoleCtrl>().setInCatchFishStatus(true);
    subscribe();
    initCatchFishView();
}

void CatchFishView::subscribe() {
    setModel(room());
    addModelEvent(CatchFishModel::EVENT_PLAYER_LEAVE, &CatchFishView::handlePlayerLeave);
    addModelEvent(CatchFishModel::EVENT_FISH_BORN, &CatchFishView::_addFishes);
    addModelEvent(CatchFishModel::EVENT_FISH_UPDATE, &CatchFishView::handleUpdateFish);
    addModelEvent(CatchFishModel::EVENT_FISH_STRIKES, &CatchFishView::handleFishStrikes);
    addModelEvent(CatchFishModel::EVENT_ENTER_FROZEN, &CatchFishView::handleEnterFrozen);
    addModelEvent(CatchFishModel::EVENT_CANCEL_FROZEN, &CatchFishView::handleCancelFrozen);
    addModelEvent(CatchFishModel::EVENT_FIRE, [this](const FireInfo& shot) {
        // An own shot proves that firing works again, so the next time it fails the prompt may
        // appear once more.
        if (room().isMe(shot.roleId.value_or(0))) promptShown_ = false;
    });
    session->addEventListener(
        Session::EVENT_CLOSED, [this] { handleSessionClosed(); }, watch());
    listen(modelOf<GuideCtrl>(), GuideModel::EVENT_CLOSE_NEW_USER_GUIDE,
           [] { controller<GuideCtrl>()->showPreGuide(); });
}

void CatchFishView::initCatchFishView() {
    // The player is seated by now, so a window that fails to open must not take the sea with it.
    guarded([this] { initCatchUI(); });
    setRotation(stage_.uprightDegrees());
    scenery_.initSeabedObj();
    _addFishes(room().getRoomInfo().fishes);
    roomCtrl()->unfreezeEvents();
    touches().addListener(stage_.seaBedLayer, [this](const Touch& touch) { handleTouch(touch); });
    // A freeze that began before this view subscribed sends no event to it, so its effect is
    // applied by hand.
    if (room().isFrozen()) handleEnterFrozen();
    everyFrame([this](float dt) { update(dt); });
}

ViewBase& CatchFishView::_initUI() {
    return viewManager->showView(CATCH_FISH_UI, BattleHudParams{roomCtrl()});
}

void CatchFishView::initCatchUI() {
    // The cast throws if the view is no `BattleHud`. The `guarded` call around this step keeps the
    // sea going, with `hud` still null.
    stage_.hud = dynamic_cast<BattleHud&>(_initUI()).ref<BattleHud>();
    if (ArenaModel& arena = modelOf<ArenaCtrl>(); arena.isReopenView()) {
        // Cleared before the arena opens, so the view comes back once and not on every entry.
        arena.setReopenView(false);
        viewManager->showView(ARENA_VIEW);
    }
    initLastDataAndView();
}

void CatchFishView::initLastDataAndView() {
    // At most one window opens, and `initLastData` waits for it to close; with no window it runs
    // at once.
    const ReplaceParams then{.closeHandler = guard([] { modelOf<RoleCtrl>().initLastData(); })};
    if (LoginModel& login = modelOf<LoginCtrl>(); login.isOpenDownload() && !login.isShowDownload()) {
        // Marked as shown, so on the next entry the download offer gives way to the bag check.
        login.setShowDownload(true);
        viewManager->showView(REPLACE_PACKAGE_VIEW, then);
    } else if (modelOf<RoleCtrl>().isChangeBag()) {
        viewManager->showView(REPLACE_AWARD_VIEW, then);
    } else {
        then.closeHandler();
    }
}

void CatchFishView::onExit() {
    // Fish that are still queued must not be made once the view has left.
    app->taskSch().stop();
    if (stage_.hud) std::exchange(stage_.hud, nullptr)->close();
    audio().stopMusic();
    roomCtrl()->reset();
}

void CatchFishView::update(float engineDt) {
    scenery_.update(engineDt);
    animationMgr().update(engineDt);
    // The sky and animations run on the engine's step, fish and bullets on the measured one.
    const double dt = measureFrame(engineDt);
    stage_.fishes.update(dt);
    aiming_.update();
    stage_.bullets.update(dt);
    // After the session has closed nothing is hit or fired, while fish, scenery and effects go on
    // moving.
    if (!stopped_) {
        collisions_._checkCollision();
        if (_checkAutoFire()) gunner_._checkFire();
    }
    room().update();
    stage_.effects.prepare();
    goldShower_.prepare();
    drops_.prepare();
    // An interface that somebody else has closed is let go.
    if (stage_.hud && stage_.hud->parent() == nullptr) stage_.hud = nullptr;
    if (stage_.hud) stage_.hud->update(static_cast<float>(dt));
}

// The fish must keep up with the room's clock, however long a frame has taken.
double CatchFishView::measureFrame(float engineDt) {
    const double now = deviceClock().now();
    const auto previous = std::exchange(lastFrameTime_, now);
    // The first frame has no predecessor and takes the engine's step. From 10.0 to 10.5 gives 0.5;
    // a clock set back to 9.8 gives 0 instead of -0.2, so fish never run backwards.
    return previous ? std::max(now - *previous, 0.0) : engineDt;
}

void CatchFishView::handleTouch(const Touch& touch) {
    // Decided once, when the touch begins, so a touch stays with slicing or with the gun until it
    // ends.
    if (touch.phase == TouchPhase::began) isSwiping_ = slicer_.isOpen();
    if (isSwiping_) return slicer_.handleMotionTouch(touch);

    gunner_.hold(touch.isOver() ? std::nullopt : std::optional(touch.point));
    if (touch.phase != TouchPhase::ended) return;
    // Sent before the fire test, so the pop-ups close even when the gun cannot shoot.
    room().dispatchEvent(CatchFishModel::EVENT_TOUCH_FISH_VIEW);
    if (!canFire()) return _canNotTouchFire();
    gunner_.tap(touch.point);
}

bool CatchFishView::canFire() {
    return room().canFire();
}

bool CatchFishView::_checkAutoFire() {
    if (canFire()) return true;
    aiming_.stopOwnAim();
    // `promptShown_` is set only while auto-fire is on, and the prompt then comes once instead of
    // on every frame.
    if (room().isAutoFire() && !std::exchange(promptShown_, true)) _canNotTouchFire();
    return false;
}

void CatchFishView::_canNotTouchFire() {
    const PlayerStatus& switches = playerStatus();
    const bool offersFirst = !switches.isOn(Switch::first) && !modelOf<ActivityCtrl>().isFirstCharge();
    // If the first offer's window is already open, the test fails and the shop is tried instead,
    // so a second tap can open the shop over it.
    if (offersFirst && !viewManager->isOpen(FIRST_RECHARGE_VIEW)) {
        viewManager->showView(FIRST_RECHARGE_VIEW);
    } else if (!switches.isOn(Switch::recharge) && !viewManager->isOpen(SHOP_VIEW)) {
        viewManager->showView(SHOP_VIEW);
    }
}

void CatchFishView::_addDrop(const GoldDrop& drop) {
    // An arena's gold is the match's own, and no balance.
    if (room().isMe(drop.roleId) && room().getCatchType() != CatchType::ARENA)
        modelOf<RoleCtrl>().setGold(room().me().gold);
    if (drop.gold <= 0) return;
    goldShower_._addDropGold(drop);
    goldShower_._addDropLabel(drop);
}

void CatchFishView::_addFishes(const std::vector<BornFish>& list) {
    // The fish are made a frame later, and a freeze that they were announced in may be over by then.
    const double frozenFor = stage_.fishes.frozenFor();
    // The standing time is taken at the announcement. If that was 2 and the freeze has ended when
    // the fish is made, it gets 2; if the room is still frozen, it gets 0.
    const auto make = [this, frozenFor](const BornFish& born) { addFish(born, room().isFrozen() ? 0 : frozenFor); };
    app->taskSch().addTask(list, guard(make));
    app->taskSch().start();
}

void CatchFishView::addFish(const BornFish& born, double stoodFor) {
    const FishObject* fish = stage_.fishes.add(born, stoodFor);
    // No fish was made, so there is nothing to aim at or announce.
    if (fish == nullptr) return;
    aiming_.fishAdded(*fish);
    // Fresh means that the drop still equals the table's starting value. A boss whose drop has
    // already changed, as for a player who joins later, gets no arrival show.
    const bool isFreshBoss =
        born.type == FishType::VARI_FISH && born.goldDrop == _CONFIG<FishRow>().at(born.type).goldDrop;
    if (isFreshBoss && stage_.hud) stage_.hud->createBossComing();
}

void CatchFishView::fishRemoved(FishObject& fish) {
    aiming_.fishRemoved(fish);
    stage_.bullets.unlock(fish);
}

void CatchFishView::handleUpdateFish(const msg::catch_fish::FishUpdate& update) {
    // An update for a fish that is not there, or is of another kind, is ignored.
    if (auto* fish = dynamic_cast<VariableFishObject*>(stage_.fishes.find(update.objectId)))
        fish->setMultileNumber(update.goodDrop);
}

void CatchFishView::handleFishStrikes() {
    aiming_.stopOwnAim();
    stage_.fishes.sweepByTide();
    // Drops the fish still waiting in the queue, which would otherwise appear behind the tide;
    // `_addFishes` starts the queue again.
    app->taskSch().stop();
    scenery_.playWave();
}

void CatchFishView::handlePlayerLeave(int roleId) {
    stage_.bullets.removeIf([=](const BulletObject& bullet) { return bullet.getRoleId() == roleId; });
}

void CatchFishView::handleEnterFrozen() {
    stage_.fishes.setFrozen(true);
    scenery_.showFrozen();
}

void CatchFishView::handleCancelFrozen() {
    stage_.fishes.setFrozen(false);
    scenery_.hideFrozen();
}

void CatchFishView::handleSessionClosed() {
    // Also ends the checks for auto-fire, so no recharge prompt comes from the frame loop after
    // the connection is lost.
    stopped_ = true;
    stage_.bullets.removeIf([](const BulletObject&) { return true; });
}

}  // namespace reef
