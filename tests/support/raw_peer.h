#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/system/file_descriptor.h"

namespace reef::test {

/// A listening socket on a free loopback port, worked by hand, for saying things that no sound server would. It talks
/// to the connection that it accepted last, and never blocks.
class RawPeer {
public:
    explicit RawPeer(bool ipv6 = false);

    /// False on a machine without that address family.
    bool isListening() const { return port_ != 0; }
    std::uint16_t port() const { return port_; }
    void stopListening() { listener_ = {}; }
    /// Leaves later attempts to connect unanswered, as a dead host would.
    void clog();

    bool accept();
    /// All that the connection has brought so far.
    const std::string& received();
    bool isClosedByClient();
    void send(std::string_view bytes);
    void close();
    /// Closes with a reset in place of an orderly end.
    void reset();

private:
    FileDescriptor listener_;
    FileDescriptor connection_;
    FileDescriptor clog_;
    std::uint16_t port_ = 0;
    std::string received_;
    bool closedByClient_ = false;
};

}  // namespace reef::test
