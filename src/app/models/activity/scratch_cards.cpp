/*
 * Maintains a board of cards and award slots beside the server's record. New information rebuilds
 * the board; a later success changes a card or a slot on it and appends the same entry to the
 * record. These paths end in `announceBoard`, which tells listeners first and then pushes the red
 * point.
 */
#include "app/models/activity/scratch_cards.h"

#include <algorithm>

#include "app/controllers/role_ctrl.h"
#include "app/models/activity/activity_tables.h"
#include "app/models/numbered.h"
#include "app/utils/table.h"
#include "app/views/view_manager.h"
#include "engine/base/numbers.h"

namespace reef {

using msg::coupon::Card;
using msg::coupon::Slot;

// Gives the places their numbers at once, so the board is well formed even before a record comes.
ScratchCards::ScratchCards(EventDispatcher& events) : events_(events) {
    clearBoard();
}

void ScratchCards::clearBoard() {
    // Places are numbered from 1, and cards and slots share the same count. Everything but the
    // number returns to its default.
    for (int number = 1; number <= COUPON_CARDS; ++number) {
        *numbered(cards_, number) = {.pos = number};
        *numbered(slots_, number) = {.index = number};
    }
}

void ScratchCards::setCouponInfo(const CouponInfo& info) {
    record_ = info;
    // Must precede the copying: a place that the new lists do not name would otherwise keep its
    // old card or state. Entries whose number fits no place are skipped.
    clearBoard();
    for (const Card& card : info.cards) {
        if (Card* place = numbered(cards_, card.pos)) *place = card;
    }
    for (const Slot& slot : info.awardStates) {
        if (Slot* place = numbered(slots_, slot.index)) *place = slot;
    }
    announceBoard();
}

void ScratchCards::openCouponCardSuc(int index, int type) {
    Card* card = numbered(cards_, index);
    if (!record_ || card == nullptr) return;
    card->type = type;
    record_->leftTimes = saturatingSubtract(record_->leftTimes, 1);
    record_->cards.push_back(*card);
    // Runs after the card has its type, so that the new card is counted. A row with `type` 2 and
    // `num` 3 is reached when the third card of type 2 is opened. The test for `NONE` keeps a
    // claimed slot from becoming claimable again.
    for (Slot& slot : slots_) {
        const CouponAwardRow& row = _CONFIG<CouponAwardRow>().at(slot.index);
        const bool isReached = std::ranges::count(cards_, row.type, &Card::type) == row.num;
        if (isReached && slot.state == CouponSlotState::NONE) slot.state = CouponSlotState::CLAIMABLE;
    }
    announceBoard();
}

void ScratchCards::getCouponAwardSuc(int index) {
    Slot* slot = numbered(slots_, index);
    // Without a record or a matching slot nothing is booked, shown or announced, and no gun is
    // added.
    if (!record_ || slot == nullptr) return;
    slot->state = CouponSlotState::CLAIMED;
    record_->awardStates.push_back(*slot);
    const CouponAwardRow& row = _CONFIG<CouponAwardRow>().at(index);
    if (row.award.gunId != 0) modelOf<RoleCtrl>().addGun(row.award.gunId);
    viewManager->showAwards({.awards = {{.icon = row.icon, .name = row.content}}});
    announceBoard();
}

// Passes the list on to listeners without keeping it.
void ScratchCards::getCouponPrizesSuc(const std::vector<msg::common::PrizeRecord>& items) {
    events_.dispatchEvent(EVENT_GET_COUPON_PRIZE, items);
}

bool ScratchCards::checkCouponStatus() const {
    if (!record_) return false;
    // Either reason is enough: with no cards left to open, one claimable slot still keeps the red
    // point lit.
    return record_->leftTimes > 0 || std::ranges::count(slots_, CouponSlotState::CLAIMABLE, &Slot::state) > 0;
}

void ScratchCards::checkCouponRedPoint() const {
    modelOf<RoleCtrl>().pushRedPoint({"Coupon", checkCouponStatus()});
}

void ScratchCards::announceBoard() {
    events_.dispatchEvent(EVENT_GET_COUPON_INFO);
    checkCouponRedPoint();
}

}  // namespace reef
