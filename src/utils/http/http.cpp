/*
 * Keeps the pending exchanges by handle and steps them from a frame callback, which runs only
 * while there are any: request() registers it when the map was empty, and forget() ends it when
 * the map becomes so. get() and post() go through collect(), which gathers the body for the
 * handler. Sinks and callbacks run inside pump() and may cancel requests or destroy the transport,
 * so pump() looks again after each step.
 */
#include "utils/http/http.h"

#include <utility>

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/time/scheduler.h"
#include "utils/http/http_exchange.h"

namespace reef {
namespace {

// The map tells upper from lower case, so a caller's "Content-Type" would otherwise stay beside
// the new "content-type".
void replaceHeader(HttpHeaders& headers, const std::string& name, std::string value) {
    std::erase_if(headers, [&](const auto& header) { return equalsIgnoringCase(header.first, name); });
    headers.emplace(name, std::move(value));
}

}  // namespace

HttpHandle Http::request(HttpRequest request) {
    auto exchange = std::make_shared<HttpExchange>(std::move(request));
    if (pending_.empty()) scheduler().everyFrame([this](float elapsed) { pump(elapsed); }, pump_.watch());
    // Counts from 1, as 0 is NONE.
    const HttpHandle handle{++requestsMade_};
    pending_.emplace(handle, std::move(exchange));
    return handle;
}

void Http::cancel(HttpHandle handle) {
    const auto found = pending_.find(handle);
    if (found == pending_.end()) return;
    // Needed when the sink itself cancels: pump()'s copy keeps the exchange alive, and its step is
    // still running.
    found->second->cancel();
    forget(handle);
}

HttpHandle Http::get(std::string url, Handler handler, HttpHeaders headers, double timeout) {
    return collect({.url = std::move(url), .headers = std::move(headers), .timeout = timeout}, std::move(handler));
}

HttpHandle Http::post(std::string url, std::string body, Handler handler, HttpHeaders headers, double timeout,
                      bool isJson) {
    // With a length given, the writer sends the body as it is instead of chunked.
    replaceHeader(headers, "content-length", std::to_string(body.size()));
    replaceHeader(headers, "content-type", isJson ? "application/json" : "application/x-www-form-urlencoded");
    auto source = [unsent = std::optional(std::move(body))]() mutable { return std::exchange(unsent, std::nullopt); };
    return collect({.url = std::move(url),
                    .method = "POST",
                    .headers = std::move(headers),
                    .source = std::move(source),
                    .timeout = timeout},
                   std::move(handler));
}

HttpHandle Http::collect(HttpRequest request, Handler handler) {
    const auto body = std::make_shared<std::string>();
    request.sink = [body](std::optional<std::string_view> piece) {
        if (piece) body->append(*piece);
        return true;
    };
    // After a failure the handler gets whatever part of the body had arrived.
    if (handler) request.callback = [body, handler = std::move(handler)](int status) { handler(status, *body); };
    return this->request(std::move(request));
}

void Http::pump(double elapsed) {
    // Lives on the stack, so it can still be asked once a callback has destroyed this object.
    // isPending() therefore tests it before touching pending_.
    const Lifetime::Watch self = lifetime_.watch();
    const auto isPending = [&](HttpHandle handle) { return !self.expired() && pending_.contains(handle); };
    // A copy, since sinks and callbacks may start and cancel requests.
    for (const auto& [handle, exchange] : std::map(pending_)) {
        if (!isPending(handle)) continue;
        const auto status = exchange->step(elapsed);
        if (!status || !isPending(handle)) continue;
        // Forgotten before the callback, which may destroy the transport. The copied map still
        // holds the exchange, and with it the callback being run.
        forget(handle);
        if (const auto& callback = exchange->request().callback) guarded([&] { callback(*status); });
    }
}

void Http::forget(HttpHandle handle) {
    // Released last: its callback may hold the only reference to something that cancels requests as it goes.
    const auto request = pending_.extract(handle);
    if (pending_.empty()) pump_.end();
}

}  // namespace reef
