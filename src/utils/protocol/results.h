#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "utils/protocol/system_error.h"

namespace reef {

/// The answer to a request. `data` is empty (all defaults, or 0) when no body came or it could not be decoded;
/// in the second case the code is `SystemError::serialize`.
template <class Data>
struct RequestResult {
    ErrorCode errorCode = SystemError::success;
    Data data{};

    bool ok() const { return errorCode == SystemError::success; }
};

template <class Data>
using ReplyCallback = std::function<void(const RequestResult<Data>&)>;

struct RequestOptions {
    /// Whether the request-wait overlay is shown until the answer comes.
    bool showView = true;
    /// Whether the request is left out, callback and all, while another of its kind is pending.
    bool merge = false;
    /// Whether it fails with `SystemError::timeout` once it is older than the session's expiry interval. A question
    /// that the server may rightly hold back for long does not.
    bool expires = true;
};

/// A push as its listeners get it.
template <class Data>
struct PushEvent {
    /// The message's full name in upper case, such as "MAIL.HANDLERECVMAIL". Valid during the call.
    std::string_view name;
    /// Absent when no body came or it could not be decoded.
    std::optional<Data> data;
};

/// A push that has arrived but is not decoded yet. One that was frozen can be kept and delivered later.
struct ReceivedPush {
    std::string fullname;
    std::string body;
};

}  // namespace reef
