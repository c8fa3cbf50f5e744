#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "msg/misc.h"
#include "msg/morrow_gift.h"
#include "msg/online_award.h"
#include "msg/seven_day.h"
#include "msg/sign.h"
#include "msg/sign_disk.h"
#include "msg/task.h"
#include "server/feature.h"
#include "server/kept_map.h"

namespace reef::server {

/// A role's state in the free daily features.
struct Welfare {
    /// The midnight of the day that the records stand for.
    std::int64_t day = 0;
    msg::online_award::Info online;
    msg::task::TaskList tasks;
    msg::sign::Info sign;
    msg::sign_disk::Info wheel;
    msg::misc::SignActivities redeemed;
    msg::seven_day::Info calendar;
    msg::morrow_gift::Info morrowGift;
    /// The midnight of the Monday of the week that the legacy sign stands for.
    std::int64_t week = 0;

    static void forEachField(auto& self, auto&& visit) {
        visit("day", self.day);
        visit("online", self.online);
        visit("tasks", self.tasks);
        visit("sign", self.sign);
        visit("wheel", self.wheel);
        visit("redeemed", self.redeemed);
        visit("calendar", self.calendar);
        visit("morrowGift", self.morrowGift);
        visit("week", self.week);
    }
};

/// Tells of the online award, the tasks, the sign-ins, the seven-day calendar, the next-day gift and the invitation. It
/// counts the seconds online, and begins a new day for a role when it first meets it on that day.
class WelfareService : public Feature {
public:
    explicit WelfareService(LocalServer& server);

    /// As it stands today.
    Welfare& welfareOf(RoleId role);
    /// Replaces one of today's tasks, and tells the client.
    void setTask(RoleId role, const msg::task::Task& task);
    /// Counts a payment into today's page of the calendar.
    void recharged(RoleId role, int yuan);
    /// What a coupon of that type starts: the seven QB days up to type 3, a run of daily awards above it.
    void startCouponRun(Role& role, int type);

    /// The cell of the sign wheel that the next draws win; random when unset.
    std::optional<int> signCell;

private:
    void beginDay(Welfare& welfare) const;
    void beginWeek(Welfare& welfare) const;
    void openCooledDays(Welfare& welfare) const;
    msg::seven_day::Info calendar(Role& role);
    ErrorCode claimLoginAward(Role& role, int day);
    ErrorCode claimChargeAward(Role& role, int day);

    Reply<msg::online_award::Info> receiveOnlineAward(Role& role, int stepId);
    Reply<NoBody> receiveTask(Role& role, int taskId);
    Reply<NoBody> receiveTotalTask(Role& role);
    Reply<NoBody> signDay(Role& role, int day);
    Reply<NoBody> claimWeekBox(Role& role, int box);
    Reply<int> drawSignCell(Role& role);
    Reply<NoBody> claimSignBox(Role& role, int box);
    Reply<msg::misc::SignPayout> claimRedeemDay(Role& role, const msg::misc::SignClaim& claim);
    Reply<msg::morrow_gift::Gift> takeMorrowGift(Role& role);
    /// Moves on the tasks of one kind that have not been met yet.
    void progressTasks(Role& role, int type, std::int64_t amount, int fishType = 0);

    KeptMap<RoleId, Welfare> welfare_;
};

}  // namespace reef::server
