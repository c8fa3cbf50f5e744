#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/event_dispatcher.h"
#include "msg/treasure_bowl.h"

namespace reef {

/// The bowl that pays gold for each join that payments have earned, and a gun with the very last. Its red point
/// "Treasure" is lit while a join is left.
class TreasureBowl {
public:
    using BowlInfo = msg::treasure_bowl::Info;

    static constexpr Event<BowlInfo> EVENT_GET_BOWL_INFO{"EVENT_GET_BOWL_INFO"};

    explicit TreasureBowl(EventDispatcher& events) : events_(events) {}

    void setBowlInfo(const BowlInfo& info);
    /// Books and shows a successful join; it is ignored without a record.
    void joinBowlSuc(std::int64_t gold);

    bool checkBowlStatus() const { return record_ && record_->leftTimes > 0; }
    void checkBowlRedPoint() const;

private:
    EventDispatcher& events_;
    std::optional<BowlInfo> record_;
};

}  // namespace reef
