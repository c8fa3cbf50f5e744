#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/event_dispatcher.h"
#include "msg/misc.h"

namespace reef {

class ActivityModel;

/// The runs of daily awards that redeemed codes have started. Each run counts down one cooling day at a time, and has a
/// dot of its own in the red point "Activity_Misc".
class RedeemSigns {
public:
    using SignActivity = msg::misc::SignActivity;

    /// A claim that succeeded: what was asked for, and what was paid.
    struct MiscClaim {
        msg::misc::SignClaim param;
        msg::misc::SignPayout data;
    };
    struct MiscCountdown {
        int type = 0;
        int day = 0;
        std::int64_t leftTime = 0;
    };
    struct MiscDayState {
        int type = 0;
        int day = 0;
        int status = 0;
    };

    static constexpr Event<> EVENT_GET_MISC_SIGN_INFO{"EVENT_GET_MISC_SIGN_INFO"};
    static constexpr Event<MiscClaim> EVENT_GET_ONLINE_AWARD_INFO{"EVENT_GET_ONLINE_AWARD_INFO"};
    static constexpr Event<MiscCountdown> EVENT_MISC_TIME_CHANGE{"EVENT_MISC_TIME_CHANGE"};
    /// A cooling day has become claimable.
    static constexpr Event<MiscDayState> EVENT_MISC_GIFT_CHANGE_STATE{"EVENT_MISC_GIFT_CHANGE_STATE"};

    explicit RedeemSigns(ActivityModel& model) : model_(model) {}

    void setMiscSignInfo(const msg::misc::SignActivities& reply);
    void getMiscOnlineAward(const MiscClaim& claim);
    /// The ticker's step.
    void updateMiscTime();

    const std::vector<SignActivity>& getMiscSignInfo() const { return activities_; }
    std::optional<SignActivity> getMiscSignInfoByType(int type) const;
    /// Pushes nothing while there is no activity.
    void checkMiscRedPoint() const;

private:
    /// True when the day that was counting down has become claimable.
    bool countDown(SignActivity& activity);

    ActivityModel& model_;
    std::vector<SignActivity> activities_;
};

}  // namespace reef
