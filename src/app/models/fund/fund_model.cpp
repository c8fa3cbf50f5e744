/*
 * Holds the delivery address and the unseen results, and derives the red point from the latter.
 * setFundRecords replaces both unseen lists at once, the clear methods drop one of them, and
 * checkRedPoint publishes what remains. Replacing or clearing does not publish by itself;
 * checkNewFundRecord does both steps in order.
 */
#include "app/models/fund/fund_model.h"

#include <algorithm>
#include <cmath>

#include "app/controllers/role_ctrl.h"
#include "engine/base/strings.h"

namespace reef {
namespace {

using Entries = std::optional<FundUnreadRecord::Entries>;

bool hasAny(const Entries& entries) {
    return entries && !entries->empty();
}

// Both the round and the prize must match: an entry for round 5 of prize 2 says nothing about
// round 5 of prize 3. An absent list matches nothing.
bool lists(const Entries& entries, const FundJoinRecord& record) {
    return entries && std::ranges::any_of(*entries, [&](const auto& entry) {
               return entry.round == record.round && entry.prizeId == record.itemId;
           });
}

}  // namespace

void FundModel::setAddressInfo(const DeliveryAddress& address) {
    address_ = address;
    dispatchEvent(EVENT_ADDRESS_DATA, address);
}

bool FundModel::checkAddress() const {
    // Text that does not parse counts as 0 and is refused, as are "000", infinity and anything
    // that rounds to 0.
    const double phone = parseNumber<double>(address_.phoneNum).value_or(0);
    return std::isfinite(phone) && std::round(phone) != 0 && !address_.address.empty();
}

void FundModel::setFundRecords(const std::optional<msg::fund::UnreadRecord>& body) {
    // Reset first, so that an absent body leaves no results from an earlier answer behind.
    unread_.reset();
    if (body) unread_ = {body->recordInfoList, body->luckyRecordInfoList};
}

void FundModel::checkNewFundRecord(const std::optional<msg::fund::UnreadRecord>& body) {
    setFundRecords(body);
    checkRedPoint();
}

// Looks at the given body, not at the stored results, and announces only the first lucky entry
// even if there are several.
void FundModel::checkIsOpenAward(const std::optional<msg::fund::UnreadRecord>& body) {
    if (body && !body->luckyRecordInfoList.empty()) dispatchEvent(EVENT_OPEN_AWARD, body->luckyRecordInfoList.front());
}

void FundModel::clearFinishRecords() {
    // Makes the list absent rather than empty. The red point stays as it was until checkRedPoint
    // runs again.
    if (unread_) unread_->recordInfoList.reset();
}

void FundModel::clearRoleLuckyRecords() {
    if (unread_) unread_->luckyRecordInfoList.reset();
}

bool FundModel::checkFinishItemNew(const FundJoinRecord& record, const std::optional<FundUnreadRecord>& unread) {
    return unread && lists(unread->recordInfoList, record);
}

bool FundModel::checkRoleLuckyRecords(const FundJoinRecord& record, const std::optional<FundUnreadRecord>& unread) {
    return unread && lists(unread->luckyRecordInfoList, record);
}

bool FundModel::checkRedPoint() {
    // An absent list and an empty one both count as nothing unseen.
    const bool lit = unread_ && (hasAny(unread_->recordInfoList) || hasAny(unread_->luckyRecordInfoList));
    modelOf<RoleCtrl>().pushRedPoint({"Fund", lit});
    // Sent whether lit or not, so that listeners also learn when the last unseen result is gone.
    dispatchEvent(EVENT_UPDATE_REDPOINT, unread_);
    return lit;
}

}  // namespace reef
