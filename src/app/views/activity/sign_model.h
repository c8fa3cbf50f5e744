#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "app/models/activity/redeem_signs.h"
#include "app/views/view_base.h"
#include "engine/time/scheduler.h"
#include "msg/misc.h"

namespace reef {

class ActivityCtrl;
class ActivityModel;
class Widget;

/// One run of daily awards of a redeemed code: seven cells, claimed one at a time or all at once, 1.5 s apart. It
/// works on its own copy of the run, which only the model's events change.
class SignModel : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "sign_model_1";

    explicit SignModel(int type);

private:
    void onCreate() override;

    Widget& cell(int day);
    /// A reward without a catalogue row shows no picture, and the server's words for it.
    static void fillAward(Widget& cell, const msg::misc::SignAward& award);
    /// A day that the run lacks counts as claimed.
    int statusOf(int day) const;
    void drawDay(int day);

    void onStateChange(const RedeemSigns::MiscDayState& change);
    void onTimeChange(const RedeemSigns::MiscCountdown& countdown);
    void onClaimed(const RedeemSigns::MiscClaim& claim);
    void claimAll();

    const std::shared_ptr<ActivityCtrl> ctrl_;
    ActivityModel& activities_;
    int type_;
    std::map<int, msg::misc::SignDay> days_;
    /// The claim steps of a claim-all run still to come, by day. They die with the tab.
    std::map<int, TimerHandle> pending_;
};

}  // namespace reef
