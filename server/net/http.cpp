/*
 * Turns a connection's bytes into an `HttpRequest`, and an `HttpResponse` into the head that goes
 * before its body. Chunks go through `append` until it gives Complete, and only then does
 * `request` copy the parsed message out. Query and form fields end up in one map, which `text` and
 * `number` read.
 */
#include "server/net/http.h"

#include <fmt/core.h>

#include <utility>

#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/string_body.hpp>

#include "engine/base/strings.h"
#include "engine/system/url.h"

namespace reef::server {
namespace {

namespace http = boost::beast::http;

std::string valueIn(const Fields& fields, std::string_view name) {
    const auto found = fields.find(name);
    return found == fields.end() ? std::string() : found->second;
}

void addForm(Fields& fields, std::string_view form) {
    for (auto& [name, value] : decodeForm(form)) fields[name] = std::move(value);
}

}  // namespace

std::string HttpRequest::header(std::string_view lowerCaseName) const {
    return valueIn(headers, lowerCaseName);
}

std::string HttpRequest::text(std::string_view field) const {
    return valueIn(fields, field);
}

std::int64_t HttpRequest::number(std::string_view field) const {
    return parseNumber<std::int64_t>(text(field)).value_or(0);
}

std::string HttpResponse::head() const {
    const std::string reason(http::obsolete_reason(http::int_to_status(static_cast<unsigned>(status))));
    // The length is counted from `body` here, so the body must be final before the head is made.
    std::string text =
        fmt::format("HTTP/1.1 {} {}\r\nContent-Length: {}\r\nConnection: close\r\n", status, reason, body.size());
    for (const auto& [name, value] : headers) text += fmt::format("{}: {}\r\n", name, value);
    return text + "\r\n";
}

struct HttpRequestReader::Parser : http::request_parser<http::string_body> {};

HttpRequestReader::HttpRequestReader() : parser_(std::make_unique<Parser>()) {
    // Without this the parser stops after the headers, even when the body's bytes are already
    // there.
    parser_->eager(true);
}

HttpRequestReader::~HttpRequestReader() = default;

HttpRequestReader::Progress HttpRequestReader::append(std::string_view chunk) {
    unread_.append(chunk);
    while (!parser_->is_done() && !unread_.empty()) {
        boost::beast::error_code failure;
        // What the parser took is dropped before the error is looked at, so on need_more the rest
        // waits in `unread_` and the next chunk is joined to it.
        unread_.erase(0, parser_->put(boost::asio::buffer(unread_), failure));
        if (failure == http::error::need_more) break;
        if (failure) return Progress::Malformed;
    }
    return parser_->is_done() ? Progress::Complete : Progress::Incomplete;
}

HttpRequest HttpRequestReader::request() const {
    const auto& message = parser_->get();
    const std::string target(message.target());
    // Split before decoding, so an encoded "?" stays in the path: "/a%3Fb?x=1" gives the path
    // "/a?b" and the field x. Without a query, `substr` takes the whole target.
    const std::size_t query = target.find('?');
    HttpRequest request{.verb = std::string(message.method_string()),
                        .path = percentDecode(target.substr(0, query)),
                        .body = message.body()};
    for (const auto& header : message) {
        request.headers[toLower(std::string(header.name_string()))] = std::string(header.value());
    }
    if (query != std::string::npos) addForm(request.fields, target.substr(query + 1));
    // Only the start is compared, since a charset may follow. The body is added after the query,
    // so its value replaces a query field of the same name.
    if (request.header("content-type").starts_with("application/x-www-form-urlencoded")) {
        addForm(request.fields, request.body);
    }
    return request;
}

}  // namespace reef::server
