#pragma once

#include <optional>
#include <utility>

#include "utils/protocol/body.h"
#include "utils/protocol/system_error.h"

namespace reef::server {

/// What a handler answers: `return body;`, `return MailError::invalidMail;`, `return {};` for success without a body,
/// or `return {code, body};` for an error that carries one.
template <class Data = NoBody>
struct Reply {
    Reply() = default;
    Reply(Data body) : data(std::move(body)) {}
    Reply(ErrorCode code) : errorCode(code) {}
    Reply(ErrorCode code, Data body) : errorCode(code), data(std::move(body)) {}

    ErrorCode errorCode = SystemError::success;
    std::optional<Data> data;
};

}  // namespace reef::server
