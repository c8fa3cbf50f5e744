#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/event_dispatcher.h"
#include "engine/base/lifetime.h"

namespace reef {

class TcpSocket;

/// A lasting connection that polls itself on the frame loop and reports through events. It never retries. Listeners
/// may close, reconnect or destroy it.
class TcpClient {
public:
    static constexpr Event<> EVENT_CONNECTED{"EVENT_CONNECTED"};
    static constexpr Event<> EVENT_CONNECT_FAILURE{"EVENT_CONNECT_FAILURE"};
    /// The received bytes, in order, in chunks of any size.
    static constexpr Event<std::string_view> EVENT_DATA{"EVENT_DATA"};
    static constexpr Event<> EVENT_CLOSE{"EVENT_CLOSE"};
    /// Follows `EVENT_CLOSE` when it was not this side that ended the connection.
    static constexpr Event<> EVENT_CONNECTION_LOST{"EVENT_CONNECTION_LOST"};

    static constexpr double DEFAULT_POLL_INTERVAL = 0.01;
    /// Counted in poll intervals, so that it lasts as long at any frame rate.
    static constexpr int CONNECT_TIMEOUT_POLLS = 300;

    TcpClient();
    ~TcpClient();

    /// Holds from the next `connect` on.
    void setPollInterval(double seconds) { pollInterval_ = seconds; }

    /// Drops any earlier connection without a report. The outcome is reported by a later poll, never from this call.
    void connect(const std::string& host, std::uint16_t port);
    /// False, with nothing sent, unless a connection stands.
    bool send(std::string_view bytes);
    /// Ends the connection, or the attempt, and reports `EVENT_CLOSE`.
    void close();

    /// Set when a connection is made and cleared when it is lost or replaced; `close` leaves it as it is.
    bool isConnected() const { return connected_; }
    bool isConnecting() const { return socket_ && !connected_; }

    EventDispatcher& events() { return events_; }

private:
    void pollConnecting();
    void pollConnected();
    void drop();

    std::unique_ptr<TcpSocket> socket_;
    double pollInterval_ = DEFAULT_POLL_INTERVAL;
    double connectDeadline_ = 0;
    bool connected_ = false;
    EventDispatcher events_;
    Lifetime connection_;
};

}  // namespace reef
