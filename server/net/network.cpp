#include "server/net/network.h"

#include <array>
#include <chrono>
#include <list>
#include <string>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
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

class AsioSocket;

/// The open sockets, in the order in which they give way for a new connection when no descriptor is free: first those
/// that nobody asked to keep, then those kept, each the one used longest ago first.
struct OpenSockets {
    using ByLastUse = std::list<AsioSocket*>;

    ByLastUse others;
    ByLastUse kept;
    /// Said once, the first time, whichever port it was for.
    bool saidGivingWay = false;

    bool empty() const { return others.empty() && kept.empty(); }
    AsioSocket& nextToGiveWay() const { return others.empty() ? *kept.front() : *others.front(); }
};

class AsioSocket final : public Socket, public std::enable_shared_from_this<AsioSocket> {
public:
    AsioSocket(tcp::socket socket, OpenSockets& open)
        : socket_(std::move(socket)), list_(&open.others), place_(list_->insert(list_->end(), this)), open_(open) {
        Failure ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
    }
    ~AsioSocket() override { unlist(); }

    void start(Listener listener) override { read(std::move(listener)); }

    void send(std::string_view bytes) override {
        if (closed_) return;
        used();
        queued_.append(bytes);
        if (writing_.empty()) write();
    }

    void close() override {
        closed_ = true;
        if (writing_.empty()) shutDown();
    }

    void keepBeforeOthers() override {
        if (list_ == nullptr || list_ == &open_.kept) return;
        open_.kept.splice(open_.kept.end(), *list_, place_);
        list_ = &open_.kept;
    }

    /// Gives up its descriptor at once, for a connection that needs one more: its owner is told that the peer has
    /// gone, as when the peer hangs up.
    void giveWay() {
        unlist();
        Failure ignored;
        socket_.close(ignored);
    }

private:
    void used() {
        if (list_ != nullptr) list_->splice(list_->end(), *list_, place_);
    }
    void unlist() {
        if (list_ == nullptr) return;
        list_->erase(place_);
        list_ = nullptr;
    }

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
                                    used();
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
        unlist();
        Failure ignored;
        socket_.shutdown(tcp::socket::shutdown_send, ignored);
        socket_.close(ignored);
    }

    tcp::socket socket_;
    /// The list of open sockets that it stands in, at `place_`; null once its descriptor is closed.
    OpenSockets::ByLastUse* list_;
    OpenSockets::ByLastUse::iterator place_;
    OpenSockets& open_;
    std::array<char, READ_SIZE> buffer_{};
    std::string writing_;
    std::string queued_;
    bool closed_ = false;
};

/// A listening port. When no descriptor is free for a new connection, a connection of any port gives way to it (see
/// `OpenSockets`), so that idle connections cannot keep out those that have something to ask, nor a flood of new ones
/// drop the players who have logged in. Any other failed accept is tried again after a pause: at once, it would fail
/// again at once, and the loop would spin rather than serve the connections that it has.
struct Port {
    Port(tcp::acceptor opened, Network::Acceptor onAccept, OpenSockets& sockets)
        : listener(std::move(opened)), pause(listener.get_executor()), acceptor(std::move(onAccept)), open(sockets) {}

    tcp::acceptor listener;
    asio::steady_timer pause;
    Network::Acceptor acceptor;
    OpenSockets& open;
    bool failing = false;
};

bool isOutOfDescriptors(const Failure& failure) {
    return failure == asio::error::no_descriptors || failure == boost::system::errc::too_many_files_open_in_system;
}

void acceptForever(Port& port);

void pauseAccepting(Port& port) {
    port.pause.expires_after(ACCEPT_PAUSE);
    port.pause.async_wait([&port](Failure waited) {
        if (waited != asio::error::operation_aborted) acceptForever(port);
    });
}

/// Takes the connection that is waiting. The system refuses a new descriptor before it looks for a connection, so
/// only one that is known to wait may make another give way.
void acceptWaiting(Port& port) {
    Failure failure;
    tcp::socket socket(port.listener.get_executor());
    port.listener.accept(socket, failure);
    while (isOutOfDescriptors(failure) && !port.open.empty()) {
        if (!std::exchange(port.open.saidGivingWay, true)) {
            logInfo(
                "server: no descriptor is free, so an open connection gives way to a new one, the longest idle "
                "of those whose players have not logged in first");
        }
        port.open.nextToGiveWay().giveWay();
        port.listener.accept(socket, failure);
    }
    if (failure == asio::error::would_block || failure == asio::error::try_again) return acceptForever(port);
    if (failure) {
        if (!std::exchange(port.failing, true)) logInfo("server: cannot accept a connection: {}", failure.message());
        return pauseAccepting(port);
    }
    port.failing = false;
    guarded([&] { port.acceptor(std::make_shared<AsioSocket>(std::move(socket), port.open)); });
    acceptForever(port);
}

void acceptForever(Port& port) {
    port.listener.async_wait(tcp::acceptor::wait_read, [&port](Failure failure) {
        if (failure == asio::error::operation_aborted) return;
        if (failure) return pauseAccepting(port);
        acceptWaiting(port);
    });
}

}  // namespace

struct Network::Loop {
    /// Before the context, whose handlers hold sockets to the end.
    OpenSockets sockets;
    asio::io_context context{1};
    std::list<Port> ports;
};

Network::Network() : loop_(std::make_unique<Loop>()) {}

Network::~Network() = default;

std::uint16_t Network::listen(std::uint16_t port, Acceptor acceptor, bool orAnyFree) {
    try {
        tcp::acceptor listener(loop_->context, tcp::endpoint(asio::ip::address_v4::loopback(), port));
        // Accepts only what waits, so that a connection that has gone meanwhile holds nothing up.
        listener.non_blocking(true);
        auto& opened = loop_->ports.emplace_back(std::move(listener), std::move(acceptor), loop_->sockets);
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

void Network::post(std::function<void()> call) {
    asio::post(loop_->context, [call = std::move(call)] { guarded(call); });
}

void Network::wait(double seconds) {
    loop_->context.run_one_for(std::chrono::ceil<std::chrono::microseconds>(std::chrono::duration<double>(seconds)));
}

}  // namespace reef::server
