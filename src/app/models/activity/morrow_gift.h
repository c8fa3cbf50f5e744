#pragma once

#include <optional>

#include "engine/base/event_dispatcher.h"
#include "msg/morrow_gift.h"

namespace reef {

/// The gift for coming back on the next day.
class MorrowGift {
public:
    using MorrowGiftInfo = msg::morrow_gift::Info;

    static constexpr Event<MorrowGiftInfo> EVENT_MORROWGIFT{"EVENT_MORROWGIFT"};

    explicit MorrowGift(EventDispatcher& events) : events_(events) {}

    void setMorrowGiftInfo(const MorrowGiftInfo& info) {
        record_ = info;
        events_.dispatchEvent(EVENT_MORROWGIFT, info);
    }
    const std::optional<MorrowGiftInfo>& getMorrowGiftInfo() const { return record_; }
    /// The series has a gift still to come, whether or not its time has.
    bool isMorrowGiftPending() const { return record_ && record_->day < record_->lastDay; }

private:
    EventDispatcher& events_;
    std::optional<MorrowGiftInfo> record_;
};

}  // namespace reef
