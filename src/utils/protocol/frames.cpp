/*
 * Builds and parses the length-prefixed frames that carry requests, responses and pushes. The
 * three frame builders share one routine that writes the header fields in order and then the body.
 * In the other direction, FrameReader collects stream chunks and yields an id with its payload,
 * which readRequest or readResponse then splits into header and body.
 */
#include "utils/protocol/frames.h"

#include "utils/protocol/big_endian.h"

namespace reef {
namespace {

/// The width of every header field: length, message id, request id and error code.
constexpr std::size_t FIELD_SIZE = 2;

// The length leaves out its own two bytes. A request with a 10-byte body has length 2 * 2 + 10 =
// 14 and takes 16 bytes in all, and the longest body that a request can carry is 65535 - 4 = 65531
// bytes.
std::optional<std::string> frameOf(std::initializer_list<std::uint16_t> fields, std::string_view body) {
    const std::size_t length = fields.size() * FIELD_SIZE + body.size();
    if (length > maxMsgSize) return std::nullopt;
    std::string frame;
    appendBigEndian(frame, length, FIELD_SIZE);
    for (const std::uint16_t field : fields) appendBigEndian(frame, field, FIELD_SIZE);
    return frame.append(body);
}

// Advances the caller's view past the field, so successive calls read successive fields. The view
// must hold at least FIELD_SIZE bytes, since remove_prefix beyond the end is undefined.
std::uint16_t takeField(std::string_view& bytes) {
    const auto field = static_cast<std::uint16_t>(readBigEndian(bytes.substr(0, FIELD_SIZE)));
    bytes.remove_prefix(FIELD_SIZE);
    return field;
}

}  // namespace

std::optional<std::string> requestFrame(std::uint16_t id, const RequestPayload& request) {
    return frameOf({id, request.requestId}, request.body);
}

std::optional<std::string> responseFrame(std::uint16_t id, const ResponsePayload& response) {
    return frameOf({id, response.requestId, static_cast<std::uint16_t>(response.errorCode)}, response.body);
}

std::optional<std::string> pushFrame(std::uint16_t id, std::string_view body) {
    return frameOf({id}, body);
}

std::optional<RequestPayload> readRequest(std::string_view payload) {
    if (payload.size() < FIELD_SIZE) return std::nullopt;
    const std::uint16_t requestId = takeField(payload);
    return RequestPayload{requestId, payload};
}

std::optional<ResponsePayload> readResponse(std::string_view payload) {
    if (payload.size() < 2 * FIELD_SIZE) return std::nullopt;
    const std::uint16_t requestId = takeField(payload);
    const ErrorCode errorCode{takeField(payload)};
    return ResponsePayload{requestId, errorCode, payload};
}

void FrameReader::append(std::string_view chunk) {
    // Frames already handed out are erased here, once per chunk, so that next only has to move an
    // offset instead of shifting the buffer for each frame.
    buffer_.erase(0, consumed_);
    consumed_ = 0;
    buffer_.append(chunk);
}

std::optional<Frame> FrameReader::next() {
    while (buffer_.size() - consumed_ >= FIELD_SIZE) {
        std::string_view rest = std::string_view(buffer_).substr(consumed_);
        const std::size_t length = takeField(rest);
        // consumed_ has not moved yet, so an incomplete frame is read again from its length field
        // once more bytes have arrived.
        if (rest.size() < length) break;
        // Stepping over the frame before judging its length keeps the loop advancing: a frame of
        // length 1 is skipped as 3 bytes.
        consumed_ += FIELD_SIZE + length;
        if (length < FIELD_SIZE) {
            ++dropped_;
            continue;
        }
        rest = rest.substr(0, length);
        const std::uint16_t id = takeField(rest);
        // The payload is copied because the next append changes the buffer that rest points into.
        return Frame{id, std::string(rest)};
    }
    return std::nullopt;
}

}  // namespace reef
