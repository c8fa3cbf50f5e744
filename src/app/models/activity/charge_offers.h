#pragma once

#include <optional>

#include "engine/base/event_dispatcher.h"
#include "msg/activity.h"

namespace reef {

/// What the player's payments have settled: the two first charges, and the cards of the daily and the cumulative
/// recharge.
class ChargeOffers {
public:
    using RechargeInfo = msg::activity::RechargeInfo;

    static constexpr Event<> EVENT_UPDATE_FIRST_ICON{"EVENT_UPDATE_FIRST_ICON"};
    static constexpr Event<> EVENT_UPDATE_SMALL_CHARGE{"EVENT_UPDATE_SMALL_CHARGE"};
    static constexpr Event<RechargeInfo> EVENE_DAY_RECHARGE_INFO{"EVENE_DAY_RECHARGE_INFO"};
    static constexpr Event<RechargeInfo> EVENE_ROUND_RECHARGE_INFO{"EVENE_ROUND_RECHARGE_INFO"};
    /// Both carry the id of the claimed card.
    static constexpr Event<int> EVENE_DAY_RECHARGE_AWARD{"EVENE_DAY_RECHARGE_AWARD"};
    static constexpr Event<int> EVENE_ROUND_RECHARGE_AWARD{"EVENE_ROUND_RECHARGE_AWARD"};

    explicit ChargeOffers(EventDispatcher& events) : events_(events) {}

    /// True once the charge has been made; false too until the server has told.
    bool isFirstCharge() const { return firstCharge_; }
    bool isSmallFirstCharge() const { return smallCharge_; }
    void setFirstCharge(bool made);
    void setSmallCharge(bool made);

    const std::optional<RechargeInfo>& getDailyRechargeInfo() const { return daily_; }
    const std::optional<RechargeInfo>& getRoundRechargeInfo() const { return round_; }
    void setDailyRechargeInfo(const RechargeInfo& info);
    void setRoundRechargeInfo(const RechargeInfo& info);
    /// Both ignore a card that the record lacks.
    void setDailyRechargeAward(int cardId);
    void setRoundRechargeAward(int cardId);

private:
    void markClaimed(std::optional<RechargeInfo>& record, int cardId, Event<int> event);

    EventDispatcher& events_;
    bool firstCharge_ = false;
    bool smallCharge_ = false;
    std::optional<RechargeInfo> daily_;
    std::optional<RechargeInfo> round_;
};

}  // namespace reef
