#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/lifetime.h"
#include "utils/http/http_request.h"

namespace reef {

class HttpExchange;

enum class HttpHandle : std::uint64_t { NONE };

/// The client's HTTP transport: any number of requests, each on a connection of its own, stepped once a frame.
/// Every request that is not cancelled calls back exactly once, and never from inside the call that made it.
/// Destroying the transport cancels them all.
class Http {
public:
    using Handler = std::function<void(int status, const std::string& body)>;

    HttpHandle request(HttpRequest request);
    /// Closes the connection; neither sink nor callback hears any more. Ignores a handle that is not pending.
    void cancel(HttpHandle handle);

    /// These two collect the reply's body in memory.
    HttpHandle get(std::string url, Handler handler, HttpHeaders headers = {}, double timeout = DEFAULT_TIMEOUT_LEN);
    HttpHandle post(std::string url, std::string body, Handler handler, HttpHeaders headers = {},
                    double timeout = DEFAULT_TIMEOUT_LEN, bool isJson = false);

    bool isIdle() const { return pending_.empty(); }

private:
    HttpHandle collect(HttpRequest request, Handler handler);
    void pump(double elapsed);
    void forget(HttpHandle handle);

    std::map<HttpHandle, std::shared_ptr<HttpExchange>> pending_;
    std::uint64_t requestsMade_ = 0;
    Lifetime pump_;
    Lifetime lifetime_;
};

}  // namespace reef
