#pragma once

#include <vector>

#include "app/models/invite/invite_records.h"
#include "app/models/model_base.h"
#include "utils/json.h"

namespace reef {

/// Keeps the last reply of each invitation call, and hands it to the invitation window.
class InviteModel : public ModelBase {
public:
    /// Best first.
    static constexpr Event<std::vector<InviteRank>> EVENT_RANK_INFO{"EVENT_RANK_INFO"};
    static constexpr Event<InviteOrders> EVENT_ORDER_INFO{"EVENT_ORDER_INFO"};
    static constexpr Event<InviteText> EVENT_COPY_INFO{"EVENT_COPY_INFO"};
    /// The player has named an inviter and got the gift.
    static constexpr Event<Json> EVENT_INVITE_AWARD{"EVENT_INVITE_AWARD"};
    /// An earning has been claimed: it carries the earning's id, as claims may overtake one another.
    static constexpr Event<std::string> EVENT_INVITE_GIFT{"EVENT_INVITE_GIFT"};

    void setRankInfo(const Json& data) { store(ranking_, data, EVENT_RANK_INFO); }
    void setOrderInfo(const Json& data) { store(orders_, data, EVENT_ORDER_INFO); }
    void setCopyInfo(const Json& data) { store(text_, data, EVENT_COPY_INFO); }
    void setInviteAward(const Json& data) { store(award_, data, EVENT_INVITE_AWARD); }
    void setInviteGift(const std::string& orderId, const Json& data) {
        gift_ = data;
        dispatchEvent(EVENT_INVITE_GIFT, orderId);
    }

    void setInviteStatus(const Json& data) { hasInvite_ = data["hasInvite"] == Json(true); }
    /// Whether somebody has invited this player already.
    bool getInviteStatus() const { return hasInvite_; }

private:
    template <class Record>
    void store(Record& record, const Json& data, Event<Record> event) {
        record = data.as<Record>();
        dispatchEvent(event, record);
    }

    std::vector<InviteRank> ranking_;
    InviteOrders orders_;
    InviteText text_;
    Json award_;
    Json gift_;
    bool hasInvite_ = false;
};

}  // namespace reef
