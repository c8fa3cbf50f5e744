/*
 * Builds the complete bytes of a request: its first line, the headers, an empty line and the body.
 * Default headers are entered first and the caller's laid over them. The source is drained here,
 * so the whole body is in memory before anything is sent.
 */
#include "utils/http/http_request_writer.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/base/strings.h"

namespace reef {
namespace {

constexpr const char* USER_AGENT = "Reefshot/1.0";

// Names that are not in the list go out in lower case, which HTTP treats as equal.
std::string_view canonicalName(std::string_view lowerCaseName) {
    static constexpr std::array<std::string_view, 11> NAMES{
        "Accept", "Authorization", "Connection", "Content-Length",    "Content-Type", "Cookie",
        "Host",   "Range",         "TE",         "Transfer-Encoding", "User-Agent"};
    const auto found = std::ranges::find(NAMES, lowerCaseName, [](std::string_view name) { return toLower(name); });
    return found == NAMES.end() ? lowerCaseName : *found;
}

bool hasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != text.npos;
}

std::string writeBody(const HttpRequest& request, bool chunked) {
    std::string body;
    while (const auto piece = request.source()) {
        if (piece->empty()) continue;  // An empty chunk would end the body.
        // The size is in hexadecimal: a piece of 26 bytes is preceded by "1A".
        body += chunked ? fmt::format("{:X}\r\n{}\r\n", piece->size(), *piece) : *piece;
    }
    return chunked ? body + "0\r\n\r\n" : body;
}

}  // namespace

std::optional<std::string> writeHttpRequest(const HttpRequest& request, const Url& url) {
    HttpHeaders headers{
        {"user-agent", USER_AGENT}, {"host", url.hostText()}, {"connection", "close, TE"}, {"te", "trailers"}};
    // Lower case lets a caller's "Host" replace the default instead of being sent beside it.
    for (const auto& [name, value] : request.headers) headers[toLower(name)] = value;
    const bool chunked = request.source && !headers.contains("content-length");
    if (chunked) headers["transfer-encoding"] = "chunked";

    if (hasLineBreak(request.method)) return std::nullopt;
    std::string text = fmt::format("{} {} HTTP/1.1\r\n", request.method, url.target());
    for (const auto& [name, value] : headers) {
        // A line break would let a value begin another header or end the head early. The source
        // has not been touched yet when this refuses.
        if (hasLineBreak(name) || hasLineBreak(value)) return std::nullopt;
        text += fmt::format("{}: {}\r\n", canonicalName(name), value);
    }
    text += "\r\n";
    if (request.source) text += writeBody(request, chunked);
    return text;
}

}  // namespace reef
