/*
 * Tells clients when the activities run and pays the award for sharing once a day. Windows set
 * through setWindow are kept and take precedence; windows fills in defaults for the other known
 * activities each time it is called. The client's request and isOpen both read that merged list,
 * so they agree.
 */
#include "server/activity_service.h"

#include <utility>

#include "app/models/activity/activity_const.h"
#include "server/calendar.h"
#include "server/wallet.h"

namespace reef::server {
namespace {

using namespace ActivityConst::ActivityIds;

// These get a default window without times, which isOpen reads as unlimited.
constexpr int STANDING[] = {BIND_PHONE, DAY_SHARE,  BOSS_COMING, ARENA_RANK, DAY_TASK,
                            DAY_SIGN,   MONTH_SIGN, WECHAT,      INVITE};
constexpr int LIMITED[] = {RECHARGE_DISK, GOLD_BAG, FRUIT,  RED_PACKET, LUCKY_BAG, WISHWELL,
                           BOWL,          HUNT,     COUPON, CRAZY_BOX,  BLESSING,  WEEK_GIFT};
constexpr int LIMITED_DAYS = 14;

const FeatureRegistration<ActivityService> registration;

constexpr Words SHARE{"一起来捕鱼吧！", "Come fishing with me!"};

}  // namespace

ActivityService::ActivityService(LocalServer& server) : Feature(server) {
    keep("activityWindows", setWindows_);
    keep("lastShares", lastShares_);
    on(M_Activity.getActivityTime, [this](Role&) { return windows(); });
    on(M_Activity.shareSuccess, &ActivityService::payShare);
    onWeb("getShareInfo", [this](const HttpRequest&) {
        return Json::object({{"isOpen", true}, {"url", web().url()}, {"content", say(SHARE)}});
    });
}

void ActivityService::setWindow(const Window& window) {
    setWindows_[window.activityId] = window;
    game().broadcast(M_Activity.handleActivityTimeUpdate, window);
}

msg::activity::Windows ActivityService::windows() const {
    // The set windows go in first, and try_emplace leaves an existing entry alone, so the defaults
    // fill only the gaps.
    std::map<int, Window> byId(setWindows_.begin(), setWindows_.end());
    for (const int id : STANDING) byId.try_emplace(id, Window{id, true});
    // Counted from today's midnight at each call, so a default window moves on with the days and
    // does not run out.
    for (const int id : LIMITED)
        byId.try_emplace(id, Window{id, true, midnight(clock()), midnight(clock(), LIMITED_DAYS)});
    msg::activity::Windows all;
    for (const auto& [id, window] : byId) all.list.push_back(window);
    return all;
}

bool ActivityService::isOpen(int activityId) const {
    for (const Window& window : windows().list) {
        if (window.activityId != activityId) continue;
        // A time of 0 leaves that side open. The start belongs to the window and the end does not:
        // with sTime 100 and eTime 200 it is open from 100 to 199.
        return window.status && (window.sTime == 0 || window.sTime <= now()) &&
               (window.eTime == 0 || window.eTime > now());
    }
    return false;
}

msg::activity::ShareAward ActivityService::payShare(Role& role) {
    const std::int64_t today = midnight(clock());
    // Stores today and compares the earlier value in one step. A role that has not shared yet has
    // 0 there and is paid; a second share on the same day finds today's midnight and gets an empty
    // award.
    if (std::exchange(lastShares_[role.id], today) == today) return {};
    msg::common::Award award;
    readRecord(table("activity_config").at(DAY_SHARE)["params"]["award"], award);
    feature<Wallet>().grant(role, Wallet::Awards{award});
    return {award.goodsId, award.amount};
}

}  // namespace reef::server
