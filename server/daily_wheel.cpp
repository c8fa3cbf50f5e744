#include <map>

#include "app/error_code.h"
#include "app/protocol/disk.h"
#include "server/calendar.h"
#include "server/kept_map.h"
#include "server/wallet.h"

namespace reef::server {
namespace {

/// Draws and pays one prize of the daily wheel for each role and day.
class DailyWheel : public Feature {
public:
    explicit DailyWheel(LocalServer& server) : Feature(server) {
        keep("dailyWheel", lastSpin_);
        on(M_Disk.roll, &DailyWheel::roll);
    }

private:
    Reply<msg::disk::Roll> roll(Role& role) {
        const std::int64_t today = midnight(clock());
        if (std::exchange(lastSpin_[role.id], today) == today) return DiskError::canRoll;
        const Json& prize = random().pick(table("disk").rows());
        feature<Wallet>().grant(role, Json().push(prize["award"]));
        return msg::disk::Roll{prize["id"].asInt()};
    }

    /// The midnight of the day on which each role last spun.
    KeptMap<RoleId, std::int64_t> lastSpin_;
};

const FeatureRegistration<DailyWheel> registration;

}  // namespace
}  // namespace reef::server
