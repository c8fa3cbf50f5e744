#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/event_dispatcher.h"
#include "msg/coupon.h"

namespace reef {

/// A board of covered cards, and the award slots that collecting cards of a type fills. Its red point "Coupon" is lit
/// while a card may be opened or an award claimed. A position or a slot that the board lacks is ignored.
class ScratchCards {
public:
    static constexpr int COUPON_CARDS = 12;
    using CouponInfo = msg::coupon::Info;
    using CouponCards = std::array<msg::coupon::Card, COUPON_CARDS>;
    using CouponAwards = std::array<msg::coupon::Slot, COUPON_CARDS>;

    struct CouponSlotState {
        static constexpr int NONE = 0, CLAIMABLE = 1, CLAIMED = 2;
    };

    static constexpr Event<> EVENT_GET_COUPON_INFO{"EVENT_GET_COUPON_INFO"};
    static constexpr Event<std::vector<msg::common::PrizeRecord>> EVENT_GET_COUPON_PRIZE{"EVENT_GET_COUPON_PRIZE"};

    explicit ScratchCards(EventDispatcher& events);

    void setCouponInfo(const CouponInfo& info);
    /// Both are ignored without a record.
    void openCouponCardSuc(int index, int type);
    void getCouponAwardSuc(int index);
    void getCouponPrizesSuc(const std::vector<msg::common::PrizeRecord>& items);

    const std::optional<CouponInfo>& getCouponInfo() const { return record_; }
    const CouponCards& getCouponCards() const { return cards_; }
    const CouponAwards& getCouponAwards() const { return slots_; }
    bool checkCouponStatus() const;
    void checkCouponRedPoint() const;

private:
    void clearBoard();
    void announceBoard();

    EventDispatcher& events_;
    std::optional<CouponInfo> record_;
    CouponCards cards_;
    CouponAwards slots_;
};

}  // namespace reef
