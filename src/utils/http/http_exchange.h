#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/net/tcp_socket.h"
#include "engine/system/url.h"
#include "utils/http/http_reply_reader.h"
#include "utils/http/http_request.h"

namespace reef {

/// One request on its way: its connection, the redirects that it follows and its time-outs. Whatever goes wrong, it
/// ends with a status, and its connection is closed by then.
class HttpExchange {
public:
    /// Starts connecting; nothing of the reply is read before the first step.
    explicit HttpExchange(HttpRequest request);
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;

    /// Does what can be done without waiting. Gives the status once the exchange is over.
    std::optional<int> step(double elapsed);

    /// Keeps the sink from hearing any more, even when called from the sink.
    void cancel() { cancelled_ = true; }

    const HttpRequest& request() const { return request_; }

private:
    void connect(const std::optional<Url>& url);
    void transfer();
    void receive();
    void checkTimeouts();
    bool takeHead(int status, const HttpHeaders& headers);
    bool takeBody(std::optional<std::string_view> piece);
    bool mayRedirect(int status) const;
    void abandon(std::string_view reason);

    HttpRequest request_;
    Url url_;
    std::unique_ptr<TcpSocket> socket_;
    std::optional<HttpReplyReader> reader_;
    std::string redirectLocation_;
    int redirects_ = 0;
    double sinceBody_ = 0;
    double sinceProgress_ = 0;
    bool cancelled_ = false;
    std::optional<int> status_;
};

}  // namespace reef
