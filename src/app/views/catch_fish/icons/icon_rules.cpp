/*
 * Decides in two passes which icons show: applyState when an event has changed something,
 * applyClock when time has passed. Icons with an activity window go through isRunning in both,
 * save for those marked clockOnly, which the first pass leaves alone. Within a pass the order
 * matters, since a later line overrules an earlier one for the same name. The switches are those
 * held since construction, while the models are asked afresh on each call.
 */
#include "app/views/catch_fish/icons/icon_rules.h"

#include "app/controllers/activity_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/controllers/seven_day_ctrl.h"
#include "app/my_app.h"
#include "app/views/catch_fish/icons/icon_set.h"

namespace reef {
namespace {

namespace Ids = ActivityConst::ActivityIds;

/// An icon that shows while its activity is open and its switch is off.
struct TimedIcon {
    std::string_view name;
    int activityId;
    std::string_view hiddenBy;
    /// It follows the clock alone, and so stands as the table has it until the first tick.
    bool clockOnly = false;
};

constexpr TimedIcon TIMED_ICONS[] = {
    {"Chongzhi", Ids::RECHARGE_DISK, Switch::chongzhi},
    {"Bag", Ids::LUCKY_BAG, Switch::lucky_bag},
    {"Wishwell", Ids::WISHWELL, Switch::wishwell},
    {"Treasure", Ids::BOWL, Switch::bowl},
    {"Coupon", Ids::COUPON, Switch::coupon},
    {"Hunt", Ids::HUNT, Switch::hunt},
    {"Bless", Ids::BLESSING, Switch::bless},
    {"Crazy", Ids::CRAZY_BOX, Switch::crazy},
    {"Invite", Ids::INVITE, Switch::invite, true},
    {"WeekGift", Ids::WEEK_GIFT, Switch::weekGift, true},
};

/// Icons, each with the switch that hides it.
constexpr std::pair<std::string_view, std::string_view> SWITCHED_ICONS[] = {
    {"First", Switch::first},       {"Seven", Switch::seven_day},     {"SuperVip", Switch::super_vip},
    {"Exchange", Switch::exchange}, {"Exchange_1", Switch::exchange}, {"Fund", Switch::fund},
    {"Fund_1", Switch::fund},       {"Fruit", Switch::fruit},         {"Box", Switch::box},
    {"Help", Switch::help},         {"Arena", Switch::arena},         {"Customer", Switch::customer},
    {"Share", Switch::share},       {"Recharge", Switch::recharge},   {"Lottery", Switch::lottery},
    {"Activity", Switch::activity},
};

bool isRunning(const TimedIcon& icon, const PlayerStatus& switches) {
    return modelOf<ActivityCtrl>().isOpen(icon.activityId) && !switches.isOn(icon.hiddenBy);
}

}  // namespace

void IconRules::applyState() const {
    const ActivityModel& activities = modelOf<ActivityCtrl>();
    icons_.setVisible("Prize", activities.isQbSignShow());
    icons_.setVisible("First", !activities.isFirstCharge());
    icons_.setVisible("Seven", !modelOf<SevenDayCtrl>().isGotAllAwards());
    icons_.setVisible("SuperVip", modelOf<RoleCtrl>().isShowSuperVip());
    icons_.setVisible("SecondReward", activities.isMorrowGiftPending());
    for (const TimedIcon& icon : TIMED_ICONS) {
        if (!icon.clockOnly) icons_.setVisible(icon.name, isRunning(icon, playerStatus_));
    }
    // This loop can only hide, so it has to follow the lines that show: First may be shown above
    // by the charge test, and its switch then takes it away here. An icon that has its rule in
    // this table alone, such as Help, keeps its state while its switch is off.
    for (const auto& [name, hiddenBy] : SWITCHED_ICONS) {
        if (playerStatus_.isOn(hiddenBy)) icons_.setVisible(name, false);
    }
    if (!modelOf<LoginCtrl>().isOpenDownload()) icons_.setVisible("Replace", false);
}

void IconRules::applyClock() const {
    const ActivityModel& activities = modelOf<ActivityCtrl>();
    if (MainIcon* online = icons_.find("Online")) {
        const int seconds = activities.getOnlineNextTime();
        online->showLeftTime(seconds);
        // Both tests are needed: at 0 seconds the icon stays, without its countdown, for as long
        // as checkOnlineAllGot is false.
        if (seconds <= 0 && activities.checkOnlineAllGot()) online->setVisible(false);
    }
    for (const TimedIcon& icon : TIMED_ICONS) icons_.setVisible(icon.name, isRunning(icon, playerStatus_));
    // Has to follow the loop, which shows WeekGift again on each call while its activity is open
    // and its switch is off.
    if (!app->cdnStatus) icons_.setVisible("WeekGift", false);
}

}  // namespace reef
