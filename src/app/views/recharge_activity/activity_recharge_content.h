#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/controllers/activity_ctrl.h"
#include "app/models/activity/activity_tables.h"
#include "app/views/view_base.h"

namespace reef {

/// The page of one recharge activity: its time left, what it is about, what has been paid, and one card for each
/// reward step, which leads to the shop until reached and then claims. After the end the cards only say so.
class ActivityRechargeContent : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "recharge_activity_content";

    ActivityRechargeContent() : ViewBase(LAYOUT_NAME) {}

    /// Fills the page for a row of `recharge_activity`, and asks for its state.
    void initContent(const RechargeActivityRow& row);

private:
    void onCreate() override;

    void tick();
    void showInfo(const msg::activity::RechargeInfo& info);
    void showClaimed(int cardId);
    void act(int cardId);
    bool isDaily() const;

    const std::shared_ptr<ActivityCtrl> ctrl_ = controller<ActivityCtrl>();
    const RechargeActivityRow* row_ = nullptr;
    std::vector<RechargeRewardRow> rewards_;
    /// Whole seconds.
    std::int64_t timeLeft_ = 0;
};

}  // namespace reef
