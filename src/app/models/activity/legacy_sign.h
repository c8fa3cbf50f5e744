#pragma once

#include <optional>

#include "engine/base/event_dispatcher.h"
#include "msg/sign.h"

namespace reef {

class ActivityModel;

/// The older seven-day sign: an award a day, and boxes for the number of days signed this week. The server has paid a
/// claim that succeeded, so its award is shown even where the record cannot be brought up to date.
class LegacySign {
public:
    static constexpr Event<> EVENT_GET_SIGN_INFO{"EVENT_GET_SIGN_INFO"};

    explicit LegacySign(ActivityModel& model) : model_(model) {}

    void setSignInfo(const msg::sign::Info& info);
    void getSignDayAwardSuc(int index);
    void getSignWeekAwardSuc(int index);

    const std::optional<msg::sign::Info>& getSignInfo() const { return record_; }
    /// Today is still to be signed, or a box to be claimed.
    bool checkSignState() const;
    void checkSignRedPoint();

private:
    ActivityModel& model_;
    std::optional<msg::sign::Info> record_;
};

}  // namespace reef
