/*
 * Derives the state of each step from the seconds spent online and the ids already claimed. A new
 * record and every counted second both lead to `updateOnlineStatus`, which works out all states,
 * the wait for the next award and the red point together, so that they agree.
 */
#include "app/models/activity/online_award.h"

#include <algorithm>

#include "app/controllers/role_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/models/activity/activity_tables.h"
#include "app/utils/table.h"
#include "engine/base/numbers.h"

namespace reef {

using ActivityConst::GotType;

void OnlineAward::setOnlineInfo(const msg::online_award::Info& info) {
    record_ = OnlineInfo{info};
    updateOnlineStatus();
}

void OnlineAward::updateOnlineAward() {
    if (!record_) return;
    record_->onlineTimeLen = saturatingAdd(record_->onlineTimeLen, 1);
    updateOnlineStatus();
    events_.dispatchEvent(EVENT_UPDATE_ONLINE_AWARD);
}

bool OnlineAward::checkOnlineAllGot() const {
    // Without a record no step counts as claimed, so the answer is then false unless the table is
    // empty.
    return std::ranges::all_of(_CONFIG<OnlineAwardRow>().rows(),
                               [this](const auto& step) { return isClaimed(step.id); });
}

bool OnlineAward::isClaimed(int stepId) const {
    return record_ && std::ranges::count(record_->gotTypes, stepId) > 0;
}

// Reads the record without a test, so callers must make sure that there is one.
void OnlineAward::updateOnlineStatus() {
    bool claimable = false;
    std::optional<int> soonest;
    // Table order decides which reached step is claimable. Take steps at 60, 300 and 600 seconds,
    // 320 seconds counted and the first claimed: the second has -20 left and becomes claimable,
    // the third waits with 280. `nextTime_` is 0 now, and 280 once the second is claimed.
    for (const OnlineAwardRow& step : _CONFIG<OnlineAwardRow>()) {
        const int left = saturatingSubtract(step.time, record_->onlineTimeLen);
        int& state = record_->types[step.id];
        if (isClaimed(step.id)) {
            state = GotType::GOT;
        } else if (left <= 0 && !claimable) {
            state = GotType::CAN_GET;
            claimable = true;
        } else {
            state = GotType::CANNT_GET;
            soonest = std::min(left, soonest.value_or(left));
        }
    }
    // A reached step behind the claimable one can make `soonest` zero or negative; that value is
    // not used, because `claimable` is true then.
    nextTime_ = claimable ? 0 : soonest.value_or(0);
    modelOf<RoleCtrl>().pushRedPoint({"Online", claimable});
}

}  // namespace reef
