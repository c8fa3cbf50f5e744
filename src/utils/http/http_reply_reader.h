#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "utils/http/http_request.h"

namespace reef {

/// Reads one HTTP/1.1 reply from bytes that may be split anywhere. It knows nothing of sockets or time, and holds no
/// more than one bounded head in memory whatever the peer sends.
class HttpReplyReader {
public:
    struct Receiver {
        /// Returns whether the body is wanted. Not called for a 404, nor for a reply without a status line.
        std::function<bool(int status, const HttpHeaders&)> head;
        /// Returns false to fail the reply.
        std::function<bool(std::string_view piece)> body;
    };

    explicit HttpReplyReader(Receiver receiver) : receiver_(std::move(receiver)) {}

    void feed(std::string_view bytes);
    /// The server has closed the connection in good order.
    void finish();

    /// Once the reply is over: its status, which is 404 for a malformed or cut one.
    std::optional<int> result() const;
    bool isComplete() const { return stage_ == Stage::Complete; }
    bool isInHeaders() const { return stage_ == Stage::Headers; }
    bool isInBody() const { return stage_ >= Stage::SizedBody && stage_ <= Stage::ChunkEnd; }

private:
    enum class Stage {
        Start,
        StatusLine,
        Headers,
        SizedBody,
        BodyUntilClose,
        ChunkSize,
        ChunkData,
        ChunkEnd,
        Complete,
        Failed,
    };

    void readStart(std::string_view& bytes);
    void readCounted(std::string_view& bytes);
    void readLine(std::string_view& bytes);
    void deliver(std::string_view piece);
    Stage afterLine(std::string_view line);
    Stage afterStatusLine(std::string_view line);
    Stage afterHeaderLine(std::string_view line);
    Stage afterHead();
    Stage afterChunkSize(std::string_view line);

    Receiver receiver_;
    Stage stage_ = Stage::Start;
    std::string line_;
    std::size_t bytesSinceBody_ = 0;
    int status_ = HTTP_OK;
    HttpHeaders headers_;
    std::string lastHeader_;
    std::uint64_t remaining_ = 0;
};

}  // namespace reef
