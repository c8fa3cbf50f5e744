#pragma once

#include <cstdint>
#include <map>

#include "msg/misc.h"
#include "msg/morrow_gift.h"
#include "msg/online_award.h"
#include "msg/seven_day.h"
#include "msg/sign.h"
#include "msg/sign_disk.h"
#include "msg/task.h"
#include "server/feature.h"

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
    /// Taken from the start, so that its pop-up does not open by itself.
    msg::morrow_gift::Info morrowGift{.day = 1, .lastDay = 1};

    static void forEachField(auto& self, auto&& visit) {
        visit("day", self.day);
        visit("online", self.online);
        visit("tasks", self.tasks);
        visit("sign", self.sign);
        visit("wheel", self.wheel);
        visit("redeemed", self.redeemed);
        visit("calendar", self.calendar);
        visit("morrowGift", self.morrowGift);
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

private:
    void beginDay(Welfare& welfare) const;
    msg::seven_day::Info calendar(Role& role);
    ErrorCode claimLoginAward(Role& role, int day);
    ErrorCode claimChargeAward(Role& role, int day);

    std::map<RoleId, Welfare> welfare_;
};

}  // namespace reef::server
