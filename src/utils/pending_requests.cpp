/*
 * Hands out request ids and searches the waiting requests from the oldest on, removing a request
 * as it is taken.
 */
#include "utils/pending_requests.h"

#include <algorithm>

namespace reef {
namespace {

constexpr std::uint16_t MAX_REQUEST_ID = 32767;

}  // namespace

std::uint16_t PendingRequests::nextRequestId() {
    // From 0 this gives 1, and from 32767 it gives 1 again, so 0 is never handed out.
    lastRequestId_ = lastRequestId_ % MAX_REQUEST_ID + 1;
    return lastRequestId_;
}

bool PendingRequests::hasMessage(std::uint16_t messageId) const {
    return std::ranges::find(waiting_, messageId, &PendingRequest::messageId) != waiting_.end();
}

std::optional<PendingRequest> PendingRequests::take(std::uint16_t requestId) {
    const auto found = std::ranges::find(waiting_, requestId, &PendingRequest::requestId);
    if (found == waiting_.end()) return std::nullopt;
    PendingRequest request = std::move(*found);
    waiting_.erase(found);
    return request;
}

std::optional<PendingRequest> PendingRequests::takeSentBefore(double time) {
    const auto oldest = std::ranges::find(waiting_, true, &PendingRequest::expires);
    // Only the first expiring request is checked, as later ones were added after it. One sent
    // exactly at `time` stays.
    if (oldest == waiting_.end() || oldest->sentAt >= time) return std::nullopt;
    PendingRequest request = std::move(*oldest);
    waiting_.erase(oldest);
    return request;
}

}  // namespace reef
