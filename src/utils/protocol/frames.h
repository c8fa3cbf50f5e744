#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "utils/protocol/system_error.h"

namespace reef {

/// The most bytes that can follow a frame's length field.
inline constexpr std::size_t maxMsgSize = 65535;

/// A frame as it comes off the stream: its message id and all that follows it. A push's payload is its body.
struct Frame {
    std::uint16_t id = 0;
    std::string payload;
};

/// The payload of a request frame. The body is a view of the payload that it was read from.
struct RequestPayload {
    std::uint16_t requestId = 0;
    std::string_view body;
};

/// The payload of a response frame. The body is a view of the payload that it was read from.
struct ResponsePayload {
    std::uint16_t requestId = 0;
    ErrorCode errorCode = SystemError::success;
    std::string_view body;
};

/// The bytes of a whole frame, or nothing when the body is too long for one.
std::optional<std::string> requestFrame(std::uint16_t id, const RequestPayload& request);
std::optional<std::string> responseFrame(std::uint16_t id, const ResponsePayload& response);
std::optional<std::string> pushFrame(std::uint16_t id, std::string_view body);

/// Nothing when the payload is shorter than the header of its kind.
std::optional<RequestPayload> readRequest(std::string_view payload);
std::optional<ResponsePayload> readResponse(std::string_view payload);

/// Cuts a byte stream into frames, however it is chunked. A frame too short to hold a message id is dropped and
/// counted, and the frames after it are read as usual: the reader's owner says what it makes of them, once.
class FrameReader {
public:
    void append(std::string_view chunk);

    /// Takes the next frame whose last byte has arrived.
    std::optional<Frame> next();
    /// How many frames too short to hold a message id it has dropped so far.
    std::size_t dropped() const { return dropped_; }

private:
    std::string buffer_;
    std::size_t consumed_ = 0;
    std::size_t dropped_ = 0;
};

}  // namespace reef
