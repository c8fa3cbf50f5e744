#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/models/login/login_const.h"
#include "server/net/http.h"
#include "server/reply_rules.h"
#include "utils/json.h"

namespace reef::server {

class Network;
class SavedState;
class Socket;
struct ServerOptions;

/// What a web-API method answers: `return Json::object({...});`, or `return ApiReply::error(code);`.
struct ApiReply {
    ApiReply(Json result = {}) : data(std::move(result)) {}
    static ApiReply error(int code, Json data = {});

    /// As {"errorCode": ..., "data": ...}.
    HttpResponse response() const;

    int errorCode = 0;
    Json data;
};

/// The web port: the account and shop APIs, which share "/api.php", and whatever other paths the features serve.
/// An API call reaches its method only when it is a POST with a valid sign. No answer leaves before what changed on its
/// way is saved; where that cannot be, an API call is answered with `CANNOT_SAVE` and a path with a server error that
/// says why.
class WebServer {
public:
    /// A connection whose request is not whole this long after its first byte, or that sends nothing for this long
    /// after it was accepted, is closed, however the bytes trickle in. A client sends its whole request as soon as it
    /// has connected.
    static constexpr double IDLE_TIMEOUT = 20;

    using Method = std::function<ApiReply(const HttpRequest&)>;
    /// How a method that answers later gives its answer, once.
    using Answer = std::function<void(ApiReply)>;
    using LaterMethod = std::function<void(const HttpRequest&, Answer)>;
    using Route = std::function<HttpResponse(const HttpRequest&)>;
    /// How a route that answers later gives its response, once.
    using Respond = std::function<void(HttpResponse)>;
    using LaterRoute = std::function<void(const HttpRequest&, Respond)>;

    /// Listens on the port of the options, or else on `preferredPort` while it is free, or else on any.
    WebServer(Network& network, Scheduler& timers, SavedState& state, const ServerOptions& options,
              std::uint16_t preferredPort = 0);

    /// The API's answer to a call whose change could not be saved.
    static constexpr int CANNOT_SAVE = LoginConst::SpecialErrorCode::SYSTEM_ERROR;

    std::uint16_t port() const { return port_; }
    /// "http://127.0.0.1:PORT/": both `authUrl` and `shopUrl` of a client's "global.json".
    std::string url() const;

    /// Answers a web-API method, in place of any earlier handler.
    void on(const std::string& method, Method handler) { methods_[method] = std::move(handler); }
    /// The same for a method that keeps its answer until it can be given, as when work is done elsewhere meanwhile.
    /// Whatever it changes when it answers is saved before the answer leaves.
    void onLater(const std::string& method, LaterMethod handler);
    /// Answers a path or, when it ends in "/", all below it, in place of any earlier handler.
    void route(const std::string& path, Route handler) { routes_[path] = std::move(handler); }
    /// The same for a path, and only that path, whose answer is given later, as `onLater`'s. It comes before `route`.
    void routeLater(const std::string& path, LaterRoute handler) { laterRoutes_[path] = std::move(handler); }
    /// Whether the field `sign` is the digest of `pid`, `method` and the key.
    bool hasValidSign(const HttpRequest& request) const;

    /// For tests: the names of the web-API methods that are answered.
    std::vector<std::string> methods() const;
    /// For tests: the requests for a method or a path, or all of them, oldest first.
    std::vector<HttpRequest> received(std::string_view methodOrPath) const;
    const std::vector<HttpRequest>& received() const { return received_; }
    void forgetReceived() { received_.clear(); }

    /// For tests: how the replies for one method or path, or for all others, are spoiled.
    ReplyRule& replyTo(std::string_view methodOrPath) { return rules_.of(methodOrPath); }
    ReplyRule& replyToAll() { return rules_.ofAll(); }
    ReplyRule& replaceReply(std::string_view methodOrPath, const ApiReply& reply) {
        return replyTo(methodOrPath).replaceBytes(reply.response().body);
    }

private:
    struct Incoming;

    void accept(const std::shared_ptr<Socket>& socket);
    /// Closes the socket `IDLE_TIMEOUT` from now, unless its request is whole by then; in place of an earlier deadline.
    void closeWhenIdle(const std::weak_ptr<Socket>& socket, const std::shared_ptr<Incoming>& incoming);
    void answer(const std::shared_ptr<Socket>& socket, const HttpRequest& request);
    /// The method or route that answers this request later: a method only for a sound call of it.
    const LaterRoute* laterOf(const HttpRequest& request) const;
    /// Sets `failed` when the route failed midway, whose turn is then refused.
    HttpResponse respond(const HttpRequest& request, const ReplyRule& rule, bool& failed) const;
    /// The answer to a web-API call, or to a request for another path, whose change could not be saved.
    HttpResponse unsaved(bool api) const;
    /// The answer to a call whose route or method failed midway, and was undone.
    HttpResponse unfinished(bool api) const;
    HttpResponse runRoute(const HttpRequest& request) const;
    ApiReply runMethod(const HttpRequest& request) const;

    Scheduler& timers_;
    SavedState& state_;
    std::string apiKey_;
    bool recording_;
    bool tracing_;
    std::map<std::string, Method> methods_;
    std::map<std::string, LaterRoute> laterMethods_;
    std::map<std::string, Route> routes_;
    std::map<std::string, LaterRoute> laterRoutes_;
    ReplyRules rules_;
    std::vector<HttpRequest> received_;
    std::uint16_t port_ = 0;
};

}  // namespace reef::server
