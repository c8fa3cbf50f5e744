#pragma once

#include <optional>

#include "engine/base/event_dispatcher.h"
#include "msg/sign_disk.h"

namespace reef {

class ActivityModel;

/// The wheel with one draw a day, and its boxes for the number of days drawn. A success is announced even where there
/// is no record to bring up to date, since the page waits for it.
class SignWheel {
public:
    static constexpr Event<> EVENT_GET_SIGN_DISK_INFO{"EVENT_GET_SIGN_DISK_INFO"};
    /// The cell that was won, as the server named it.
    static constexpr Event<int> EVENT_SIGN_DISK_SUC{"EVENT_SIGN_DISK_SUC"};
    /// The box that was claimed.
    static constexpr Event<int> EVENT_GET_SIGN_AWARD_SUC{"EVENT_GET_SIGN_AWARD_SUC"};

    explicit SignWheel(ActivityModel& model) : model_(model) {}

    void setSignDiskInfo(const msg::sign_disk::Info& info);
    void signDraw(int cellId);
    void getTotalSignAward(int boxId);

    const std::optional<msg::sign_disk::Info>& getSignDiskInfo() const { return record_; }
    /// The activity is open, and today's draw or a box waits.
    bool checkSignDiskState() const;
    void checkSignDiskRedPoint();

private:
    ActivityModel& model_;
    std::optional<msg::sign_disk::Info> record_;
};

}  // namespace reef
