#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "server/connection.h"
#include "server/hook.h"
#include "server/reply.h"
#include "server/reply_rules.h"
#include "utils/protocol/codec.h"
#include "utils/protocol/module_table.h"

namespace reef::server {

class Network;
class SavedState;
struct ServerOptions;

/// The game port: it keeps the connections, hands each request to its handler and sends pushes. Every request is
/// answered, since the client would wait for ever: `notImplement` without a handler, `notLogin` before the login,
/// `serialize` for a bad body, and `unknown` when the handler throws. A push made inside a handler goes out before
/// the reply; one made from `after(0, ...)` follows it. Each request is a turn of the saved state: its pushes and its
/// reply leave after its one commit, and a reply whose change cannot be saved is a `db` error, and such a push stays
/// back.
class GameServer {
public:
    /// A connection on which no whole frame arrives for this long is dropped. A client sends at least a heartbeat every
    /// five seconds, so only one that has gone quiet, or never was a client, stays away that long.
    static constexpr double IDLE_TIMEOUT = 60;

    /// Listens on the port of the options, or else on `preferredPort` while it is free, or else on any.
    GameServer(Network& network, Scheduler& timers, SavedState& state, const ServerOptions& options,
               std::uint16_t preferredPort = 0);

    std::uint16_t port() const { return port_; }

    /// Answers a request of logged-in clients, in place of any earlier handler. The handler takes `(Role&, body)`, or
    /// `(Role&)` when there is no body, and returns a `Reply`, a body, an error code, or nothing for success.
    template <class RequestBody, class Data, class Handler>
    void on(const Request<RequestBody, Data>& proto, Handler handler) {
        onConnection(proto, [handler](Connection& connection, const auto&... body) mutable -> Reply<Data> {
            if (!connection.role()) return SystemError::notLogin;
            return replyOf<Data>(handler, *connection.role(), body...);
        });
    }

    /// The same for a request that needs no login: the handler takes a `Connection&` in place of the role.
    template <class RequestBody, class Data, class Handler>
    void onConnection(const Request<RequestBody, Data>& proto, Handler handler) {
        handlers_[proto.id] = [this, handler](Connection& connection, std::string_view bytes) mutable -> EncodedReply {
            Reply<Data> reply = SystemError::serialize;
            if constexpr (std::is_same_v<RequestBody, NoBody>) {
                reply = replyOf<Data>(handler, connection);
            } else if (const auto body = codec_.decode<RequestBody>(bytes)) {
                reply = replyOf<Data>(handler, connection, *body);
            }
            return {reply.errorCode, reply.data ? codec_.encode(*reply.data) : std::string()};
        };
    }

    /// How a held-back request is answered, once.
    template <class Data>
    using Answer = std::function<void(Reply<Data>)>;

    /// Answers a request of logged-in clients later: the handler takes `(Role&, body, Answer<Data>)`, or
    /// `(Role&, Answer<Data>)` when there is no body, and keeps the answer until it can be given. An answer to a
    /// connection that has gone is dropped.
    template <class RequestBody, class Data, class Handler>
    void onLater(const Request<RequestBody, Data>& proto, Handler handler) {
        laterHandlers_[proto.id] = [this, handler](Connection& connection, std::string_view bytes,
                                                   std::function<void(EncodedReply)> send) mutable {
            if (!connection.role()) return send({SystemError::notLogin});
            Answer<Data> answer([this, send](Reply<Data> reply) {
                send({reply.errorCode, reply.data ? codec_.encode(*reply.data) : std::string()});
            });
            if constexpr (std::is_same_v<RequestBody, NoBody>) {
                handler(*connection.role(), std::move(answer));
            } else if (const auto body = codec_.decode<RequestBody>(bytes)) {
                handler(*connection.role(), *body, std::move(answer));
            } else {
                send({SystemError::serialize});
            }
        };
    }

    /// Does nothing while the role is offline.
    template <class Data>
    void push(RoleId to, const Push<Data>& proto, const std::type_identity_t<Data>& body = {}) {
        if (Connection* connection = connectionOf(to)) sendWhenSaved({connection->socket_}, proto, codec_.encode(body));
    }

    /// To every logged-in client.
    template <class Data>
    void broadcast(const Push<Data>& proto, const std::type_identity_t<Data>& body = {}) {
        std::vector<std::shared_ptr<Socket>> to;
        for (const RoleId role : onlineRoles()) to.push_back(connectionOf(role)->socket_);
        sendWhenSaved(std::move(to), proto, codec_.encode(body));
    }

    /// Lets the role play on this connection, and drops any other on which it was playing.
    void logIn(Connection& connection, Role& role);
    void drop(Connection& connection);
    /// Null while the role is offline.
    Connection* connectionOf(RoleId role) const;
    std::vector<RoleId> onlineRoles() const;
    std::size_t connectionCount() const { return connections_.size(); }

    Hook<Role&> roleEntered;
    /// The role's connection has ended, from either side.
    Hook<Role&> roleLeft;

    /// For tests: the bodies of the requests of one kind, oldest first.
    template <class RequestBody, class Data>
    std::vector<RequestBody> received(const Request<RequestBody, Data>& proto) const {
        std::vector<RequestBody> bodies;
        for (const Frame& request : received_) {
            if (request.id == proto.id) bodies.push_back(codec_.decode<RequestBody>(request.payload).value());
        }
        return bodies;
    }
    /// For tests: the full names of all requests, oldest first.
    std::vector<std::string> receivedNames() const;
    /// For tests: the connection that was accepted last. There must be one.
    Connection& newestConnection() const { return *connections_.at(connections_.size() - 1); }
    void forgetReceived() { received_.clear(); }

    /// For tests: how the replies to one kind of request, or to all others, are spoiled.
    ReplyRule& replyTo(const MessageDef& proto) { return rules_.of(proto.fullname); }
    ReplyRule& replyToAll() { return rules_.ofAll(); }
    template <class RequestBody, class Data>
    ReplyRule& replaceReply(const Request<RequestBody, Data>& proto, const std::type_identity_t<Data>& body) {
        return replyTo(proto).replaceBytes(codec_.encode(body));
    }

    /// To every client, logged in or not, once what tells of it is saved, as every push.
    template <class Data>
    void pushToAll(const Push<Data>& proto, const std::type_identity_t<Data>& body = {}) {
        std::vector<std::shared_ptr<Socket>> to;
        for (const auto& connection : connections_) to.push_back(connection->socket_);
        sendWhenSaved(std::move(to), proto, codec_.encode(body));
    }
    /// For tests: bytes that reach every client at once, whatever they are.
    void pushBytes(const MessageDef& proto, std::string_view body);
    void sendBytes(std::string_view bytes);
    void dropConnections();

private:
    struct EncodedReply {
        ErrorCode errorCode;
        std::string body;
    };

    template <class Data, class Handler, class... Args>
    static Reply<Data> replyOf(Handler& handler, Args&... args) {
        if constexpr (std::is_void_v<std::invoke_result_t<Handler&, Args&...>>) {
            static_assert(std::is_same_v<Data, NoBody>, "this request is answered with a body");
            handler(args...);
            return {};
        } else {
            return handler(args...);
        }
    }

    /// A push leaves once all that has changed on its way is saved, and stays back when it cannot be.
    void sendWhenSaved(std::vector<std::shared_ptr<Socket>> to, const MessageDef& proto, std::string_view body);
    std::string frameOf(const MessageDef& proto, std::string_view body) const;
    static void send(Connection& connection, std::string_view bytes);
    void accept(const std::shared_ptr<Socket>& socket);
    void answer(const std::shared_ptr<Connection>& connection, const Frame& frame);
    void sendReply(const std::shared_ptr<Connection>& connection, MessageId id, std::uint16_t requestId,
                   const ReplyRule& rule, EncodedReply reply);
    EncodedReply runHandler(Connection& connection, MessageId id, std::string_view body);
    std::string nameOf(MessageId id) const;
    void logOut(Connection& connection);
    /// Drops a connection that has sent too many frames that cannot be read, and tells whether it did.
    bool dropWhenUnreadable(Connection& connection);
    void dropIdleConnections();

    Scheduler& timers_;
    SavedState& state_;
    bool recording_;
    bool tracing_;
    ProtocolMap protocol_;
    Codec codec_;
    std::map<MessageId, std::function<EncodedReply(Connection&, std::string_view body)>> handlers_;
    std::map<MessageId, std::function<void(Connection&, std::string_view body, std::function<void(EncodedReply)> send)>>
        laterHandlers_;
    std::vector<std::shared_ptr<Connection>> connections_;
    ReplyRules rules_;
    /// Each request's id and body.
    std::vector<Frame> received_;
    std::uint16_t port_ = 0;
};

}  // namespace reef::server
