#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/host_lookup.h"
#include "engine/system/file_descriptor.h"

namespace reef {

/// One TCP connection that never blocks: it moves on only when it is polled, and has no time-outs of its own. Every
/// address of the host is tried in turn. What is sent is queued until the network takes it.
class TcpSocket {
public:
    enum class State {
        Connecting,
        Connected,
        Failed,  ///< No connection came about.
        Ended,   ///< The peer closed it.
        Broken,  ///< It was reset, so the last bytes may be missing.
    };

    /// How often a reader should `receive` at most, so that a peer who never pauses cannot hold up the frame.
    static constexpr int MAX_READS_PER_FRAME = 64;

    /// Starts connecting. Destroying the socket closes it.
    TcpSocket(const std::string& host, std::uint16_t port);

    /// Goes on connecting and sending.
    State poll();
    State state() const { return state_; }

    void send(std::string_view bytes);

    /// The next bytes that have arrived; empty when there are none now or, as `state` then tells, ever again.
    std::string receive();

private:
    void continueConnecting();
    void flush();

    HostLookup lookup_;
    std::size_t nextAddress_ = 0;
    FileDescriptor socket_;
    State state_ = State::Connecting;
    std::string unsent_;
};

}  // namespace reef
