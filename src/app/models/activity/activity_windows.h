#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "msg/activity.h"

namespace reef {

class LoginModel;

/// The server's window of one activity, and how it stood at the last tick.
struct ActivityTimeInfo : msg::activity::Window {
    /// The times admit the present moment, whatever `status` says.
    bool isOpen = false;
    /// Seconds until `eTime`; negative once that has passed.
    double leftTime = 0;
};

/// Knows by the server's clock which activities are open, and words their dates and countdowns. Nothing is announced
/// when a window opens or closes: screens ask when they draw.
class ActivityWindows {
public:
    struct Cycle {
        double beginTime = 0;
        double endTime = 0;
    };

    explicit ActivityWindows(const LoginModel& login);

    void setActivityTimeInfo(const msg::activity::Windows& windows);
    /// Ignores an activity that the list lacks.
    void updateActivityTimeInfo(const msg::activity::Window& window);
    void updateActvityTime();

    /// The first row with that id, good until the next list arrives; null when there is none.
    const ActivityTimeInfo* getTimeInfoById(int activityId) const;
    bool isOpen(int activityId) const;
    bool check(int activityId) const { return isOpen(activityId); }
    /// Whether the boss event's daily hours are running, by the device's own clock.
    bool checkBossActivity() const;
    /// The current cycle of a row of `recharge_activity`. In the pause between two, it is the one that has ended.
    static Cycle getRechargeTime(int rowId);

    static std::string formatYNTime(std::int64_t sTime, std::int64_t eTime);
    /// Days, hours and minutes where there are any, and always the seconds. A negative time reads as zero.
    static std::string formatCNLeftTime(double seconds);
    /// Fills "{date}", or else "{leftTime}", from an activity's window: with nothing where that has no such bound.
    std::string replaceContentTime(std::string_view content, int activityId) const;

    /// The server's time by the offset that the login had measured when this was built.
    std::int64_t serverSeconds() const;

protected:
    int serverDayOfMonth() const;

private:
    double serverNow() const;

    std::vector<ActivityTimeInfo> windows_;
    double diffTimeToServer_;
    std::int64_t subTime_;
    bool prizesOff_;
};

}  // namespace reef
