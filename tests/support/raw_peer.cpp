/*
 * Plays a server's end of a TCP connection on the loopback address, one system call at a time. The
 * constructor listens, accept takes over a waiting client, and the other calls then work on that
 * connection. Reading happens only in received, on which isClosedByClient and close rely.
 */
#include "support/raw_peer.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>

#include "engine/net/host_lookup.h"

namespace reef::test {
namespace {

SocketAddress loopback(bool ipv6, std::uint16_t port) {
    return HostLookup(ipv6 ? "::1" : "127.0.0.1", port, ipv6).addresses()->front();
}

const sockaddr* raw(const SocketAddress& address) {
    return reinterpret_cast<const sockaddr*>(address.bytes.data());
}

}  // namespace

RawPeer::RawPeer(bool ipv6) {
    const SocketAddress address = loopback(ipv6, 0);
    listener_ = FileDescriptor(::socket(address.family, SOCK_STREAM | SOCK_NONBLOCK, 0));
    // An early return leaves `port_` at 0, which is how isListening knows of the failure.
    if (::bind(listener_.get(), raw(address), address.bytes.size()) != 0) return;
    if (::listen(listener_.get(), SOMAXCONN) != 0) return;
    sockaddr_in6 bound{};  // Both families keep the port in the same place.
    socklen_t size = sizeof bound;
    ::getsockname(listener_.get(), reinterpret_cast<sockaddr*>(&bound), &size);
    port_ = ntohs(bound.sin6_port);
}

// With a backlog of 0, one connection that is not accepted fills the queue. It is made to the IPv4
// address, so the peer must be an IPv4 one.
void RawPeer::clog() {
    ::listen(listener_.get(), 0);
    const SocketAddress address = loopback(false, port_);
    clog_ = FileDescriptor(::socket(address.family, SOCK_STREAM, 0));
    ASSERT_EQ(::connect(clog_.get(), raw(address), address.bytes.size()), 0);
}

bool RawPeer::accept() {
    FileDescriptor connection(::accept4(listener_.get(), nullptr, nullptr, SOCK_NONBLOCK));
    if (!connection) return false;
    const int on = 1;
    ::setsockopt(connection.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    connection_ = std::move(connection);
    received_.clear();
    closedByClient_ = false;
    return true;
}

const std::string& RawPeer::received() {
    std::array<char, 16 * 1024> buffer;
    ssize_t count = 0;
    while ((count = ::recv(connection_.get(), buffer.data(), buffer.size(), 0)) > 0) {
        received_.append(buffer.data(), count);
    }
    // A count of 0 is an orderly end. After -1, `errno` tells a reset from a socket that merely
    // has nothing more for now.
    if (count == 0 || errno == ECONNRESET) closedByClient_ = true;
    return received_;
}

bool RawPeer::isClosedByClient() {
    received();
    return closedByClient_;
}

void RawPeer::send(std::string_view bytes) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error in place of a signal that
    // would end the process. A partial write fails the check too.
    ASSERT_EQ(::send(connection_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

void RawPeer::close() {
    received();  // Unread bytes would turn the close into a reset.
    connection_ = {};
}

void RawPeer::reset() {
    // Lingering for zero seconds makes the close drop unsent data and send a reset, so this must
    // be set before the descriptor goes.
    const linger abort{.l_onoff = 1, .l_linger = 0};
    ::setsockopt(connection_.get(), SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    connection_ = {};
}

}  // namespace reef::test
