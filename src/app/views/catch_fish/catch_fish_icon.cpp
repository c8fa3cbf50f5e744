/*
 * Lays the feature icons out around a battle, keeps them in step with the rules and the models,
 * and folds them away on request. Icons are built first, then the menu that shares their set;
 * listeners and the first red points come last. Model events go through `_updateIconState`, the
 * one-second timer through `followClock`, and both end in `_refreshIconPos`. Both leave the layout
 * alone while `isShow_` is true, which means that the icons are folded away.
 */
#include "app/views/catch_fish/catch_fish_icon.h"

#include "app/controllers/activity_ctrl.h"
#include "app/controllers/catch_fish_ctrl.h"
#include "app/controllers/crazy_box_ctrl.h"
#include "app/controllers/fund_ctrl.h"
#include "app/controllers/lucky_bag_ctrl.h"
#include "app/controllers/mail_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/controllers/seven_day_ctrl.h"
#include "app/controllers/shop_ctrl.h"
#include "app/utils/lang.h"
#include "app/utils/review_mode.h"
#include "app/views/catch_fish/icons/icon_decorations.h"
#include "app/views/catch_fish/icons/tip_bubble.h"
#include "app/views/catch_fish/menu_view.h"
#include "app/views/common_view/attention.h"
#include "engine/ui/button.h"

namespace reef {
namespace {

// One line of icons: the first visible icon of the group stands at `start`, and each further one
// is moved on by `step`.
struct Line {
    int group;
    Vec2 start;
    Vec2 step;
};

constexpr float STEP = 80;
// Groups 6 and 7 share the top line and grow towards each other, from x 884 to the left and from x
// 130 to the right.
constexpr Line ICONS_START_POS[] = {
    {4, {50, 441}, {0, -STEP}}, {5, {50, 115}, {0, STEP}},   {6, {884, 441}, {-STEP, 0}},
    {7, {130, 441}, {STEP, 0}}, {8, {974, 351}, {0, -STEP}},
};

constexpr Vec2 MENU_BUTTON_AT{974, 476};
constexpr Vec2 MENU_RED_POINT_AT{60, 70};
// Bubbles of bar icons lie beneath the menu and those of menu icons above it, so an open menu
// covers only the former.
constexpr int TIP_Z = 10;
constexpr int MENU_Z = 20;
constexpr int MENU_TIP_Z = 30;

// Both leave icons share id, picture and text, so the name alone tells them apart.
IconRow leaveRow(std::string name) {
    return {.id = 100, .name = std::move(name), .icon = "leave", .text = "leave_txt", .group = IconRow::GROUPS};
}

// "Hide" has to stay, since it carries the red point and the "more" look while the rest is away.
bool staysWhenFolded(const IconRow& row) {
    return row.name == "Hide" || row.name == "Aim" || row.name == "Auto" || row.name == "ChangeGun";
}

// The results are dropped. `onCreate` calls this after `listenToFeatures`, so a red point that a
// model pushes meanwhile finds its listener.
void publishRedPoints() {
    modelOf<MailCtrl>().checkRedPoint();
    ActivityModel& activities = modelOf<ActivityCtrl>();
    activities.checkRedPoint();
    activities.checkDiskRedPoint();
    activities.checkCouponRedPoint();
    activities.checkBowlRedPoint();
    modelOf<LuckyBagCtrl>().checkRedPoint();
    modelOf<SevenDayCtrl>().checkRedPoint();
    modelOf<CrazyBoxCtrl>().checkRedPoint();
    modelOf<FundCtrl>().checkRedPoint();
}

}  // namespace

CatchFishIcon::CatchFishIcon() : controller_(controller<CatchFishCtrl>()) {}

void CatchFishIcon::onCreate() {
    controller<ShopCtrl>()->getShopInfo();
    addIcons();
    addMenu();
    // Needs `menuView_`, so it follows `addMenu`; without it the icons would stand unplaced until
    // the timer's first tick.
    _updateIconState();
    every(1, [this] { update(); });
    listenToFeatures();
    publishRedPoints();
    setModel(controller_->getModel());
    addModelEvent(CatchFishModel::EVENT_HIDE_BTN, &CatchFishIcon::hideBtn);
}

void CatchFishIcon::addIcons() {
    for (const IconRow& row : iconRows()) iconTb_.build(row);
    // A VIP room gets its leave icon even under review, while other rooms go without one then.
    if (controller_->getModel().isVipRoom()) {
        iconTb_.add(create<MainIcon>(leaveRow("Leave")));
    } else if (!isUnderReview()) {
        iconTb_.add(create<MainIcon>(leaveRow("LeaveNormal")));
    }
    for (const auto& icon : iconTb_.all()) {
        // Menu icons stay in the set but are not added here; `MenuView` receives the whole set by
        // address.
        if (icon->conf().isInMenu()) continue;
        icon->fitInBar();
        addChild(icon);
    }
}

void CatchFishIcon::addMenu() {
    menuBtn_ = &add<Button>("catch_fish_ui/menu.png");
    menuBtn_->setName("btnMenu");
    menuBtn_->setPosition(MENU_BUTTON_AT);
    menuBtn_->onTap([this] { handleTouchMenu(); });
    menuRedPoint_ = &attention::addRedPoint(*menuBtn_, MENU_RED_POINT_AT, IconZ::BADGE);

    const auto addTip = [this](MainIcon& icon, Vec2 position) { offerTip(icon, position, MENU_TIP_Z); };
    menuView_ = &addChild(create<MenuView>(&iconTb_, addTip), MENU_Z);
    menuView_->setPosition(SCREEN_CENTER);
}

void CatchFishIcon::listenToFeatures() {
    ActivityModel& activities = modelOf<ActivityCtrl>();
    RoleModel& role = modelOf<RoleCtrl>();
    const auto refresh = [this](const auto&...) { _updateIconState(); };
    listen(activities, ActivityModel::EVENT_UPDATE_FIRST_ICON, refresh);
    listen(modelOf<SevenDayCtrl>(), SevenDayModel::EVENT_HIDE_ICON, refresh);
    listen(role, RoleModel::EVENT_ADD_SUPER_VIP_ICON, refresh);
    // Nothing is laid out here; the next `_refreshIconPos` deals with the change.
    listen(activities, ActivityModel::EVENT_GET_QB_SIGN_INFO,
           [this](const auto&...) { iconTb_.setVisible("Prize", false); });
    listen(role, RoleModel::EVENT_PUSH_RED_POINT, [this](const RedPoint& point) { showRedPoint(point); });
}

void CatchFishIcon::_updateIconState() {
    // Stands before the `isShow_` test, so these three are hidden even while the icons are folded.
    if (app->switches.IS_SUBMIT) {
        for (const char* name : {"Hide", "WeekGift", "Online"}) iconTb_.setVisible(name, false);
    }
    // The rules could bring back icons that folding has hidden, so they wait for `showAllBtn`.
    if (isShow_) return;
    iconTb_.showEffect("Aim", controller_->getModel().isToAim());
    iconTb_.showEffect("Auto", controller_->getModel().isAutoFire());
    rules_.applyState();
    _refreshIconPos();
}

void CatchFishIcon::update() {
    // Unfolded icons show their own red points, so "Hide" speaks for them only while they are
    // folded.
    if (MainIcon* hide = iconTb_.find("Hide")) hide->showRedPoint(isShow_ && checkRedPoint());
    followClock();
}

void CatchFishIcon::followClock() {
    if (isShow_ || app->switches.IS_SUBMIT) return;
    rules_.applyClock();
    _refreshIconPos();
}

void CatchFishIcon::_refreshIconPos() {
    for (const Line& line : ICONS_START_POS) {
        Vec2 position = line.start;
        // Only visible icons take a step, so hidden ones leave no gap. In group 4 with its second
        // icon hidden, the first stands at y 441 and the third at 361.
        for (MainIcon* icon : iconTb_.visibleIn(line.group)) {
            icon->setPosition(position);
            offerTip(*icon, position, TIP_Z);
            position = position + line.step;
        }
    }
    menuView_->updateIcons();
}

void CatchFishIcon::offerTip(MainIcon& icon, Vec2 position, int z) {
    const std::optional<IconTip>& tip = icon.conf().params.tip;
    // Every layout pass comes through here, so `hasTips` keeps an icon from getting a second
    // bubble.
    if (tip && !icon.hasTips() && TipBubble::isWanted()) icon.attachTip(_addTip(*tip, position, z));
}

void CatchFishIcon::showCardTip(const Node& cardLayer, int seatIndex) {
    if (!TipBubble::isWanted() || playerStatus().isOn(Switch::card)) return;
    Node& bubble = addChild(TipBubble::forCardPanel(cardLayer, seatIndex, *this), TIP_Z);
    // Listed with the icons' bubbles so that `hideAllBtn` reaches it too.
    pnlTipTab_.push_back(bubble.ref());
}

Node& CatchFishIcon::_addTip(const IconTip& tip, Vec2 position, int z) {
    Node& bubble = addChild(create<TipBubble>(tip, position), z);
    pnlTipTab_.push_back(bubble.ref());
    return bubble;
}

bool CatchFishIcon::checkRedPoint() {
    ActivityModel& activities = modelOf<ActivityCtrl>();
    // The last test is negated: something still waits as long as `checkOnlineAllGot` is false.
    return modelOf<MailCtrl>().checkRedPoint() || activities.checkRedPoint() || modelOf<FundCtrl>().checkRedPoint() ||
           !activities.checkOnlineAllGot();
}

void CatchFishIcon::showRedPoint(const RedPoint& point) {
    MainIcon* icon = iconTb_.find(point.name);
    if (icon == nullptr) return;
    icon->showRedPoint(point.isLit());
    // Asked after the icon has changed, so clearing one point does not by itself clear the
    // button's.
    if (icon->conf().isInMenu()) menuRedPoint_->setVisible(menuView_->checkRedPoint());
}

void CatchFishIcon::hideBtn() {
    if (!isShow_) return hideAllBtn();
    showAllBtn();
}

// The rules apply again at once: an icon that they hide would otherwise show where it was last laid out, or never was.
void CatchFishIcon::showAllBtn() {
    // Must come first, because the two calls below skip their layout while `isShow_` is still
    // true.
    setFolded(false);
    _updateIconState();
    followClock();
}

void CatchFishIcon::hideAllBtn() {
    setFolded(true);
    for (const auto& tip : pnlTipTab_) {
        // Bubbles are children of this view, not of their icons, so they are hidden one by one.
        // The list keeps weak references, and a bubble that is already gone is skipped.
        if (const auto bubble = tip.lock()) bubble->setVisible(false);
    }
}

void CatchFishIcon::setFolded(bool folded) {
    isShow_ = folded;
    for (const auto& icon : iconTb_.all()) {
        // Unfolding shows every bar icon, even those that the rules hide, so the caller has to
        // apply the rules afterwards.
        if (!icon->conf().isInMenu()) icon->setVisible(!folded || staysWhenFolded(icon->conf()));
    }
    if (MainIcon* hide = iconTb_.find("Hide")) {
        hide->setLook(folded ? "more_icon" : "less_icon");
        // Cleared both ways; after folding, the next `update` lights it again if something waits.
        hide->showRedPoint(false);
    }
    menuBtn_->setVisible(!folded);
}

bool CatchFishIcon::isShowMenu() const {
    return menuView_->isShowView();
}

void CatchFishIcon::handleTouchMenu() {
    if (isShowMenu()) return menuView_->hideMenu();
    menuView_->showMenu();
}

}  // namespace reef
