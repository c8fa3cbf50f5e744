/*
 * Runs one non-blocking connection through its states. `poll` tries addresses until one connects
 * or none is left, then writes queued bytes. Only `receive` moves a connected socket to `Ended` or
 * `Broken`, so a caller must go on reading to learn of the end.
 */
#include "engine/net/tcp_socket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>

#include "engine/system/device.h"

namespace reef {
namespace {

constexpr std::size_t RECEIVE_SIZE = 64 * 1024;

bool mustWait() {
    return errno == EAGAIN || errno == EINTR;
}

bool hasFinishedConnecting(const FileDescriptor& socket) {
    pollfd request{.fd = socket.get(), .events = POLLOUT};
    // The zero time-out returns at once. A refused attempt also counts as finished, so `hasError`
    // has to tell the two apart.
    return ::poll(&request, 1, 0) > 0;
}

bool hasError(const FileDescriptor& socket) {
    int error = 0;
    socklen_t size = sizeof error;
    return ::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0;
}

FileDescriptor dial(const SocketAddress& address) {
    FileDescriptor socket(::socket(address.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket) return {};
    const int on = 1;
    ::setsockopt(socket.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const auto* peer = reinterpret_cast<const sockaddr*>(address.bytes.data());
    // `EINPROGRESS` is the normal answer of a non-blocking connect; the result is collected later.
    if (::connect(socket.get(), peer, address.bytes.size()) != 0 && errno != EINPROGRESS) return {};
    return socket;
}

}  // namespace

TcpSocket::TcpSocket(const std::string& host, std::uint16_t port) : lookup_(host, port, device().isIpv6Only()) {
    continueConnecting();
}

TcpSocket::State TcpSocket::poll() {
    if (state_ == State::Connecting) continueConnecting();
    // Bytes queued during connecting go out in the same poll that completes the connection.
    flush();
    return state_;
}

void TcpSocket::continueConnecting() {
    const auto* addresses = lookup_.addresses();
    if (!addresses) return;
    // Each round dials, waits or drops a failed attempt. If the first of two addresses is refused,
    // the second is dialled in the same call; an empty list falls straight through to `Failed`.
    while (socket_ || nextAddress_ < addresses->size()) {
        if (!socket_) {
            socket_ = dial((*addresses)[nextAddress_++]);
        } else if (!hasFinishedConnecting(socket_)) {
            return;
        } else if (hasError(socket_)) {
            socket_ = {};
        } else {
            state_ = State::Connected;
            return;
        }
    }
    state_ = State::Failed;
}

void TcpSocket::send(std::string_view bytes) {
    if (state_ != State::Connecting && state_ != State::Connected) return;
    unsent_ += bytes;
    flush();
}

void TcpSocket::flush() {
    while (state_ == State::Connected && !unsent_.empty()) {
        // Without `MSG_NOSIGNAL`, writing to a closed connection could end the process with
        // SIGPIPE.
        const ssize_t count = ::send(socket_.get(), unsent_.data(), unsent_.size(), MSG_NOSIGNAL);
        if (count < 0 && mustWait()) return;
        // After a failure the peer's last words may still be waiting, so it is left to `receive` to find the end.
        unsent_.erase(0, count < 0 ? unsent_.size() : static_cast<std::size_t>(count));
    }
}

std::string TcpSocket::receive() {
    if (state_ != State::Connected) return {};
    std::array<char, RECEIVE_SIZE> buffer;
    const ssize_t count = ::recv(socket_.get(), buffer.data(), buffer.size(), 0);
    if (count > 0) return {buffer.data(), static_cast<std::size_t>(count)};
    if (count < 0 && mustWait()) return {};
    // Zero bytes is the peer's orderly end; a negative count that gets here is a real error.
    state_ = count == 0 ? State::Ended : State::Broken;
    socket_ = {};
    unsent_.clear();
    return {};
}

}  // namespace reef
