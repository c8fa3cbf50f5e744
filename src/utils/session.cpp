/*
 * Runs the client's side of a game-server connection: it frames outgoing requests, matches
 * responses to them by request id and dispatches pushes to listeners. registerAllProtos has to
 * come first, because incoming frames are looked up by message id and unknown ones are dropped.
 * Socket data flows from onData through handleFrame to handleResponse or handlePush, while a timer
 * ends requests that go unanswered. Callbacks may destroy the session, so code that goes on after
 * one first checks a watch on scope_.
 */
#include "utils/session.h"

#include <utility>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/net/tcp_client.h"
#include "engine/system/files.h"
#include "engine/time/device_clock.h"

namespace reef {
namespace {

constexpr double POLL_INTERVAL = 0.01;
constexpr double HEARTBEAT_CHECK_INTERVAL = 1;
/// `heartbeat` of `M_Auth`, whose table lies above this layer.
constexpr MessageId HEARTBEAT_ID = 0x0103;

// Having a decoder, even one that does nothing, makes send record the request, so that its
// response finds a match. The empty function is needed because deliver is called without a check.
Answer ignoreAnswer(ErrorCode code, std::string_view /*body*/) {
    return {code, [] {}};
}

}  // namespace

Session::Session(ErrorText errorText) : errorText_(std::move(errorText)), socket_(std::make_unique<TcpClient>()) {
    // Guarantees that errorText_ can be called, as handleResponse does not test it. The fallback
    // prints the code in decimal, so 0x0103 reads as "259".
    if (!errorText_) errorText_ = [](ErrorCode code) { return std::to_string(static_cast<int>(code)); };
    socket_->setPollInterval(POLL_INTERVAL);
    EventDispatcher& reports = socket_->events();
    scope_.listen(reports, TcpClient::EVENT_CONNECTED, [this] { onConnectEnded(true); });
    scope_.listen(reports, TcpClient::EVENT_CONNECT_FAILURE, [this] { onConnectEnded(false); });
    scope_.listen(reports, TcpClient::EVENT_DATA, [this](std::string_view chunk) { onData(chunk); });
    scope_.listen(reports, TcpClient::EVENT_CLOSE, [this] { dispatcher_.dispatchEvent(EVENT_CLOSE); });
    scope_.listen(reports, TcpClient::EVENT_CONNECTION_LOST, [this] { onConnectionLost(); });
}

Session::~Session() = default;

void Session::registerAllProtos(std::string_view path, ProtocolMap protoMap) {
    for (const std::string& file : protoMap.files) {
        // The path is joined as it stands, so it has to end in its own separator.
        const std::string name = std::string(path) + file;
        const auto bytes = files().read(name);
        if (!bytes) throw DescriptorSetError(fmt::format("cannot read the descriptor set {}", name), name);
        try {
            codec_.registerDescriptorSet(name, *bytes);
        } catch (const DescriptorSetError& error) {
            // Where it was found, since a downloaded copy wins over the packaged one and is the likelier fault.
            const std::string found = files().find(error.culprit()).value_or("nowhere");
            throw DescriptorSetError(fmt::format("{}; {} is {}", error.what(), error.culprit(), found),
                                     error.culprit());
        }
    }
    // Replaced only after every set has registered, so a failure above leaves the previous message
    // table in use.
    protos_ = std::move(protoMap.protos);
}

// A call made while a connection attempt is under way is ignored, and its callback is never run.
// The first attempt keeps its own callback.
void Session::connect(const std::string& host, std::uint16_t port, ConnectCallback callback) {
    if (socket_->isConnecting()) return;
    connectCallback_ = std::move(callback);
    socket_->connect(host, port);
}

bool Session::isConnected() const {
    return socket_->isConnected();
}

void Session::close() {
    socket_->close();
}

// Pending requests are discarded without running their decoders, so whoever waits for them hears
// nothing. The message table and the request hook stay.
void Session::reset() {
    pending_ = {};
    frozen_.clear();
    dispatcher_.removeAllEventListeners();
    Scope::cancel(heartbeatTimer_);
    Scope::cancel(expiryTimer_);
    // Has to come before the view is released, since hideOverlay does nothing without one.
    hideOverlay();
    requestView_.reset();
}

// While a heartbeat timer is set, a further call changes nothing, not even the interval.
void Session::heartbeat(int interval) {
    if (!isConnected() || heartbeatTimer_ != TimerHandle::NONE || interval <= 0) return;
    heartbeatTimer_ = scope_.every(HEARTBEAT_CHECK_INTERVAL, [this, interval] {
        // Only responses move latestResponseTime_; pushes do not. With an interval of 30 and the
        // last response at 100, nothing is sent at 130, but a check at 131 sends a heartbeat.
        if (deviceClock().seconds() - latestResponseTime_ <= interval) return;
        send(HEARTBEAT_ID, {}, ignoreAnswer, {.showView = false});
    });
}

ListenerHandle Session::addEventListener(Event<> event, std::function<void()> listener, Lifetime::Watch owner) {
    if (!listener) fail("listener is invalid.");
    return dispatcher_.addEventListener(event, std::move(listener), {}, std::move(owner));
}

// Fails at once for an unregistered message, because handleFrame drops frames with unknown ids and
// the listener would never be called. The name comes from the registered entry, the same one that
// handlePush dispatches under.
Event<ReceivedPush> Session::listenable(const MessageDef& proto, bool hasListener) const {
    if (!hasListener) fail("listener is invalid.");
    if (!protos_.contains(proto.id)) fail("event is invalid.");
    return {protos_.at(proto.id).fullname};
}

void Session::freezeEvent(const MessageDef& proto, PushKeeper keeper) {
    if (!protos_.contains(proto.id)) return logInfo("freezeEvent,protoId[{:#x}] is invalid", proto.id);
    // The lookup creates the entry, and its presence alone is what freezes the message. Without a
    // keeper, arriving pushes are discarded; freezing again without one leaves an earlier keeper
    // in place.
    PushKeeper& current = frozen_[proto.id];
    if (keeper) current = std::move(keeper);
}

void Session::unfreezeEvent(const MessageDef& proto) {
    if (!protos_.contains(proto.id)) return logInfo("unfreezeEvent,protoId[{:#x}] is invalid", proto.id);
    frozen_.erase(proto.id);
}

// Does not consult frozen_, so a kept push reaches the listeners even while its message is still
// frozen.
void Session::deliverPush(const ReceivedPush& push) {
    if (!dispatcher_.hasEventListener(push.fullname)) logInfo("no have listener of event[{}]", push.fullname);
    dispatcher_.dispatchEvent(Event<ReceivedPush>{push.fullname}, push);
}

// A refusal runs the decoder and its delivery before send returns, so a caller must be ready for
// its callback during the call itself.
void Session::send(MessageId id, const std::function<std::string()>& encode, PendingRequest::Decoder decode,
                   RequestOptions options) {
    const auto refuse = [&](ErrorCode code) {
        if (decode) decode(code, {}).deliver();
    };
    if (!isConnected()) return refuse(SystemError::network);
    if (options.merge && pending_.hasMessage(id)) return;

    // Encoding waits until the checks have passed. The string has to stay alive until the frame is
    // built, because the request payload only views it.
    const std::string body = encode ? encode() : std::string();
    const std::uint16_t requestId = pending_.nextRequestId();
    const auto frame = requestFrame(id, {requestId, body});
    if (!frame) return refuse(SystemError::messageTooLong);
    socket_->send(*frame);
    // Without a decoder the request is not recorded, and a response to it ends in handleResponse
    // as unmatched.
    if (!decode) return;

    const bool showsOverlay = options.showView && requestView_;
    pending_.add({id, requestId, std::move(decode), scheduler().time(), showsOverlay, options.expires});
    if (showsOverlay) requestView_->show();
}

void Session::onConnectEnded(bool connected) {
    // Emptied before it is called, so that a callback which connects again can store a new one
    // without losing it.
    const ConnectCallback callback = std::exchange(connectCallback_, nullptr);
    Scope::cancel(expiryTimer_);
    // The timer's period is also the age limit, so a request can outlive the limit by nearly one
    // period. With 10, one sent at 1 is only 9 old at the check at 10 and times out at the check
    // at 20.
    if (expireInterval_ > 0) expiryTimer_ = scope_.every(expireInterval_, [this] { expireRequests(); });
    if (!connected) socket_->close();
    if (callback) callback(connected ? EVENT_CONNECTED : EVENT_CONNECT_FAILURE);
}

void Session::onConnectionLost() {
    const auto self = scope_.watch();
    // Dispatched before the reset, which removes the listeners that are to hear of it. Listeners
    // added during this dispatch are removed as well.
    dispatcher_.dispatchEvent(EVENT_CLOSED);
    if (!self.expired()) reset();
}

void Session::onData(std::string_view chunk) {
    const auto self = scope_.watch();
    frames_.append(chunk);
    while (true) {
        // Taken before the dropped count is read, because next is what raises it. The exit for no
        // frame comes after the report, so a chunk of nothing but short frames is still mentioned.
        auto frame = frames_.next();
        // Once, so that a peer that sends nothing else cannot fill the log.
        if (frames_.dropped() > 0 && !std::exchange(saidDropped_, true)) {
            logInfo("dropped a frame too short to hold a message id; any more are dropped without a word");
        }
        if (!frame) return;
        guarded([&] { handleFrame(std::move(*frame)); });
        if (self.expired()) return;
    }
}

void Session::handleFrame(Frame frame) {
    const auto found = protos_.find(frame.id);
    if (found == protos_.end()) return logInfo("id[{:#x}] of proto is invalid", frame.id);
    const MessageDef& proto = found->second;
    // A response carries the id of its request, so the entry's type alone tells the two kinds
    // apart. A push's payload is moved because a keeper may hold on to it; a response's is only
    // viewed during the call.
    switch (proto.type) {
        case PROTO_TYPE::C2S: return handleResponse(proto, frame.payload);
        case PROTO_TYPE::S2C: return handlePush(proto, std::move(frame.payload));
    }
}

void Session::handleResponse(const MessageDef& proto, std::string_view payload) {
    const auto response = readResponse(payload);
    if (!response) return logInfo("dropped a response shorter than its header, proto:{}", proto.fullname);
    // Noted before the match, so even a response whose request is no longer pending puts off the
    // next heartbeat.
    latestResponseTime_ = deviceClock().seconds();

    const auto request = pending_.take(response->requestId);
    if (!request) {
        return logInfo("the response has not matched request[{}], proto:{}", response->requestId, proto.fullname);
    }
    // Hidden before the answer is delivered, so that a request sent from the callback can show the
    // overlay again and keep it.
    if (request->showedOverlay) hideOverlay();

    const Answer answer = request->decode(response->errorCode, response->body);
    // The decoder's code is used from here on, not the one received, since a body that cannot be
    // decoded turns a success into an error.
    if (answer.errorCode != SystemError::success) {
        logInfo("request:{}, response error:[{}]", proto.fullname, errorText_(answer.errorCode));
    }
    const auto self = scope_.watch();
    guarded(answer.deliver);
    if (self.expired()) return;
    // A copy, since the hook may clear itself.
    if (const RequestHook hook = requestHook_) hook(proto, answer.errorCode);
}

void Session::handlePush(const MessageDef& proto, std::string body) {
    ReceivedPush push{proto.fullname, std::move(body)};
    const auto frozen = frozen_.find(proto.id);
    if (frozen == frozen_.end()) return deliverPush(push);
    logInfo("recieved frozen event[{}]", proto.fullname);
    // A copy, since the keeper may unfreeze.
    if (const PushKeeper keeper = frozen->second) keeper(std::move(push));
}

void Session::expireRequests() {
    const auto self = scope_.watch();
    // The cutoff and the pending requests are looked at afresh on every turn, because the
    // callbacks below may send requests of their own.
    while (const auto request = pending_.takeSentBefore(scheduler().time() - expireInterval_)) {
        guarded(request->decode(SystemError::timeout, {}).deliver);
        if (self.expired()) return;
        // A request that has run out of time has ended as surely as an answered one. Whoever waits on the hook for a
        // request's end, as the game's start waits for the role's record, would otherwise wait for good.
        if (const auto proto = protos_.find(request->messageId); proto != protos_.end()) {
            if (const RequestHook hook = requestHook_) hook(proto->second, SystemError::timeout);
            if (self.expired()) return;
        }
        // Listeners hear this once for each expired request, after its own callback and the hook
        // have run.
        dispatcher_.dispatchEvent(EVENT_TIMEOUT);
        if (self.expired()) return;
        hideOverlay();
    }
}

void Session::hideOverlay() {
    if (requestView_) requestView_->hide();
}

}  // namespace reef
