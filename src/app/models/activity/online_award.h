#pragma once

#include <map>
#include <optional>

#include "engine/base/event_dispatcher.h"
#include "msg/online_award.h"

namespace reef {

/// The server's record, whose seconds the client counts on, and the state of every step.
struct OnlineInfo : msg::online_award::Info {
    /// A `GotType` by row id of `online_award`.
    std::map<int, int> types;
};

/// The awards for time spent online. They are claimed in order: only the first one reached is claimable, and lights the
/// red point "Online".
class OnlineAward {
public:
    /// Every second, once there is a record.
    static constexpr Event<> EVENT_UPDATE_ONLINE_AWARD{"EVENT_UPDATE_ONLINE_AWARD"};

    explicit OnlineAward(EventDispatcher& events) : events_(events) {}

    void setOnlineInfo(const msg::online_award::Info& info);
    /// Counts one second.
    void updateOnlineAward();

    const std::optional<OnlineInfo>& getOnlineInfo() const { return record_; }
    /// Seconds until the next award; 0 while one is claimable, and when none is left.
    int getOnlineNextTime() const { return nextTime_; }
    bool checkOnlineAllGot() const;

private:
    void updateOnlineStatus();
    bool isClaimed(int stepId) const;

    EventDispatcher& events_;
    std::optional<OnlineInfo> record_;
    int nextTime_ = 0;
};

}  // namespace reef
