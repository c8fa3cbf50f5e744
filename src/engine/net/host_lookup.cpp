/*
 * Resolves a host into socket addresses, at once when that needs no name service and otherwise on
 * a detached thread. Either way the result lands in a shared `Answer`, whose `ready` flag tells
 * `addresses` when the list may be read.
 */
#include "engine/net/host_lookup.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace reef {
namespace {

constexpr std::string_view LOCALHOST = "localhost";

/// A null host gives the loopback addresses.
std::vector<SocketAddress> resolve(const char* host, std::uint16_t port, int flags, bool preferIpv6) {
    const addrinfo hints{.ai_flags = flags | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    if (getaddrinfo(host, std::to_string(port).c_str(), &hints, &first) != 0) return {};
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(first, freeaddrinfo);

    std::vector<SocketAddress> addresses;
    for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
        // The bytes are copied because the system's list is freed on return.
        addresses.push_back({entry->ai_family, {reinterpret_cast<const char*>(entry->ai_addr), entry->ai_addrlen}});
    }
    const int preferred = preferIpv6 ? AF_INET6 : AF_INET;
    std::stable_partition(addresses.begin(), addresses.end(),
                          [=](const SocketAddress& address) { return address.family == preferred; });
    return addresses;
}

}  // namespace

struct HostLookup::Answer {
    std::vector<SocketAddress> addresses;
    std::atomic<bool> ready = false;
};

HostLookup::HostLookup(const std::string& host, std::uint16_t port, bool preferIpv6)
    : answer_(std::make_shared<Answer>()) {
    answer_->addresses = resolve(host == LOCALHOST ? nullptr : host.c_str(), port, AI_NUMERICHOST, preferIpv6);
    // An empty name counts as finished with no addresses, and no thread is started for it.
    if (!answer_->addresses.empty() || host.empty()) {
        answer_->ready = true;
        return;
    }
    // The thread holds its own reference to the answer, so the lookup may be destroyed first.
    std::thread([answer = answer_, host, port, preferIpv6] {
        answer->addresses = resolve(host.c_str(), port, 0, preferIpv6);
        // Set last: once a reader sees true, the list is complete and no longer changes.
        answer->ready = true;
    }).detach();
}

const std::vector<SocketAddress>* HostLookup::addresses() const {
    return answer_->ready ? &answer_->addresses : nullptr;
}

bool isLoopbackHost(const std::string& host) {
    if (in_addr v4{}; inet_pton(AF_INET, host.c_str(), &v4) == 1) {
        // Only the top byte counts: 0x7F000001 shifted right by 24 bits leaves 127, so the whole
        // 127 block matches.
        return ntohl(v4.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    if (in6_addr v6{}; inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return host == LOCALHOST;
}

}  // namespace reef
