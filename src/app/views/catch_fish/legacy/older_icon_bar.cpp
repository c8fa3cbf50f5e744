/*
 * Builds an icon for each table row with a lobby group, files it by group and name, and then
 * decides in two passes which icons show. _updateIconState runs at creation and on model events,
 * handleUpdate once a second; both go by the switches held since the bar was built. Each pass lays
 * out the lines it touches, because hidden icons leave no gap, and the layout also hands out the
 * tips. The node tree owns the icons, while the table keeps plain pointers to them. Whatever
 * concerns the menu is skipped when the owner gave none.
 */
#include "app/views/catch_fish/legacy/older_icon_bar.h"

#include <algorithm>
#include <vector>

#include "app/controllers/activity_ctrl.h"
#include "app/controllers/catch_fish_ctrl.h"
#include "app/controllers/crazy_box_ctrl.h"
#include "app/controllers/disk_ctrl.h"
#include "app/controllers/fund_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/controllers/lucky_bag_ctrl.h"
#include "app/controllers/mail_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/controllers/seven_day_ctrl.h"
#include "app/controllers/shop_ctrl.h"
#include "app/global.h"
#include "app/my_app.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/catch_fish/icons/tip_bubble.h"
#include "app/views/catch_fish/main_icon.h"
#include "app/views/catch_fish/menu_view.h"
#include "utils/json.h"

namespace reef::legacy {
namespace {

namespace Ids = ActivityConst::ActivityIds;

enum Direction { UP = 1, DOWN, LEFT, RIGHT };

struct Line {
    Vec2 start;
    Direction direction;
};

/// Group g goes on line g - 4, in the bar's 1024 x 576 design space.
constexpr Line ICONS_START_POS[] = {
    {{50, 441}, DOWN}, {{50, 115}, UP}, {{884, 441}, LEFT}, {{130, 441}, RIGHT}, {{974, 351}, DOWN}};
constexpr int FIRST_LINE_GROUP = 4;

struct TimedIcon {
    std::string_view name;
    int activityId;
    std::string_view hiddenBy;
    int group;
};

/// In the order of the state pass; the per-second pass takes the order of `CLOCK_ORDER`.
constexpr TimedIcon TIMED_ICONS[] = {
    {"Chongzhi", Ids::RECHARGE_DISK, Switch::chongzhi, 7},
    {"Crazy", Ids::CRAZY_BOX, Switch::crazy, 7},
    {"Bless", Ids::BLESSING, Switch::bless, 8},
    {"Bag", Ids::LUCKY_BAG, Switch::lucky_bag, 8},
    {"Wishwell", Ids::WISHWELL, Switch::wishwell, 8},
    {"Treasure", Ids::BOWL, Switch::bowl, 7},
    {"Coupon", Ids::COUPON, Switch::coupon, 7},
    {"Hunt", Ids::HUNT, Switch::hunt, 8},
    {"Invite", Ids::INVITE, Switch::invite, 8},
    {"WeekGift", Ids::WEEK_GIFT, Switch::weekGift, 8},
};
constexpr std::string_view CLOCK_ORDER[] = {"Chongzhi", "Bag",   "Wishwell", "Treasure", "Coupon",
                                            "Hunt",     "Bless", "Crazy",    "Invite",   "WeekGift"};
/// Shown as built, hidden by their switch.
constexpr std::pair<std::string_view, std::string_view> SWITCHED_ICONS[] = {
    {"Exchange", Switch::exchange}, {"Exchange_1", Switch::exchange}, {"Fund", Switch::fund},
    {"Fund_1", Switch::fund},       {"Fruit", Switch::fruit},         {"Box", Switch::box},
    {"Help", Switch::help},         {"Arena", Switch::arena},         {"Customer", Switch::customer},
    {"Share", Switch::share},       {"Recharge", Switch::recharge},   {"Lottery", Switch::lottery},
    {"Activity", Switch::activity},
};

constexpr int TIP_Z = 10;

// The name has to be one from TIMED_ICONS, since the search result is used unchecked. The callers
// take theirs from fixed lists in this file.
const TimedIcon& timed(std::string_view name) {
    return *std::ranges::find(TIMED_ICONS, name, &TimedIcon::name);
}

}  // namespace

void CatchFishIcon::onCreate() {
    setAnchor(anchor::BOTTOM_LEFT);
    controller<DiskCtrl>();
    controller<ShopCtrl>()->getShopInfo();
    for (const IconRow& row : _CONFIG<IconRow>("icon_config")) {
        if (row.hallGroup <= 0) continue;
        auto& icon = addChild(create<MainIcon>(row, ActivityConst::DisplayRuType::HALL));
        iconTb_[row.hallGroup][row.name] = &icon;
        // This can only hide. A row with neither mark keeps the state its icon was built with
        // until the passes below reach it.
        if (row.isHideByGame || (!app->cdnStatus && row.isHideByAppstore)) icon.setVisible(false);
    }
    _updateIconState();
    every(1, [this] { handleUpdate(); });

    ActivityModel& activity = modelOf<ActivityCtrl>();
    RoleModel& role = modelOf<RoleCtrl>();
    listen(activity, ActivityModel::EVENT_UPDATE_FIRST_ICON, [this] { _updateIconState(); });
    listen(modelOf<SevenDayCtrl>(), SevenDayModel::EVENT_HIDE_ICON, [this] { _updateIconState(); });
    listen(role, RoleModel::EVENT_ADD_SUPER_VIP_ICON, [this] { _updateIconState(); });
    listen(activity, ActivityModel::EVENT_GET_QB_SIGN_INFO, [this] { updatePrizeState(); });
    listen(role, RoleModel::EVENT_PUSH_RED_POINT, [this](const RedPoint& point) { handleUpdateRedPoint(point); });

    // These checks come after the listeners, so that a red point pushed by one of them already
    // finds handleUpdateRedPoint in place.
    modelOf<MailCtrl>().checkRedPoint();
    activity.checkRedPoint();
    activity.checkDiskRedPoint();
    modelOf<LuckyBagCtrl>().checkRedPoint();
    modelOf<SevenDayCtrl>().checkRedPoint();
    modelOf<CrazyBoxCtrl>().checkRedPoint();
    activity.checkCouponRedPoint();
    activity.checkBowlRedPoint();
    modelOf<FundCtrl>().checkRedPoint();
}

// Looks through every group, past any gap in their numbers, which getIconByName does not.
MainIcon* CatchFishIcon::anyIcon(std::string_view name) const {
    for (const auto& [group, icons] : iconTb_) {
        if (const auto found = icons.find(name); found != icons.end()) return found->second;
    }
    return nullptr;
}

MainIcon* CatchFishIcon::getIconByName(std::string_view name) const {
    // The loop needs no upper limit, because the table is finite and the first missing or empty
    // group ends it. With icons in groups 1, 2 and 4 alone, the search stops at 3 and never sees
    // group 4.
    for (int group = 1;; ++group) {
        const auto icons = iconTb_.find(group);
        if (icons == iconTb_.end() || icons->second.empty()) return nullptr;
        if (const auto found = icons->second.find(name); found != icons->second.end()) return found->second;
    }
}

void CatchFishIcon::setIconVisible(std::string_view name, bool visible) const {
    if (MainIcon* icon = anyIcon(name)) icon->setVisible(visible);
}

// Applies the rules that hang on events in one go and lays everything out at the end. Invite and
// WeekGift are not handled here: their windows are left to handleUpdate.
void CatchFishIcon::_updateIconState() {
    const ActivityModel& activity = modelOf<ActivityCtrl>();
    const CatchFishModel& room = modelOf<CatchFishCtrl>();
    setIconVisible("Prize", activity.isQbSignShow());
    if (MainIcon* aim = anyIcon("Aim")) aim->showEffect(room.isToAim());
    if (MainIcon* autoFire = anyIcon("Auto")) autoFire->showEffect(room.isAutoFire());

    const auto show = [this](std::string_view name, bool shown, std::string_view hiddenBy) {
        setIconVisible(name, shown && !playerStatus_.isOn(hiddenBy));
    };
    show("First", !activity.isFirstCharge(), Switch::first);
    show("Seven", !modelOf<SevenDayCtrl>().isGotAllAwards(), Switch::seven_day);
    for (const std::string_view name : {"Chongzhi", "Crazy", "Bless", "Bag"}) {
        show(name, activity.isOpen(timed(name).activityId), timed(name).hiddenBy);
    }
    show("SuperVip", modelOf<RoleCtrl>().isShowSuperVip(), Switch::super_vip);
    for (const std::string_view name : {"Wishwell", "Treasure", "Coupon", "Hunt"}) {
        show(name, activity.isOpen(timed(name).activityId), timed(name).hiddenBy);
    }
    // Unlike `show`, which sets the state both ways, this only hides. These icons have no other
    // rule here, so one whose switch is off keeps the state it has.
    for (const auto& [name, hiddenBy] : SWITCHED_ICONS) {
        if (playerStatus_.isOn(hiddenBy)) setIconVisible(name, false);
    }
    if (!modelOf<LoginCtrl>().isOpenDownload()) setIconVisible("Replace", false);
    // Positions depend on which icons are visible, so this waits until the rules above are done.
    // Groups 1 to 3 have no line on the bar; the menu places its own icons.
    for (int group = FIRST_LINE_GROUP; group <= iconTbNum; ++group) _refreshIconPos(group);
    if (menuView_ != nullptr) menuView_->updateIcons();
}

void CatchFishIcon::handleUpdate() {
    handleUpdateFreeGold();
    const ActivityModel& activity = modelOf<ActivityCtrl>();
    for (const std::string_view name : CLOCK_ORDER) {
        const TimedIcon& rule = timed(name);
        MainIcon* icon = anyIcon(name);
        if (icon == nullptr) continue;
        // The switch comes before the activity's window, and the `continue` keeps an open activity
        // from bringing the icon back.
        if (playerStatus_.isOn(rule.hiddenBy)) {
            icon->setVisible(false);
            _refreshIconPos(rule.group);
            continue;
        }
        const bool open = activity.isOpen(rule.activityId);
        // An icon that already stands as its window wants it costs no new layout of its line.
        if (icon->isVisible() == open) continue;
        icon->setVisible(open);
        _refreshIconPos(rule.group);
        if (menuView_ != nullptr) {
            menuView_->updateIcons();
            menuView_->checkRedPoint();
        }
    }
}

void CatchFishIcon::handleUpdateFreeGold() {
    MainIcon* online = anyIcon("Online");
    if (online == nullptr) return;
    const ActivityModel& activity = modelOf<ActivityCtrl>();
    const int seconds = activity.getOnlineNextTime();
    // The icon goes only when both hold. At 0 with checkOnlineAllGot still false it stays and gets
    // its caption back, because showLeftTime swaps the countdown for the caption at 0.
    if (seconds <= 0 && activity.checkOnlineAllGot()) {
        online->setVisible(false);
        _refreshIconPos(FIRST_LINE_GROUP);
        return;
    }
    online->showLeftTime(std::max(seconds, 0));
}

void CatchFishIcon::updatePrizeState() {
    setIconVisible("Prize", false);
}

void CatchFishIcon::handleUpdateRedPoint(const RedPoint& point) {
    MainIcon* icon = getIconByName(point.name);
    if (icon == nullptr) return;
    icon->showRedPoint(point.isLit());
    // The dot on the menu button sums up the menu, so it is set from the menu's answer and not
    // from this point: when one dot goes out, the button stays lit while another visible icon of
    // the menu has a lit one.
    if (icon->conf().group > IconRow::MENU_GROUPS || menuView_ == nullptr || menuBtn_ == nullptr) return;
    if (Node* dot = menuBtn_->findChild("redPoint")) dot->setVisible(menuView_->checkRedPoint());
}

void CatchFishIcon::_refreshIconPos(int group) {
    const auto icons = iconTb_.find(group);
    if (icons == iconTb_.end()) return;
    // Only groups 4 to 8 may come this far, as the table has five lines: group 4 reads entry 0 and
    // group 8 entry 4.
    const Line& line = ICONS_START_POS[group - FIRST_LINE_GROUP];
    std::vector<MainIcon*> shown;
    for (const auto& [name, icon] : icons->second) {
        if (icon->isVisible()) shown.push_back(icon);
    }
    // The map yields the icons by name, so they are put in order of id before they get their
    // places.
    std::ranges::sort(shown, {}, [](const MainIcon* icon) { return icon->conf().id; });
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // The index counts shown icons only, which closes the gaps. Group 4 runs down from y =
        // 441, so its first three stand at 441, 361 and 281; if the second is hidden, the third
        // moves up to 361.
        const float along = STEP * static_cast<float>(i);
        const Vec2 step = line.direction == UP     ? Vec2{0, along}
                          : line.direction == DOWN ? Vec2{0, -along}
                          : line.direction == LEFT ? Vec2{-along, 0}
                                                   : Vec2{along, 0};
        shown[i]->setPosition(line.start + step);
        // A tip has to wait for the position: the bubble is a child of the bar, not of the icon,
        // and takes its place once, when it is created.
        _addTip(*shown[i], shown[i]->position());
    }
}

void CatchFishIcon::_addTip(MainIcon& icon, Vec2 at) {
    const auto& tip = icon.conf().params.tip;
    if (!tip || icon.hasTips() || !TipBubble::isWanted()) return;
    icon.attachTip(addChild(create<TipBubble>(*tip, at), TIP_Z));
}

void CatchFishIcon::_addCardTip(const Node& cardLayer, int seatIndex) {
    if (!TipBubble::isWanted() || playerStatus_.isOn(Switch::card)) return;
    // A layer that has had its tip never gets another.
    if (cardTipLayer_.lock().get() == &cardLayer) return;
    // Noted only after the checks above, so a call that was turned down does not use up the
    // layer's tip. The weak pointer does not keep the layer alive, and once the layer is gone it
    // yields null, so a new layer at the same address is not taken for the old one.
    cardTipLayer_ = cardLayer.weak_from_this();
    addChild(TipBubble::forCardPanel(cardLayer, seatIndex, *this), TIP_Z);
}

// Makes its row by hand instead of reading the table. The icon joins group 8 and gets its place
// when that group is next laid out, behind the shown icons with an id below 100.
void CatchFishIcon::addLeaveIcon(bool isVipRoom) {
    IconRow row{
        .id = 100, .name = isVipRoom ? "Leave" : "LeaveNormal", .icon = "leave", .text = "leave_txt", .group = 8};
    auto& icon = addChild(create<MainIcon>(row));
    iconTb_[row.group][row.name] = &icon;
}

void CatchFishIcon::hideUIByTest() {
    for (const auto& [group, icons] : iconTb_) {
        if (group < FIRST_LINE_GROUP) continue;
        if (group <= FIRST_LINE_GROUP + 1) {
            _refreshIconPos(group);
            continue;
        }
        for (const auto& [name, icon] : icons) icon->setVisible(false);
    }
}

bool CatchFishIcon::isShowMenu() const {
    return menuView_ != nullptr && menuView_->isShowView();
}

void CatchFishIcon::handleTouchMenu() {
    if (menuView_ == nullptr) return;
    // The menu ignores either call while it is sliding, so a tap in mid-slide changes nothing.
    isShowMenu() ? menuView_->hideMenu() : menuView_->showMenu();
}

}  // namespace reef::legacy
