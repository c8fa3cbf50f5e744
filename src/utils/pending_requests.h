#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string_view>

#include "utils/protocol/system_error.h"

namespace reef {

/// A decoded answer: its final error code, and the call that hands it to the one who asked.
struct Answer {
    ErrorCode errorCode;
    std::function<void()> deliver;
};

/// A request that was sent with a callback and has not been answered.
struct PendingRequest {
    using Decoder = std::function<Answer(ErrorCode, std::string_view body)>;

    std::uint16_t messageId = 0;
    std::uint16_t requestId = 0;
    Decoder decode;
    double sentAt = 0;
    bool showedOverlay = false;
    bool expires = true;
};

/// Numbers the requests of one connection and keeps those that wait for an answer, in sending order.
class PendingRequests {
public:
    /// 1 to 32767, then 1 again.
    std::uint16_t nextRequestId();

    void add(PendingRequest request) { waiting_.push_back(std::move(request)); }
    bool hasMessage(std::uint16_t messageId) const;

    /// The oldest request with that id.
    std::optional<PendingRequest> take(std::uint16_t requestId);
    /// The oldest request that expires, if it was sent before that time.
    std::optional<PendingRequest> takeSentBefore(double time);

private:
    std::deque<PendingRequest> waiting_;
    std::uint16_t lastRequestId_ = 0;
};

}  // namespace reef
