#include "server/net/network.h"

#include <array>
#include <chrono>
#include <list>
#include <string>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace reef::server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using Failure = boost::system::error_code;

constexpr std::size_t READ_SIZE = 16 * 1024;
/// How long a port rests after a failed accept, most often for want of a free descriptor, before it tries again.
constexpr auto ACCEPT_PAUSE = std::chrono::milliseconds(100);

class AsioSocket final : public Socket, public std::enable_shared_from_this<AsioSocket> {
public:
    explicit AsioSocket(tcp::socket socket) : socket_(std::move(socket)) {
        Failure ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
    }

    void start(Listener listener) override { read(std::move(listener)); }

    void send(std::string_view bytes) override {
        if (closed_) return;
        queued_.append(bytes);
        if (writing_.empty()) write();
    }

    void close() override {
        closed_ = true;
        if (writing_.empty()) shutDown();
    }

private:
    /// The pending read owns the listener, so a listener that holds this socket makes no cycle.
    void read(Listener listener) {
        socket_.async_read_some(asio::buffer(buffer_),
                                [this, self = shared_from_this(), listener = std::move(listener)](
                                    Failure failure, std::size_t size) mutable {
                                    if (closed_) return;
                                    if (failure) {
                                        close();
                                        if (listener.onClosed) guarded(listener.onClosed);
                                        return;
                                    }
                                    guarded([&] { listener.onData({buffer_.data(), size}); });
                                    if (!closed_) read(std::move(listener));
                                });
    }

    void write() {
        if (writing_.empty()) writing_.swap(queued_);
        if (writing_.empty()) {
            if (closed_) shutDown();
            return;
        }
        socket_.async_write_some(asio::buffer(writing_),
                                 [this, self = shared_from_this()](Failure failure, std::size_t size) {
                                     writing_.erase(0, failure ? writing_.size() : size);
                                     write();
                                 });
    }

    void shutDown() {
        Failure ignored;
        socket_.shutdown(tcp::socket::shutdown_send, ignored);
        socket_.close(ignored);
    }

    tcp::socket socket_;
    std::array<char, READ_SIZE> buffer_{};
    std::string writing_;
    std::string queued_;
    bool closed_ = false;
};

/// A listening port. A failed accept is tried again after a pause: at once, it would fail again at once for as long as
/// no descriptor is free, and the loop would spin rather than serve the connections that it has.
struct Port {
    Port(tcp::acceptor opened, Network::Acceptor onAccept)
        : listener(std::move(opened)), pause(listener.get_executor()), acceptor(std::move(onAccept)) {}

    tcp::acceptor listener;
    asio::steady_timer pause;
    Network::Acceptor acceptor;
    bool failing = false;
};

void acceptForever(Port& port) {
    port.listener.async_accept([&port](Failure failure, tcp::socket socket) {
        if (failure == asio::error::operation_aborted) return;
        if (failure) {
            if (!std::exchange(port.failing, true))
                logInfo("server: cannot accept a connection: {}", failure.message());
            port.pause.expires_after(ACCEPT_PAUSE);
            port.pause.async_wait([&port](Failure waited) {
                if (waited != asio::error::operation_aborted) acceptForever(port);
            });
            return;
        }
        port.failing = false;
        guarded([&] { port.acceptor(std::make_shared<AsioSocket>(std::move(socket))); });
        acceptForever(port);
    });
}

}  // namespace

struct Network::Loop {
    asio::io_context context{1};
    std::list<Port> ports;
};

Network::Network() : loop_(std::make_unique<Loop>()) {}

Network::~Network() = default;

std::uint16_t Network::listen(std::uint16_t port, Acceptor acceptor, bool orAnyFree) {
    try {
        tcp::acceptor listener(loop_->context, tcp::endpoint(asio::ip::address_v4::loopback(), port));
        auto& opened = loop_->ports.emplace_back(std::move(listener), std::move(acceptor));
        acceptForever(opened);
        return opened.listener.local_endpoint().port();
    } catch (const boost::system::system_error& error) {
        if (orAnyFree && port != 0) return listen(0, std::move(acceptor));
        fail("cannot listen on port {}: {}", port, error.code().message());
    }
}

void Network::poll() {
    loop_->context.poll();
}

void Network::wait(double seconds) {
    loop_->context.run_one_for(std::chrono::ceil<std::chrono::microseconds>(std::chrono::duration<double>(seconds)));
}

}  // namespace reef::server
