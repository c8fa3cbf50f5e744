#pragma once

#include "app/models/model_base.h"
#include "msg/seven_day.h"

namespace reef {

struct AwardItem;

/// The client's copy of the seven-day calendar, each day of which has an award for logging in and one for paying. Its
/// red point "Seven" is lit while any is claimable.
class SevenDayModel : public ModelBase {
public:
    using Info = msg::seven_day::Info;
    using Day = msg::seven_day::Day;

    struct LoginAwardState {
        static constexpr int GET = 1, GOT = 2;
    };
    struct ChargeAwardState {
        static constexpr int CAN_NOT = 1, GET = 2, GOT = 3, TIME_OUT = 4;
    };
    static constexpr int DAYS = 7;

    static constexpr Event<> EVENT_GET_INFO{"EVENT_GET_INFO"};
    static constexpr Event<> EVENT_GET_AWARD_SUC{"EVENT_GET_AWARD_SUC"};
    /// Whether all seven days are done.
    static constexpr Event<bool> EVENT_HIDE_ICON{"EVENT_HIDE_ICON"};

    void setInfo(Info info);
    const Info& getInfo() const { return info_; }
    int getLeftSec() const { return info_.leftSec; }
    /// Today's number; 0 before the first reply.
    int getCurDay() const { return static_cast<int>(info_.list.size()); }
    /// Null for a day that has not begun.
    const Day* getDayInfo(int day) const;

    /// Adds a payment, in yuan, to today's.
    void checkRechargeAward(int increment);
    /// Lets today's charge award expire, unless it has been claimed.
    void setRechargeAwardTimeOut();
    void getLoginAwardSuc(int day);
    void getChargeAwardSuc(int day);

    bool isGotAllAwards() const;
    void checkRedPoint() const;
    void checkIcon();

private:
    void celebrate(const AwardItem* award);

    Info info_;
};

}  // namespace reef
