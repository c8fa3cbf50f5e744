#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace reef::server {

inline constexpr int HTTP_OK = 200;
inline constexpr int HTTP_PARTIAL_CONTENT = 206;
inline constexpr int HTTP_BAD_REQUEST = 400;
inline constexpr int HTTP_NOT_FOUND = 404;
inline constexpr int HTTP_RANGE_NOT_SATISFIABLE = 416;
inline constexpr int HTTP_SERVER_ERROR = 500;

using Fields = std::map<std::string, std::string, std::less<>>;

struct HttpRequest {
    /// "GET" or "POST".
    std::string verb;
    /// Decoded, and without the query.
    std::string path;
    /// Names are in lower case.
    Fields headers;
    /// The decoded fields of the query and of a form body.
    Fields fields;
    std::string body;

    /// Empty when there is no such header or field.
    std::string header(std::string_view lowerCaseName) const;
    std::string text(std::string_view field) const;
    /// 0 when the field is missing or no whole number.
    std::int64_t number(std::string_view field) const;
};

struct HttpResponse {
    int status = HTTP_OK;
    std::string body;
    Fields headers;

    /// The status line and headers, with the blank line that ends them.
    std::string head() const;
};

/// Reads one request from a connection's bytes, however they are chunked.
class HttpRequestReader {
public:
    enum class Progress { Incomplete, Complete, Malformed };

    HttpRequestReader();
    ~HttpRequestReader();

    Progress append(std::string_view chunk);
    /// Only once it is complete.
    HttpRequest request() const;

private:
    struct Parser;

    std::unique_ptr<Parser> parser_;
    std::string unread_;
};

}  // namespace reef::server
