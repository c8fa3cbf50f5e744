/*
 * Carries one request from connecting to a final status. The constructor sends the request, and
 * each step() then feeds received bytes to the reply reader, follows a redirect if one came, and
 * checks the time-outs. The reader calls takeHead() and takeBody() while it is being fed. Once
 * status_ is set, step() transfers nothing more and releases the socket.
 */
#include "utils/http/http_exchange.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

#include "engine/base/log.h"
#include "utils/http/http_request_writer.h"

namespace reef {
namespace {

constexpr std::uint16_t DEFAULT_PORT = 80;
/// The seconds that connecting may take, and that a reply may stall once it has begun.
constexpr double MAX_TIMEOUT = 15;
constexpr int MAX_REDIRECTS = 5;
constexpr std::array REDIRECT_STATUSES{301, 302, 303, 307};

}  // namespace

HttpExchange::HttpExchange(HttpRequest request) : request_(std::move(request)) {
    // A failure here becomes a status for the first step() to return, so the caller hears of it
    // through the callback like any other.
    try {
        connect(Url::parse(request_.url));
    } catch (const std::exception& error) {
        abandon(error.what());
    }
}

std::optional<int> HttpExchange::step(double elapsed) {
    // Advanced before the transfer, so that bytes arriving in this step set the clocks back before
    // they are judged.
    sinceBody_ += elapsed;
    sinceProgress_ += elapsed;
    // Also catches what the request's sink or onHeaders throws, which comes up through the reader.
    try {
        if (!status_) transfer();
    } catch (const std::exception& error) {
        abandon(error.what());
    }
    // Judged after the transfer: if a frame took 30 seconds but the reply is now whole, its own
    // status counts.
    if (!status_) checkTimeouts();
    if (status_) socket_.reset();
    return status_;
}

void HttpExchange::connect(const std::optional<Url>& url) {
    // Redirects pass through here too, so one that leads to "https" ends the request with 404.
    if (!url || url->scheme != "http") return abandon("its address is no http URL with a host");
    url_ = *url;
    const auto bytes = writeHttpRequest(request_, url_);
    if (!bytes) return abandon("a header holds a line break");

    reader_.emplace(HttpReplyReader::Receiver{
        .head = [this](int status, const HttpHeaders& headers) { return takeHead(status, headers); },
        .body = [this](std::string_view piece) { return takeBody(piece); }});
    const std::uint16_t port = url_.port.value_or(DEFAULT_PORT);
    socket_ = request_.create ? request_.create(url_.host, port) : std::make_unique<TcpSocket>(url_.host, port);
    socket_->send(*bytes);
    // sinceBody_ runs on, so the request's own timeout spans the whole chain of redirects until a
    // body begins.
    sinceProgress_ = 0;
}

void HttpExchange::transfer() {
    receive();
    const auto status = reader_->result();
    // The socket's state matters only while the reply is unfinished; a connection that breaks
    // after the last byte does no harm.
    if (!status) {
        if (socket_->state() == TcpSocket::State::Failed) abandon("no connection");
        if (socket_->state() == TcpSocket::State::Broken) abandon("the connection broke");
    } else if (!redirectLocation_.empty()) {
        ++redirects_;
        // Reconnecting replaces the reader, so it has to wait until feed() has returned;
        // takeHead() merely notes the address.
        connect(url_.resolve(std::exchange(redirectLocation_, {})));
    } else {
        // The closing empty piece goes to the sink only after a complete reply, and the sink can
        // still turn the result into 404 by refusing it.
        status_ = reader_->isComplete() && takeBody(std::nullopt) ? *status : HTTP_NOT_FOUND;
    }
}

void HttpExchange::receive() {
    socket_->poll();
    for (int reads = 0; reads < TcpSocket::MAX_READS_PER_FRAME && !reader_->result(); ++reads) {
        const std::string bytes = socket_->receive();
        if (bytes.empty()) break;
        sinceProgress_ = 0;
        reader_->feed(bytes);
    }
    if (socket_->state() == TcpSocket::State::Ended) reader_->finish();
}

void HttpExchange::checkTimeouts() {
    const bool stalled = sinceProgress_ > MAX_TIMEOUT;
    // With a timeout of 60, more than 15 seconds without bytes give 408 in the body but 404 while
    // connecting or in the headers. A connected server that has not finished its status line has
    // the full 60.
    if (sinceBody_ >= request_.timeout || (stalled && reader_->isInBody())) {
        status_ = HTTP_REQUEST_TIMEOUT_STATUS_CODE;
    } else if (stalled && socket_->state() == TcpSocket::State::Connecting) {
        abandon("no connection in time");
    } else if (stalled && reader_->isInHeaders()) {
        abandon("the reply's headers stalled");
    }
}

bool HttpExchange::takeHead(int status, const HttpHeaders& headers) {
    const auto location = headers.find("location");
    if (location != headers.end() && !location->second.empty() && mayRedirect(status)) {
        redirectLocation_ = location->second;
        request_.method = "GET";
        return false;
    }
    if (request_.onHeaders) request_.onHeaders(status, headers);
    // The reply to HEAD may state a length although no body follows, and waiting for one would end
    // in a time-out.
    return request_.method != "HEAD";
}

bool HttpExchange::takeBody(std::optional<std::string_view> piece) {
    sinceBody_ = 0;
    return !cancelled_ && request_.sink(piece);
}

bool HttpExchange::mayRedirect(int status) const {
    // A request with a source stays put because the writer has already drained it. After five
    // redirects, a sixth redirect reply is passed on as the final one.
    return request_.redirect && redirects_ < MAX_REDIRECTS && !request_.source &&
           (request_.method == "GET" || request_.method == "HEAD") &&
           std::ranges::find(REDIRECT_STATUSES, status) != REDIRECT_STATUSES.end();
}

void HttpExchange::abandon(std::string_view reason) {
    // The query may hold a sign or a token, so it stays out of the log.
    logInfo("HTTP request for {}{} failed: {}", url_.host, url_.path, reason);
    status_ = HTTP_NOT_FOUND;
}

}  // namespace reef
