/*
 * Drives a `TcpSocket` from a repeating timer, which first connects and then reads. `connect` ties
 * the timer to `connection_`, and `drop` ends that lifetime along with the socket. Reports go out
 * after the state has been updated, since a listener may call back in.
 */
#include "engine/net/tcp_client.h"

#include "engine/net/tcp_socket.h"
#include "engine/time/scheduler.h"

namespace reef {

TcpClient::TcpClient() = default;
TcpClient::~TcpClient() = default;

void TcpClient::connect(const std::string& host, std::uint16_t port) {
    drop();
    connected_ = false;
    socket_ = std::make_unique<TcpSocket>(host, port);
    // By default 300 polls of 0.01 s allow 3 seconds.
    connectDeadline_ = scheduler().time() + CONNECT_TIMEOUT_POLLS * pollInterval_;
    scheduler().every(
        pollInterval_, [this] { connected_ ? pollConnected() : pollConnecting(); }, connection_.watch());
}

bool TcpClient::send(std::string_view bytes) {
    // `close` leaves `connected_` set, so the socket must be tested too.
    if (!socket_ || !connected_) return false;
    socket_->send(bytes);
    return true;
}

void TcpClient::close() {
    drop();
    events_.dispatchEvent(EVENT_CLOSE);
}

void TcpClient::pollConnecting() {
    const TcpSocket::State state = socket_->poll();
    if (state == TcpSocket::State::Connected) {
        connected_ = true;
        events_.dispatchEvent(EVENT_CONNECTED);
    } else if (state == TcpSocket::State::Failed || scheduler().time() >= connectDeadline_) {
        drop();
        events_.dispatchEvent(EVENT_CONNECT_FAILURE);
    }
}

void TcpClient::pollConnected() {
    const Lifetime::Watch connection = connection_.watch();
    socket_->poll();
    for (int reads = 0; reads < TcpSocket::MAX_READS_PER_FRAME; ++reads) {
        const std::string bytes = socket_->receive();
        if (bytes.empty()) break;
        events_.dispatchEvent(EVENT_DATA, bytes);
        // The listener may have closed, reconnected or destroyed this client; the local watch
        // shows it without touching a member.
        if (connection.expired()) return;
    }
    if (socket_->state() == TcpSocket::State::Connected) return;

    connected_ = false;
    drop();
    // `drop` has ended the old watch, so a fresh one is needed to notice a listener that
    // reconnects on `EVENT_CLOSE`; the loss is then not reported.
    const Lifetime::Watch untouched = connection_.watch();
    events_.dispatchEvent(EVENT_CLOSE);
    if (!untouched.expired()) events_.dispatchEvent(EVENT_CONNECTION_LOST);
}

void TcpClient::drop() {
    connection_.end();
    socket_.reset();
}

}  // namespace reef
