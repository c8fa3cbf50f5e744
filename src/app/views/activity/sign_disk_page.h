#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/views/activity/activity_page.h"

namespace reef {

class ActivityCtrl;
class ActivityModel;
class BuriedCtrl;

/// The daily sign wheel: one draw a day lights its way round eight prizes and stops on the server's, and four boxes
/// pay for 3, 7, 12 and 21 days drawn. Two windows show it, each with a layout of its own and its own words for the
/// days under a box.
class SignDiskPage : public ActivityPage {
public:
    /// The unit after a box's days, such as " days".
    SignDiskPage(std::string_view layoutName, std::string dayUnit);

    void closeTheView() override;

private:
    void onCreate() override;
    void showRecord();
    void start();
    void spinTo(int cell);
    void light(int cell);
    void touchBox(int box);
    void onBoxClaimed(int box);
    void record(int step) const;

    std::string dayUnit_;
    std::shared_ptr<ActivityCtrl> ctrl_;
    ActivityModel& activities_;
    std::shared_ptr<BuriedCtrl> steps_;
    /// The cell whose highlight is shown; 0 for none.
    int lit_ = 0;
    TimerHandle spin_ = TimerHandle::NONE;
};

}  // namespace reef
