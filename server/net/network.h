#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace reef::server {

/// One accepted TCP connection. It lives for as long as it is open or somebody holds it.
class Socket {
public:
    struct Listener {
        std::function<void(std::string_view chunk)> onData;
        /// The peer has gone. Not called after `close`.
        std::function<void()> onClosed;
    };

    virtual ~Socket() = default;

    /// Starts reading. The listener is released when the socket closes.
    virtual void start(Listener listener) = 0;
    /// Does nothing once the socket is closed.
    virtual void send(std::string_view bytes) = 0;
    /// Closes after what was sent so far has gone out.
    virtual void close() = 0;
    /// When no descriptor is free for a new connection, one of the open ones gives way to it: one that was marked
    /// here only once every other has.
    virtual void keepBeforeOthers() = 0;
};

/// The server's sockets, on loopback only. Nothing blocks, and callbacks run only inside `poll` and `wait`.
class Network {
public:
    using Acceptor = std::function<void(const std::shared_ptr<Socket>&)>;

    Network();
    ~Network();

    /// Gives the port, which the system chooses when 0 is asked for. Fails when it cannot be had, unless `orAnyFree`
    /// lets the system choose another.
    std::uint16_t listen(std::uint16_t port, Acceptor acceptor, bool orAnyFree = false);

    /// Handles all that is ready now.
    void poll();
    /// Sleeps until something has been handled, or for that long.
    void wait(double seconds);
    /// Has the loop run `call` as it handles what is ready; from any thread.
    void post(std::function<void()> call);

private:
    struct Loop;

    std::unique_ptr<Loop> loop_;
};

}  // namespace reef::server
