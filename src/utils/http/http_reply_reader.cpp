/*
 * Parses a reply as a state machine. feed() passes the bytes to the reading method for the current
 * stage, which removes what it used from the front of the view, until the bytes run out or there
 * is a result. Lines gather in line_, and the methods named after... what was just read return the
 * next stage. Head and body go to the receiver during feed(), and its answers can end the reply
 * early. finish() settles what the closing of the connection means at that stage.
 */
#include "utils/http/http_reply_reader.h"

#include <algorithm>
#include <charconv>

#include "engine/base/strings.h"

namespace reef {
namespace {

constexpr std::string_view PROTOCOL = "HTTP/";
// Bounds the bytes read as lines since the last piece of body, so interim replies and chunk sizes
// count as well as headers.
constexpr std::size_t MAX_HEAD_SIZE = 64 * 1024;
constexpr std::size_t STATUS_DIGITS = 3;
constexpr int HTTP_CONTINUE = 100;
constexpr int HTTP_NO_CONTENT = 204;
constexpr int HTTP_NOT_MODIFIED = 304;
constexpr int DECIMAL = 10;
constexpr int HEX = 16;

// The whole text has to be a number: an empty text, "12a", "-1" and a value beyond 64 bits give
// nothing.
std::optional<std::uint64_t> toUnsigned(std::string_view text, int base) {
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// May give fewer bytes than asked for, since substr stops at the end of the view.
std::string_view take(std::string_view& bytes, std::uint64_t count) {
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(taken.size());
    return taken;
}

}  // namespace

void HttpReplyReader::feed(std::string_view bytes) {
    // Ends because each pass takes at least one byte: the counted stages are entered only with
    // remaining_ above 0. Bytes after the result are ignored.
    while (!bytes.empty() && !result()) {
        switch (stage_) {
            case Stage::Start: readStart(bytes); break;
            case Stage::BodyUntilClose: deliver(take(bytes, bytes.size())); break;
            case Stage::SizedBody:
            case Stage::ChunkData: readCounted(bytes); break;
            default: readLine(bytes);
        }
    }
}

void HttpReplyReader::finish() {
    // Closed within the first five bytes: a reply of just "Hi" is delivered as a body with status
    // 200, while an empty reply fails.
    if (stage_ == Stage::Start && !line_.empty()) {
        stage_ = Stage::BodyUntilClose;
        deliver(line_);
    }
    // Closing is the proper end only for a body without a stated length. The test of result()
    // keeps a failure that deliver() has just set.
    if (!result()) stage_ = stage_ == Stage::BodyUntilClose ? Stage::Complete : Stage::Failed;
}

std::optional<int> HttpReplyReader::result() const {
    if (stage_ == Stage::Complete) return status_;
    if (stage_ == Stage::Failed) return HTTP_NOT_FOUND;
    return std::nullopt;
}

void HttpReplyReader::readStart(std::string_view& bytes) {
    line_ += take(bytes, PROTOCOL.size() - line_.size());
    if (line_.size() < PROTOCOL.size()) return;
    // On a match line_ is kept, and readLine() appends the rest of the status line to it.
    // Otherwise there is no head: these bytes open the body, and status_ stays 200.
    stage_ = line_ == PROTOCOL ? Stage::StatusLine : Stage::BodyUntilClose;
    if (stage_ == Stage::BodyUntilClose) deliver(line_);
}

void HttpReplyReader::readCounted(std::string_view& bytes) {
    const std::string_view piece = take(bytes, remaining_);
    remaining_ -= piece.size();
    // Set before delivering, because a refusing receiver makes deliver() set Failed, which this
    // line would overwrite.
    if (remaining_ == 0) stage_ = stage_ == Stage::ChunkData ? Stage::ChunkEnd : Stage::Complete;
    deliver(piece);
}

void HttpReplyReader::readLine(std::string_view& bytes) {
    const std::size_t end = bytes.find('\n');
    const std::string_view part = take(bytes, end == bytes.npos ? bytes.size() : end + 1);
    bytesSinceBody_ += part.size();
    // Tested before line_ grows, so a line without an end cannot fill the memory.
    if (bytesSinceBody_ > MAX_HEAD_SIZE) {
        stage_ = Stage::Failed;
        return;
    }
    line_ += part;
    if (!line_.ends_with('\n')) return;
    // Looks at the gathered line rather than the new part, as "\r" and "\n" may arrive in separate
    // feeds.
    line_.resize(line_.size() - (line_.ends_with("\r\n") ? 2 : 1));
    stage_ = afterLine(line_);
    line_.clear();
}

void HttpReplyReader::deliver(std::string_view piece) {
    // Starts the count afresh, so a long body of many chunks does not run into the limit for
    // heads.
    bytesSinceBody_ = 0;
    if (!receiver_.body(piece)) stage_ = Stage::Failed;
}

HttpReplyReader::Stage HttpReplyReader::afterLine(std::string_view line) {
    switch (stage_) {
        case Stage::StatusLine: return afterStatusLine(line);
        case Stage::Headers: return line.empty() ? afterHead() : afterHeaderLine(line);
        case Stage::ChunkSize: return afterChunkSize(line);
        // This is ChunkEnd, where the line break that closes a chunk's data reads as an empty
        // line.
        default: return line.empty() ? Stage::ChunkSize : Stage::Failed;
    }
}

HttpReplyReader::Stage HttpReplyReader::afterStatusLine(std::string_view line) {
    const std::size_t space = line.find(' ');
    // readStart() checks the protocol for the first line only; the status line that follows an
    // interim reply is checked here.
    if (!line.starts_with(PROTOCOL) || space == line.npos) return Stage::Failed;
    const std::string_view rest = line.substr(space + 1);
    const std::string_view digits = rest.substr(0, rest.find(' '));
    const auto code = toUnsigned(digits, DECIMAL);
    // "HTTP/1.1 200 OK" gives the digits "200". A genuine 404 may fail like a malformed line,
    // since result() reports 404 for both.
    if (!code || digits.size() != STATUS_DIGITS || *code == HTTP_NOT_FOUND) return Stage::Failed;
    status_ = static_cast<int>(*code);
    headers_.clear();
    lastHeader_.clear();
    return Stage::Headers;
}

HttpReplyReader::Stage HttpReplyReader::afterHeaderLine(std::string_view line) {
    // A line that begins with a blank continues the header before it: "A: one" and then " two"
    // give "one two".
    if (line.front() == ' ' || line.front() == '\t') {
        if (lastHeader_.empty()) return Stage::Failed;
        headers_[lastHeader_].append(" ").append(trim(line));
        return Stage::Headers;
    }
    const std::size_t colon = line.find(':');
    if (colon == line.npos) return Stage::Failed;
    lastHeader_ = toLower(line.substr(0, colon));
    // A repeated header is joined to the first: "A: x" and "A: y" give "x, y".
    const auto [header, isFirst] = headers_.try_emplace(lastHeader_);
    header->second.append(isFirst ? "" : ", ").append(trim(line.substr(colon + 1)));
    return Stage::Headers;
}

HttpReplyReader::Stage HttpReplyReader::afterHead() {
    // An interim reply: the real status line comes next, and the receiver is not told of this one.
    if (status_ == HTTP_CONTINUE) return Stage::StatusLine;
    const bool wanted = receiver_.head(status_, headers_);
    if (!wanted || status_ < HTTP_OK || status_ == HTTP_NO_CONTENT || status_ == HTTP_NOT_MODIFIED) {
        return Stage::Complete;
    }
    const auto coding = headers_.find("transfer-encoding");
    // Looked at before the length, because chunked data carries its own sizes and a length beside
    // it does not count.
    if (coding != headers_.end() && coding->second != "identity") return Stage::ChunkSize;

    // A missing header becomes an empty text here, which is no number, so the body runs until the
    // connection closes.
    const auto length = toUnsigned(headers_["content-length"], DECIMAL);
    if (!length) return Stage::BodyUntilClose;
    remaining_ = *length;
    return remaining_ == 0 ? Stage::Complete : Stage::SizedBody;
}

HttpReplyReader::Stage HttpReplyReader::afterChunkSize(std::string_view line) {
    // Drops any extension: "1A;x=y" is a chunk of 26 bytes.
    const auto size = toUnsigned(trim(line.substr(0, line.find(';'))), HEX);
    if (!size) return Stage::Failed;
    remaining_ = *size;
    // Only trailers follow the last chunk. Nobody reads them and the connection is not used again.
    return remaining_ == 0 ? Stage::Complete : Stage::ChunkData;
}

}  // namespace reef
