#pragma once

#include "app/models/activity/activity_const.h"
#include "app/models/activity/activity_windows.h"
#include "app/models/activity/charge_offers.h"
#include "app/models/activity/daily_tasks.h"
#include "app/models/activity/legacy_sign.h"
#include "app/models/activity/morrow_gift.h"
#include "app/models/activity/online_award.h"
#include "app/models/activity/qb_sign.h"
#include "app/models/activity/recharge_wheel.h"
#include "app/models/activity/red_packets.h"
#include "app/models/activity/redeem_signs.h"
#include "app/models/activity/scratch_cards.h"
#include "app/models/activity/sign_wheel.h"
#include "app/models/activity/treasure_bowl.h"
#include "app/models/award_item.h"
#include "app/models/model_base.h"
#include "engine/time/scope.h"

namespace reef {

/// A dot of the activity centre: that of the top tab `type`, or that of the row `activityId`. The other one is 0.
struct CentreRedPoint {
    int type = 0;
    int activityId = 0;
    bool status = false;

    bool operator==(const CentreRedPoint&) const = default;
};

/// The player's state in all activities. Each activity is a class of its own, whose operations and events are offered
/// here under one roof. What they share is the model's own: the one-second ticker, and the red points that sum them up.
class ActivityModel : public ModelBase,
                      public ActivityWindows,
                      public ChargeOffers,
                      public RechargeWheel,
                      public RedPackets,
                      public OnlineAward,
                      public DailyTasks,
                      public TreasureBowl,
                      public ScratchCards,
                      public MorrowGift,
                      public LegacySign,
                      public SignWheel,
                      public QbSign,
                      public RedeemSigns {
public:
    static constexpr Event<CentreRedPoint> EVENT_UPDATE_RED_POINT{"EVENT_UPDATE_RED_POINT"};
    /// The server's date has changed.
    static constexpr Event<> EVENT_NEW_DAY{"EVENT_NEW_DAY"};

    /// Copies the server's clock and the switches from the login, and starts the ticker.
    ActivityModel();
    /// Stops the ticker.
    void reset() { ticker_.dropCallbacks(); }

    /// Pushes "Activity", which is lit while anything in the welfare tab waits for the player, and gives its state.
    bool checkRedPoint();
    /// The same state, as the welfare tab's dot.
    void checkTypeRedPoint();
    /// Announces one row's dot, then the welfare tab's, then "Activity".
    void checkRowRedPoint(int activityId, bool status);
    void checkBindRedPoint();

    static const AwardItem& getBindPhoneAward();

private:
    void handleUpdate();
    bool isWelfareWaiting() const;

    int dayOfMonth_;
    Scope ticker_;
};

}  // namespace reef
