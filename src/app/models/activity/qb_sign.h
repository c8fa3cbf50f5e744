#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/event_dispatcher.h"
#include "msg/sign.h"

namespace reef {

class ActivityModel;

/// The seven days of awards that a coupon starts. A day cools down until a server time; only the first cooling day's
/// time is watched, and all cooling days open with it.
class QbSign {
public:
    using QbDay = msg::sign::QbDay;

    /// `getQb` is set after the claim of `day`; otherwise the countdown has ticked.
    struct QbAward {
        bool getQb = false;
        int day = 0;
    };

    static constexpr Event<> EVENT_GET_QB_SIGN_INFO{"EVENT_GET_QB_SIGN_INFO"};
    static constexpr Event<QbAward> EVENT_QB_AWARD{"EVENT_QB_AWARD"};

    explicit QbSign(ActivityModel& model) : model_(model) {}

    void setQbSignInfo(const msg::sign::Info& info);
    void getQbAward(int day);
    /// The ticker's step.
    void updateQbTime();
    /// Makes every cooling day claimable.
    void updateQbStatus();

    const std::vector<QbDay>& getQbSignInfo() const { return days_; }
    int getCodeType() const { return codeType_; }
    /// The server has answered, and knows of no code redeemed yet.
    bool isQbSignShow() const { return shown_; }
    bool canQbShow() const { return !days_.empty(); }
    bool isQbCanGet() const;
    bool isQbCountdown() const;
    int getQbFinishDay() const;
    /// When the first cooling day opens; -1 when none cools or that one has no time.
    std::int64_t getQbCurTimes() const;
    /// The seconds that were left until then at the last tick.
    std::int64_t getQbCountdown() const { return countdown_; }

    void checkQbSignRedPoint();
    void updateQbRedPoint() { checkQbSignRedPoint(); }

private:
    int countDays(int status) const;

    ActivityModel& model_;
    std::vector<QbDay> days_;
    int codeType_ = 0;
    bool shown_ = false;
    std::int64_t countdown_ = 0;
};

}  // namespace reef
