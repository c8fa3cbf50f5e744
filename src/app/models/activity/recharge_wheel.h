#pragma once

#include <optional>

#include "engine/base/event_dispatcher.h"
#include "msg/activity.h"

namespace reef {

/// The wheel whose rolls are earned by paying. Its red point "Chongzhi" is lit while a roll is left.
class RechargeWheel {
public:
    using RollInfo = msg::activity::RollInfo;

    static constexpr Event<RollInfo> EVENT_GET_ROLL_INFO{"EVENT_GET_ROLL_INFO"};
    /// The row of `recharge_disk_config` that was won.
    static constexpr Event<int> EVENT_ROLL_DISK_SUCCESS{"EVENT_ROLL_DISK_SUCCESS"};

    explicit RechargeWheel(EventDispatcher& events) : events_(events) {}

    void setRollInfo(const RollInfo& info);
    /// Books a successful roll. It is ignored without a record, and for a prize that the table lacks.
    void setRollData(int prizeId);

    const std::optional<RollInfo>& getRollInfo() const { return record_; }
    int getRollTimes() const { return record_ ? record_->rollNum : 0; }
    bool hasRollTimes() const { return getRollTimes() > 0; }
    void checkDiskRedPoint() const;

private:
    void useRollTimes();
    void addRollGetId(int prizeId);

    EventDispatcher& events_;
    std::optional<RollInfo> record_;
};

}  // namespace reef
