#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace reef {

class TcpSocket;

inline constexpr int HTTP_OK = 200;
inline constexpr int HTTP_PARTIAL_CONTENT = 206;
/// Also what the client reports for any reply that it could not get whole.
inline constexpr int HTTP_NOT_FOUND = 404;
/// What the client reports for a silent or stalled server.
inline constexpr int HTTP_REQUEST_TIMEOUT_STATUS_CODE = 408;

inline constexpr double DEFAULT_TIMEOUT_LEN = 20;

/// Values by name. The names of a reply's headers are in lower case; those of a request may be in any.
using HttpHeaders = std::map<std::string, std::string>;

struct HttpRequest {
    /// Plain "http" only.
    std::string url;
    std::string method = "GET";
    HttpHeaders headers;
    /// Gives the request body piece by piece, then nothing. It is sent chunked unless there is a "content-length".
    std::function<std::optional<std::string>()> source;
    /// Takes the reply body piece by piece and, if all of it came, nothing. False fails the request.
    std::function<bool(std::optional<std::string_view> piece)> sink;
    /// The seconds that may pass without a piece of body.
    double timeout = DEFAULT_TIMEOUT_LEN;
    bool redirect = true;
    /// Makes the connection, if that is not to be a plain one to the URL's host and port.
    std::function<std::unique_ptr<TcpSocket>(const std::string& host, std::uint16_t port)> create;
    /// Is shown the head of the final reply before the sink gets any of its body.
    std::function<void(int status, const HttpHeaders&)> onHeaders;
    std::function<void(int status)> callback;
};

}  // namespace reef
