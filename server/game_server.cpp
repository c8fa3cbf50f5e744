#include "server/game_server.h"

#include <utility>

#include "app/protocol/protocol_map.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/system/files.h"
#include "engine/time/scheduler.h"
#include "server/net/network.h"
#include "server/saved_state.h"
#include "server/server_options.h"

namespace reef::server {
namespace {

/// How often the connections are looked over for idle ones.
constexpr double IDLE_CHECK_INTERVAL = 5;
/// How many frames that cannot be read a connection may send before it is closed: those too short for a message id,
/// and those without a request id.
constexpr std::size_t UNREADABLE_FRAMES = 3;

}  // namespace

GameServer::GameServer(Network& network, Scheduler& timers, SavedState& state, const ServerOptions& options,
                       std::uint16_t preferredPort)
    : timers_(timers),
      state_(state),
      recording_(options.recordRequests),
      tracing_(options.trace),
      protocol_(protocolMap()) {
    for (const std::string& file : protocol_.files) {
        const std::string path = fmt::format("{}/{}{}", options.packagePath, PROTO_FOLDER, file);
        const auto bytes = readFile(path);
        if (!bytes) fail("cannot read {}", path);
        codec_.registerDescriptorSet(file, *bytes);
    }
    port_ = network.listen(
        options.gamePort != 0 ? options.gamePort : preferredPort, [this](const auto& socket) { accept(socket); },
        options.gamePort == 0);
    timers_.every(IDLE_CHECK_INTERVAL, [this] { dropIdleConnections(); });
}

void GameServer::logIn(Connection& connection, Role& role) {
    if (connection.role_ == &role) return;
    if (Connection* earlier = connectionOf(role.id)) drop(*earlier);
    logOut(connection);
    connection.role_ = &role;
    // When descriptors run out, a connection on which nobody has logged in gives way before this one.
    connection.socket_->keepBeforeOthers();
    roleEntered(role);
    // A log-in whose change is refused, as a role's creation, leaves the connection without the role.
    state_.undoneWith([this, &connection, &role] {
        for (const auto& held : connections_) {
            if (held.get() == &connection && held->role_ == &role) logOut(*held);
        }
    });
}

void GameServer::logOut(Connection& connection) {
    if (Role* role = std::exchange(connection.role_, nullptr)) roleLeft(*role);
}

void GameServer::drop(Connection& connection) {
    connection.open_ = false;
    connection.socket_->close();
    logOut(connection);
    std::erase_if(connections_, [&](const auto& held) { return held.get() == &connection; });
}

Connection* GameServer::connectionOf(RoleId role) const {
    for (const auto& connection : connections_) {
        if (connection->role_ && connection->role_->id == role) return connection.get();
    }
    return nullptr;
}

std::vector<RoleId> GameServer::onlineRoles() const {
    std::vector<RoleId> roles;
    for (const auto& connection : connections_) {
        if (connection->role_) roles.push_back(connection->role_->id);
    }
    return roles;
}

std::vector<std::string> GameServer::receivedNames() const {
    std::vector<std::string> names;
    for (const Frame& request : received_) names.push_back(nameOf(request.id));
    return names;
}

void GameServer::sendBytes(std::string_view bytes) {
    for (const auto& connection : connections_) send(*connection, bytes);
}

void GameServer::pushBytes(const MessageDef& proto, std::string_view body) {
    if (tracing_) fmt::print(stderr, "push {}\n", proto.fullname);
    sendBytes(frameOf(proto, body));
}

void GameServer::dropIdleConnections() {
    for (const auto& connection : std::vector(connections_)) {
        if (timers_.time() - connection->lastHeard_ >= IDLE_TIMEOUT) {
            logInfo("server: dropped a connection that sent nothing for {} s", IDLE_TIMEOUT);
            drop(*connection);
        }
    }
}

void GameServer::dropConnections() {
    for (const auto& connection : std::vector(connections_)) drop(*connection);
}

void GameServer::sendWhenSaved(std::vector<std::shared_ptr<Socket>> to, const MessageDef& proto,
                               std::string_view body) {
    state_.whenSaved([this, to = std::move(to), name = proto.fullname, frame = frameOf(proto, body)](bool saved) {
        if (!saved) {
            if (tracing_) fmt::print(stderr, "held back push {}, whose change is not saved\n", name);
            return;
        }
        if (tracing_) fmt::print(stderr, "push {}\n", name);
        for (const auto& socket : to) socket->send(frame);
    });
}

std::string GameServer::frameOf(const MessageDef& proto, std::string_view body) const {
    auto frame = pushFrame(proto.id, body);
    if (!frame) fail("a push of {} with {} bytes is too long for a frame", proto.fullname, body.size());
    return std::move(*frame);
}

void GameServer::send(Connection& connection, std::string_view bytes) {
    connection.socket_->send(bytes);
}

void GameServer::accept(const std::shared_ptr<Socket>& socket) {
    const auto connection = connections_.emplace_back(std::make_shared<Connection>(socket));
    connection->lastHeard_ = timers_.time();
    const auto onData = [this, connection](std::string_view chunk) {
        connection->frames_.append(chunk);
        while (connection->open_) {
            const auto frame = connection->frames_.next();
            // Those too short for a message id count as well, before any frame that follows them is answered.
            if (dropWhenUnreadable(*connection) || !frame) break;
            answer(connection, *frame);
        }
    };
    socket->start({onData, [this, connection] {
                       // Leaving a room changes what its other players are told.
                       const SavedState::Turn turn(state_);
                       drop(*connection);
                   }});
}

void GameServer::answer(const std::shared_ptr<Connection>& connection, const Frame& frame) {
    const auto request = readRequest(frame.payload);
    if (!request) {
        ++connection->withoutRequestId_;
        dropWhenUnreadable(*connection);
        return;
    }
    // Only a whole frame that can be read counts: bytes that trickle in, however many, keep no connection.
    connection->lastHeard_ = timers_.time();
    if (tracing_) fmt::print(stderr, "request {}\n", nameOf(frame.id));
    if (recording_) received_.push_back({frame.id, std::string(request->body)});

    const ReplyRule rule = rules_.take(nameOf(frame.id));
    // Whatever the handler changes, through whatever reference, is committed once it has returned, and only then do its
    // pushes and its reply leave.
    const SavedState::Turn turn(state_);
    if (const auto later = laterHandlers_.find(frame.id); later != laterHandlers_.end() && !rule.refusal) {
        const std::weak_ptr<Connection> weak = connection;
        const auto send = [this, weak, id = frame.id, requestId = request->requestId, rule](EncodedReply reply) {
            state_.whenSaved([this, weak, id, requestId, rule, reply = std::move(reply)](bool saved) mutable {
                if (!saved) reply = {SystemError::db};
                if (const auto open = weak.lock(); open && open->open_) sendReply(open, id, requestId, rule, reply);
            });
        };
        // What a handler that failed midway changed is undone with the turn.
        if (!guarded([&] { later->second(*connection, request->body, send); })) state_.refuseTurn();
        return;
    }
    EncodedReply reply = rule.refusal ? EncodedReply{static_cast<ErrorCode>(*rule.refusal)}
                                      : runHandler(*connection, frame.id, request->body);
    state_.whenSaved([this, connection, id = frame.id, requestId = request->requestId, rule,
                      reply = std::move(reply)](bool saved) mutable {
        // A handler that failed is answered as failed; one whose change is not saved, as unsaved.
        if (!saved && reply.errorCode != SystemError::unknown) reply = {SystemError::db};
        sendReply(connection, id, requestId, rule, std::move(reply));
    });
}

bool GameServer::dropWhenUnreadable(Connection& connection) {
    // No client sends these: a peer that keeps sending them is no client, and neither keeps its connection nor fills
    // the log, which tells of it once, as it closes.
    if (connection.frames_.dropped() + connection.withoutRequestId_ < UNREADABLE_FRAMES) return false;
    logInfo("server: closed a connection that sent {} frames that could not be read", UNREADABLE_FRAMES);
    drop(connection);
    return true;
}

void GameServer::sendReply(const std::shared_ptr<Connection>& connection, MessageId id, std::uint16_t requestId,
                           const ReplyRule& rule, EncodedReply reply) {
    if (rule.body) reply = {rule.refusal ? reply.errorCode : SystemError::success, *rule.body};
    if (tracing_ && reply.errorCode != SystemError::success) {
        fmt::print(stderr, "refused {} with code {}\n", nameOf(id), static_cast<int>(reply.errorCode));
    }
    auto whole = responseFrame(id, {requestId, reply.errorCode, reply.body});
    if (!whole) {
        reply = {SystemError::messageTooLong};
        whole = responseFrame(id, {requestId, reply.errorCode});
    }
    const bool closes = rule.ending == ReplyRule::Ending::Close;
    rule.whenDue(timers_, [this, connection, closes, bytes = rule.bytesToSend(*whole, reply.body.size())] {
        send(*connection, bytes);
        if (closes) drop(*connection);
    });
}

GameServer::EncodedReply GameServer::runHandler(Connection& connection, MessageId id, std::string_view body) {
    const auto handler = handlers_.find(id);
    if (handler == handlers_.end()) return {SystemError::notImplement};
    EncodedReply reply{SystemError::unknown};
    if (!guarded([&] { reply = handler->second(connection, body); })) {
        reply = {SystemError::unknown};
        state_.refuseTurn();
    }
    return reply;
}

std::string GameServer::nameOf(MessageId id) const {
    const auto found = protocol_.protos.find(id);
    return found == protocol_.protos.end() ? fmt::format("{:#06x}", id) : found->second.fullname;
}

}  // namespace reef::server
