#pragma once

#include <memory>
#include <string_view>

#include "app/controllers/activity_ctrl.h"
#include "app/models/activity/activity_tables.h"
#include "app/views/view_base.h"

namespace reef {

/// The recharge wheel as a page of the activity centre: twelve cells in a ring, and a lamp that walks round them onto
/// the prize. It draws the stored wheel at once and asks for nothing. The centre lists no page of its kind, so it is
/// made only by whoever holds its `activity_config` row.
class ActivityRechargeDisk : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "activity_recharge_disk";
    static constexpr int CELLS = 12;

    explicit ActivityRechargeDisk(const ActivityRow& row) : ViewBase(LAYOUT_NAME), row_(row) {}

    /// Lights cell `index` alone.
    void light(int index);
    /// The cell that is lit, or 0.
    int litCell() const { return lit_; }

private:
    void onCreate() override;
    void onExit() override;

    void showInfo();
    void roll();
    void walk(int prize);
    void step(float seconds);
    void stopWalk();

    const ActivityRow& row_;
    const std::shared_ptr<ActivityCtrl> ctrl_ = controller<ActivityCtrl>();
    int lit_ = 0;
    /// While the lamp walks: the prize, and the seconds gone and to go.
    int prize_ = 0;
    float elapsed_ = 0;
    float total_ = 0;
    TimerHandle walking_ = TimerHandle::NONE;
};

}  // namespace reef
