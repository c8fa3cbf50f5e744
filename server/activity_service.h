#pragma once

#include <cstdint>
#include <map>

#include "app/protocol/activity.h"
#include "server/feature.h"
#include "server/kept_map.h"

namespace reef::server {

/// Tells when each activity runs, and pays the daily share. Left alone, every activity is on: the limited ones for a
/// fortnight from the day on which a client asks.
class ActivityService : public Feature {
public:
    using Window = msg::activity::Window;

    explicit ActivityService(LocalServer& server);

    /// Replaces an activity's window, and tells everybody who is online.
    void setWindow(const Window& window);
    /// Whether the activity's window is open now.
    bool isOpen(int activityId) const;

private:
    msg::activity::Windows windows() const;
    msg::activity::ShareAward payShare(Role& role);

    KeptMap<int, Window> setWindows_;
    /// The midnight of the day on which each role last shared.
    KeptMap<RoleId, std::int64_t> lastShares_;
};

}  // namespace reef::server
