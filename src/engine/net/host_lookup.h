#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace reef {

struct SocketAddress {
    int family = 0;
    std::string bytes;  ///< The system's address structure of that family.
};

/// Finds the addresses of a host without stalling a frame. Numeric addresses and "localhost" are known at once; any
/// other name is looked up on a thread, which an abandoned lookup leaves to finish by itself.
class HostLookup {
public:
    /// IPv4 addresses come first, unless `preferIpv6`.
    HostLookup(const std::string& host, std::uint16_t port, bool preferIpv6);

    /// Null until the lookup is over; empty for an unknown host.
    const std::vector<SocketAddress>* addresses() const;

private:
    struct Answer;
    std::shared_ptr<Answer> answer_;
};

/// Whether the name or address stands for this very machine.
bool isLoopbackHost(const std::string& host);

}  // namespace reef
