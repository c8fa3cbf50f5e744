/*
 * Fills an earlier lobby layout from the role model and ties its buttons to views and requests.
 * `onCreate` fetches the models, lets `initUI` draw the first values through the same handlers
 * that later serve the events, and then subscribes those handlers in `initEvent`. Button touches
 * all pass through `hook`. The opening music waits on a timer that `onExit` cancels if it is still
 * pending, and the shared marquee bar is moved on entry and again on exit.
 */
#include "app/views/lobby/legacy/older_lobby_view.h"

#include "app/controllers/fund_ctrl.h"
#include "app/controllers/game_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/models/catalogues.h"
#include "app/models/role/avatar.h"
#include "app/utils/lang.h"
#include "app/utils/res_path.h"
#include "app/views/lobby/lobby_effects.h"
#include "app/views/marquee/marquee_view.h"
#include "app/views/view_manager.h"
#include "engine/actions/actions.h"
#include "engine/actions/easing.h"
#include "engine/audio/audio.h"
#include "engine/scene/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace reef::legacy {
namespace {

constexpr float MARQUEE_Y = 204;
constexpr float MARQUEE_Y_AFTER = 144;

/// The buttons that only open a view.
constexpr std::pair<std::string_view, std::string_view> DOORS[] = {
    {"Button_vip", VIP_ROOM_VIEW},  {"Button_pk", ARENA_VIEW},
    {"Button_sign", ACTIVITY_VIEW}, {"Button_first_charge", FIRST_RECHARGE_VIEW},
    {"Button_disk", RECHARGE_DISK}, {"Button_mail", MAIL_VIEW},
    {"Button_fund", FUND_VIEW},     {"Button_exchange", EXCHANGE_VIEW}};

}  // namespace

void MainView::onCreate() {
    // Both models must be set before `initUI` and `initEvent`, which use these pointers without a
    // check.
    roleModel_ = &modelOf<RoleCtrl>();
    roleModel_->setInCatchFishStatus(false);
    fundModel_ = &modelOf<FundCtrl>();
    initUI();
    initEvent();
    startBubble();
}

void MainView::initUI() {
    enableMask(true);
    // No view key brings it, so it places itself as the view manager places the others.
    setAnchor(anchor::CENTER);
    setPosition(SCREEN_CENTER);
    musicTimer_ = after(MUSIC_DELAY, [this] {
        // Forgets the handle once the timer has fired, so that `onExit` cancels only a timer that
        // is still waiting.
        musicTimer_ = TimerHandle::NONE;
        audio().playMusic(resPath.getSound("bgm_opening"));
    });
    updateLayoutSize();

    // The view key is copied into the action, because the action outlives this loop.
    for (const auto& door : DOORS) hook(door.first, true, [view = door.second] { viewManager->showView(view); });
    // Both room buttons send the same request, with nothing to tell the server which one was
    // tapped.
    for (const char* room : {"Button_normal", "Button_qiuckStart"}) {
        hook(room, true, [] { controller<GameCtrl>()->sendToEnterRoom(); });
    }
    hook("Button_10000gun", true, [] { viewManager->showTip(_LANG("LEGACY_LOBBY_COMING_SOON")); });
    hook("btn_playerHead", false, [] { viewManager->showView(SETTING_VIEW); });

    child<Text>("Text_wPk").setText("0");
    child<Text>("Text_wWatch").setText("0");
    handleUpdateRoleGold();
    handleUpdateRoleTreasure();
    handleUpdateRoleInfo();
    handleUpdateOnLineInfo();
    marQueeViewPos(0, MARQUEE_Y);
}

// The listener sees every phase of a touch, but the action runs only on `ended`. With `scales` the
// button goes to 0.95 on `began` and back to 1 on release.
void MainView::hook(std::string_view button, bool scales, std::function<void()> action) {
    child<Widget>(button).onTouch(
        [scales, action = std::move(action)](const TouchEvent& touch) {
            if (scales) lobby_effects::touchBtnScale(touch);
            if (touch.phase == TouchPhase::ended) action();
        },
        /*isNotScale=*/true);
}

void MainView::initEvent() {
    // Names the model that the `addModelEvent` calls below refer to. The fund model is a second
    // one, so it is passed to `listen` explicitly.
    setModel(*roleModel_);
    addModelEvent(RoleModel::EVENT_UPDATE_GOLD, &MainView::handleUpdateRoleGold);
    addModelEvent(RoleModel::EVENT_UPDATE_TREASURE, &MainView::handleUpdateRoleTreasure);
    addModelEvent(RoleModel::EVENT_UPDATE_ROLEINFO, &MainView::handleUpdateRoleInfo);
    addModelEvent(RoleModel::EVENT_UPDATE_GAME_ONLINE_COUNTS, &MainView::handleUpdateOnLineInfo);
    listen(*fundModel_, FundModel::EVENT_OPEN_AWARD, [](const msg::fund::UnreadEntry& win) {
        viewManager->showView(CONGRATULATION_VIEW, CongratulationParams{.round = win.round, .name = win.goodsName});
    });
}

void MainView::startBubble() {
    Node& background = child("Image_1");
    for (const auto& [file, fromRight] :
         {std::pair{"particle/zjm_qipao.plist", 100.0f}, {"particle/bj_qipao.plist", 150.0f}}) {
        // Places each emitter by its distance from the right edge: on a screen 1000 wide they
        // stand at x 900 and 850. Their y is left as created.
        background.add<Particles>(file).setX(SCREEN_SIZE.width - fromRight);
    }
}

void MainView::onExit() {
    // Moves the bar from 204 to 144, since it belongs to the view manager and stays there when
    // this view goes.
    marQueeViewPos(0, MARQUEE_Y_AFTER);
    if (musicTimer_ != TimerHandle::NONE) scheduler().cancel(std::exchange(musicTimer_, TimerHandle::NONE));
    ViewBase::onExit();
}

void MainView::handleUpdateRoleGold() {
    child<Text>("Text_gold").setText(countOf(roleModel_->getGold()));
}

void MainView::handleUpdateRoleTreasure() {
    child<Text>("Text_card").setText(countOf(roleModel_->getTreasure()));
}

void MainView::handleUpdateRoleInfo() {
    const std::string& name = roleModel_->getNickName();
    // An empty nickname is written as one space, so the label never gets an empty string.
    child<Text>("Text_playerName").setText(name.empty() ? " " : name);
    // An avatar number of zero or less stands for no choice here and becomes avatar 1.
    const std::string avatar = avatarImage(roleModel_->getAvatar() > 0 ? roleModel_->getAvatar() : 1);
    child<Button>("btn_playerHead").setImages(avatar, avatar);
}

void MainView::handleUpdateOnLineInfo() {
    child<Text>("Text_onLine").setText(countOf(roleModel_->getNormolCatchOnLineCount()));
}

void MainView::runBreathAction(Node& node) {
    // Four steps of 0.3 seconds and a rest of 1 second make a cycle of 2.2 seconds. The last step
    // returns to a scale of 1, so the rest shows the node undistorted and the next cycle starts
    // without a jump.
    constexpr float STEP = 0.3f;
    node.runAction(act::repeatForever(act::sequence({act::scaleTo(STEP, Vec2{0.8f, 1.15f}, ease::out(1)),
                                                     act::scaleTo(STEP, Vec2{1, 0.9f}, ease::in(1)),
                                                     act::scaleTo(STEP, Vec2{0.9f, 1.05f}, ease::out(1)),
                                                     act::scaleTo(STEP, Vec2{1, 1}, ease::in(1)), act::delay(1)})));
}

void MainView::marQueeViewPos(float x, float y) {
    // The cast gives null when there is no such view or it is of another type; the bar is then
    // simply not moved.
    auto* bar = viewManager != nullptr ? dynamic_cast<MarqueeView*>(viewManager->getViewByName(MARQUEE_VIEW)) : nullptr;
    if (bar != nullptr) bar->setMarQueePos(x, y);
}

}  // namespace reef::legacy
