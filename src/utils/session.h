#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/event_dispatcher.h"
#include "engine/time/scope.h"
#include "utils/pending_requests.h"
#include "utils/protocol/codec.h"
#include "utils/protocol/frames.h"
#include "utils/protocol/module_table.h"
#include "utils/protocol/results.h"
#include "utils/request_overlay.h"

namespace reef {

class TcpClient;

/// One connection to the game server. It sends typed requests and matches the responses to them, delivers pushes to
/// listeners, keeps a silent connection alive and reports its loss. Callbacks run inside the socket's poll, in frame
/// order; one that throws is reported to the error hook and the next frame is handled. A callback may reset, close or
/// destroy the session.
class Session {
public:
    /// These two go to the connect callback only.
    static constexpr Event<> EVENT_CONNECTED{"SOCKET_TCP_CONNECTED"};
    static constexpr Event<> EVENT_CONNECT_FAILURE{"SOCKET_TCP_CONNECT_FAILURE"};
    /// The socket was closed, for whatever reason.
    static constexpr Event<> EVENT_CLOSE{"SOCKET_TCP_CLOSE"};
    /// An established connection was lost. It follows EVENT_CLOSE, and the session then resets itself.
    static constexpr Event<> EVENT_CLOSED{"SOCKET_TCP_CLOSED"};
    /// A pending request expired.
    static constexpr Event<> EVENT_TIMEOUT{"EVENT_TIMEOUT"};

    using ConnectCallback = std::function<void(Event<> outcome)>;
    using RequestHook = std::function<void(const MessageDef&, ErrorCode)>;
    using PushKeeper = std::function<void(ReceivedPush)>;
    using ErrorText = std::function<std::string(ErrorCode)>;

    /// `errorText` words the log line of a refused request; without it the code's number is logged.
    explicit Session(ErrorText errorText = {});
    ~Session();

    /// Reads the map's descriptor sets from a folder on the search paths, and takes its index. Fails with a
    /// `DescriptorSetError` that names the file at fault, as it is looked for and where it was found.
    void registerAllProtos(std::string_view path, ProtocolMap protoMap);
    void setRequestView(std::shared_ptr<RequestOverlay> view) { requestView_ = std::move(view); }
    /// The hook is called after the callback of every matched response, and of every request that runs out of time.
    void setRequestCallback(RequestHook hook) { requestHook_ = std::move(hook); }

    /// Ignored while an attempt is under way.
    void connect(const std::string& host, std::uint16_t port, ConnectCallback callback);
    /// Stays true after `close`.
    bool isConnected() const;
    void close();
    /// Forgets pending requests, freezes, listeners, timers and the overlay, but keeps the connection.
    void reset();

    /// From now on, sends a heartbeat each second in which the last response is more than `interval` seconds old.
    void heartbeat(int interval);
    double getExpireInterval() const { return expireInterval_; }
    /// Requests older than this fail with `SystemError::timeout`, provided it is set before the connection is made.
    void setExpireInterval(double seconds) { expireInterval_ = seconds; }

    /// The callback runs at once with `SystemError::network` when there is no connection.
    template <class RequestBody, class Data>
    requires(!std::same_as<RequestBody, NoBody>) void request(const Request<RequestBody, Data>& proto,
                                                              const std::type_identity_t<RequestBody>& body,
                                                              std::type_identity_t<ReplyCallback<Data>> callback = {},
                                                              RequestOptions options = {}) {
        send(
            proto.id, [&] { return codec_.encode(body); }, decoderFor<Data>(std::move(callback)), options);
    }

    template <class Data>
    void request(const Request<NoBody, Data>& proto, std::type_identity_t<ReplyCallback<Data>> callback = {},
                 RequestOptions options = {}) {
        send(proto.id, {}, decoderFor<Data>(std::move(callback)), options);
    }

    /// The listener is dropped when `owner` expires.
    template <class Data>
    ListenerHandle addEventListener(const Push<Data>& proto,
                                    std::type_identity_t<std::function<void(const PushEvent<Data>&)>> listener,
                                    Lifetime::Watch owner = {}) {
        const auto event = listenable(proto, static_cast<bool>(listener));
        auto decode = [this, listener = std::move(listener)](const ReceivedPush& push, Dispatch& dispatch) {
            listener({dispatch.name, push.body.empty() ? std::nullopt : codec_.decode<Data>(push.body)});
        };
        return dispatcher_.addEventListener(event, std::move(decode), {}, std::move(owner));
    }
    ListenerHandle addEventListener(Event<> event, std::function<void()> listener, Lifetime::Watch owner = {});
    void removeEventListener(ListenerHandle handle) { dispatcher_.removeEventListener(handle); }
    /// By the name of a session event or the full name of a push.
    void removeEventListenersByEvent(std::string_view name) { dispatcher_.removeEventListenersByEvent(name); }
    void removeAllEventListeners() { dispatcher_.removeAllEventListeners(); }

    /// Keeps these pushes from the listeners until `unfreezeEvent`. They are lost, unless a `keeper` is given, which
    /// is handed each of them. Freezing again changes nothing, except that a keeper replaces the earlier one.
    void freezeEvent(const MessageDef& proto, PushKeeper keeper = {});
    void unfreezeEvent(const MessageDef& proto);
    /// Gives a kept push to its listeners now, frozen or not.
    void deliverPush(const ReceivedPush& push);

private:
    template <class Data>
    PendingRequest::Decoder decoderFor(ReplyCallback<Data> callback) {
        if (!callback) return {};
        return [this, callback = std::move(callback)](ErrorCode code, std::string_view body) {
            auto data = body.empty() ? std::optional(Data{}) : codec_.decode<Data>(body);
            RequestResult<Data> result{data ? code : SystemError::serialize, std::move(data).value_or(Data{})};
            return Answer{result.errorCode, [callback, result = std::move(result)] { callback(result); }};
        };
    }

    void send(MessageId id, const std::function<std::string()>& encode, PendingRequest::Decoder decode,
              RequestOptions options);
    Event<ReceivedPush> listenable(const MessageDef& proto, bool hasListener) const;

    void onConnectEnded(bool connected);
    void onConnectionLost();
    void onData(std::string_view chunk);
    void handleFrame(Frame frame);
    void handleResponse(const MessageDef& proto, std::string_view payload);
    void handlePush(const MessageDef& proto, std::string body);
    void expireRequests();
    void hideOverlay();

    ErrorText errorText_;
    Codec codec_;
    std::map<MessageId, MessageDef> protos_;
    EventDispatcher dispatcher_;
    FrameReader frames_;
    /// Whether the log has told of a frame that the reader dropped.
    bool saidDropped_ = false;
    PendingRequests pending_;
    std::map<MessageId, PushKeeper> frozen_;
    std::shared_ptr<RequestOverlay> requestView_;
    RequestHook requestHook_;
    ConnectCallback connectCallback_;
    std::int64_t latestResponseTime_ = 0;
    double expireInterval_ = 0;
    TimerHandle heartbeatTimer_ = TimerHandle::NONE;
    TimerHandle expiryTimer_ = TimerHandle::NONE;
    std::unique_ptr<TcpClient> socket_;
    Scope scope_;
};

}  // namespace reef
