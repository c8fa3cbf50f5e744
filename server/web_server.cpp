#include "server/web_server.h"

#include <utility>

#include "engine/base/error.h"
#include "engine/system/crypto.h"
#include "engine/time/scheduler.h"
#include "server/net/network.h"
#include "server/saved_state.h"
#include "server/server_options.h"

namespace reef::server {
namespace {

namespace ApiError = LoginConst::ErrorCode;

constexpr const char* API_PATH = "/api.php";

/// What tests call a request: its method when it is an API call, else its path.
std::string nameOf(const HttpRequest& request) {
    return request.path == API_PATH ? request.text("method") : request.path;
}

}  // namespace

ApiReply ApiReply::error(int code, Json data) {
    ApiReply reply(std::move(data));
    reply.errorCode = code;
    return reply;
}

HttpResponse ApiReply::response() const {
    Json body = Json::object({{"errorCode", errorCode}});
    if (!data.isNull()) body.set("data", data);
    return {.body = body.dump(), .headers = {{"Content-Type", "application/json"}}};
}

WebServer::WebServer(Network& network, Scheduler& timers, SavedState& state, const ServerOptions& options,
                     std::uint16_t preferredPort)
    : timers_(timers),
      state_(state),
      apiKey_(options.apiKey),
      recording_(options.recordRequests),
      tracing_(options.trace) {
    route(API_PATH, [this](const HttpRequest& request) { return runMethod(request).response(); });
    port_ = network.listen(
        options.webPort != 0 ? options.webPort : preferredPort, [this](const auto& socket) { accept(socket); },
        options.webPort == 0);
}

std::string WebServer::url() const {
    return fmt::format("http://127.0.0.1:{}/", port_);
}

bool WebServer::hasValidSign(const HttpRequest& request) const {
    return request.text("sign") == md5(request.text("pid") + request.text("method") + apiKey_);
}

std::vector<HttpRequest> WebServer::received(std::string_view methodOrPath) const {
    std::vector<HttpRequest> requests;
    for (const HttpRequest& request : received_) {
        if (nameOf(request) == methodOrPath) requests.push_back(request);
    }
    return requests;
}

/// A request on its way in.
struct WebServer::Incoming {
    HttpRequestReader reader;
    bool heardAny = false;
    bool isWhole = false;
    TimerHandle idleCheck = TimerHandle::NONE;
};

void WebServer::accept(const std::shared_ptr<Socket>& socket) {
    const auto incoming = std::make_shared<Incoming>();
    auto onData = [this, socket, incoming](std::string_view chunk) {
        if (incoming->isWhole) return;  // One request for each connection.
        // The whole request has its time from its first byte on: later ones, however few, do not extend it.
        if (!std::exchange(incoming->heardAny, true)) closeWhenIdle(socket, incoming);
        switch (incoming->reader.append(chunk)) {
            case HttpRequestReader::Progress::Incomplete: return;
            case HttpRequestReader::Progress::Complete: answer(socket, incoming->reader.request()); break;
            case HttpRequestReader::Progress::Malformed:
                socket->send(HttpResponse{HTTP_BAD_REQUEST}.head());
                socket->close();
                break;
        }
        incoming->isWhole = true;
        timers_.cancel(incoming->idleCheck);
    };
    socket->start({std::move(onData)});
    closeWhenIdle(socket, incoming);
}

void WebServer::closeWhenIdle(const std::weak_ptr<Socket>& socket, const std::shared_ptr<Incoming>& incoming) {
    timers_.cancel(incoming->idleCheck);
    incoming->idleCheck = timers_.after(IDLE_TIMEOUT, [socket, held = std::weak_ptr(incoming)] {
        const auto open = socket.lock();
        const auto waiting = held.lock();
        if (open && waiting && !waiting->isWhole) open->close();
    });
}

void WebServer::answer(const std::shared_ptr<Socket>& socket, const HttpRequest& request) {
    if (recording_) received_.push_back(request);
    if (tracing_) fmt::print(stderr, "web {}\n", nameOf(request));
    const ReplyRule rule = rules_.take(nameOf(request));
    // What the request changes is committed once its route has returned, and only then does its answer leave, after
    // what it pushed to the players. A method that answers later, once its workers are done, answers in the turn in
    // which their result comes back.
    const SavedState::Turn turn(state_);
    const bool runs = !rule.status && !rule.refusal;
    const auto send = [this, socket, api = request.path == API_PATH, rule, runs](HttpResponse response, bool failed) {
        state_.whenSaved([this, socket, api, rule, runs, failed, response = std::move(response)](bool saved) mutable {
            if (runs && !saved) response = failed ? unfinished(api) : unsaved(api);
            if (runs && rule.body && response.status >= HTTP_BAD_REQUEST) response.status = HTTP_OK;
            if (rule.body) response.body = *rule.body;
            if (rule.rewriting) response.body = (*rule.rewriting)(response.body);

            const bool closes = rule.ending != ReplyRule::Ending::StayOpen;
            std::string bytes = rule.bytesToSend(response.head() + response.body, response.body.size());
            rule.whenDue(timers_, [socket, closes, bytes = std::move(bytes)] {
                socket->send(bytes);
                if (closes) socket->close();
            });
        });
    };
    const LaterRoute* later = laterOf(request);
    if (later == nullptr || !runs) {
        bool failed = false;
        HttpResponse response = respond(request, rule, failed);
        return send(std::move(response), failed);
    }
    const auto answered = std::make_shared<bool>(false);
    const bool ran = guarded([&] {
        (*later)(request, [send, answered](HttpResponse response) {
            if (!std::exchange(*answered, true)) send(std::move(response), false);
        });
    });
    // A method that failed before it could answer is answered as any other that fails, and undone.
    if (!ran) state_.refuseTurn();
    if (!ran && !std::exchange(*answered, true)) send(HttpResponse{HTTP_SERVER_ERROR}, true);
}

void WebServer::onLater(const std::string& method, LaterMethod handler) {
    laterMethods_[method] = [handler = std::move(handler)](const HttpRequest& request, const Respond& respond) {
        handler(request, [respond](const ApiReply& reply) { respond(reply.response()); });
    };
}

const WebServer::LaterRoute* WebServer::laterOf(const HttpRequest& request) const {
    if (const auto route = laterRoutes_.find(request.path); route != laterRoutes_.end()) return &route->second;
    if (request.path != API_PATH || request.verb != "POST") return nullptr;
    const auto method = laterMethods_.find(request.text("method"));
    // The sign is worked out only for a method that answers later: any other has it checked where it is answered.
    if (method == laterMethods_.end() || !hasValidSign(request)) return nullptr;
    return &method->second;
}

HttpResponse WebServer::respond(const HttpRequest& request, const ReplyRule& rule, bool& failed) const {
    if (rule.status) return {*rule.status};
    if (rule.refusal) return ApiReply::error(*rule.refusal).response();
    HttpResponse response{HTTP_SERVER_ERROR};
    failed = !guarded([&] { response = runRoute(request); });
    // What it changed before it failed is undone with the turn.
    if (failed) state_.refuseTurn();
    return response;
}

HttpResponse WebServer::unfinished(bool api) const {
    if (api) return ApiReply::error(CANNOT_SAVE).response();
    return {.status = HTTP_SERVER_ERROR,
            .body = "This failed on the server, so nothing was done. Please try again later.\n",
            .headers = {{"Content-Type", "text/plain; charset=utf-8"}}};
}

HttpResponse WebServer::unsaved(bool api) const {
    if (api) return ApiReply::error(CANNOT_SAVE).response();
    // A page is read by a person, who is told that nothing happened and why.
    return {.status = HTTP_SERVER_ERROR,
            .body = fmt::format("This could not be saved, so nothing was done: {}. Please try again later.\n",
                                state_.lastProblem()),
            .headers = {{"Content-Type", "text/plain; charset=utf-8"}}};
}

HttpResponse WebServer::runRoute(const HttpRequest& request) const {
    // Backwards, so that the longest path that fits is met first.
    for (auto route = routes_.rbegin(); route != routes_.rend(); ++route) {
        const auto& [path, handler] = *route;
        if (path.ends_with('/') ? request.path.starts_with(path) : request.path == path) return handler(request);
    }
    return {HTTP_NOT_FOUND};
}

std::vector<std::string> WebServer::methods() const {
    std::vector<std::string> names;
    for (const auto& [name, handler] : methods_) names.push_back(name);
    for (const auto& [name, handler] : laterMethods_) names.push_back(name);
    std::ranges::sort(names);
    return names;
}

ApiReply WebServer::runMethod(const HttpRequest& request) const {
    if (request.verb != "POST") return ApiReply::error(ApiError::EC_HTTP_METHOD_ERROR);
    if (!hasValidSign(request)) return ApiReply::error(ApiError::EC_PARAM_INVILD);
    const auto method = methods_.find(request.text("method"));
    if (method == methods_.end()) return ApiReply::error(ApiError::EC_NOT_SUPPORT_API_METHOD);
    return method->second(request);
}

}  // namespace reef::server
