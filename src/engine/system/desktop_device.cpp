/*
 * Answers questions about the computer from the operating system: the interface list for the
 * network, SDL for the clipboard and browser. The fixed facts are gathered once, while the base
 * class is being constructed, and the store must be usable by then because the identifier is read
 * from it or written to it. Network answers are not cached, so each call that needs one walks the
 * interfaces again.
 */
#include "engine/system/desktop_device.h"

#include <SDL.h>
#include <fmt/ranges.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netpacket/packet.h>

#include <memory>

#include "engine/base/log.h"
#include "engine/net/host_lookup.h"
#include "engine/system/crypto.h"
#include "engine/system/key_value_store.h"

namespace reef {
namespace {

constexpr const char* IDENTIFIER_KEY = "deviceIdentifier";
constexpr std::size_t IDENTIFIER_BYTES = 16;
constexpr const char* UNKNOWN_HARDWARE_ADDRESS = "02:00:00:00:00:00";
constexpr int HARDWARE_ADDRESS_BYTES = 6;
constexpr std::string_view MOBILE_INTERFACE_PREFIX = "ww";

#ifdef __aarch64__
constexpr bool IS_ARM64 = true;
#else
constexpr bool IS_ARM64 = false;
#endif

/// What the running interfaces, other than the loopback, have to offer.
struct Network {
    bool hasIpv4 = false;
    bool hasIpv6 = false;
    // Means something only once one of the two flags above is set; with no address at all it stays
    // true.
    bool onlyMobile = true;
    std::string hardwareAddress;

    // The system lists an interface once per address, so the same one can arrive here several
    // times. A hardware entry returns early and leaves `onlyMobile` alone: a running link without
    // a usable IP address is no connection. Link-local IPv6 addresses are passed over because they
    // reach no further than the local link.
    void add(const ifaddrs& interface) {
        const sockaddr* address = interface.ifa_addr;
        if (address->sa_family == AF_PACKET) return addHardware(*reinterpret_cast<const sockaddr_ll*>(address));
        if (address->sa_family == AF_INET) {
            hasIpv4 = true;
        } else if (address->sa_family == AF_INET6 &&
                   !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr)) {
            hasIpv6 = true;
        } else {
            return;
        }
        // One address on any other interface settles it, in whatever order they come: "wwan0" and
        // "eth0" together give false.
        onlyMobile = onlyMobile && std::string_view(interface.ifa_name).starts_with(MOBILE_INTERFACE_PREFIX);
    }

    void addHardware(const sockaddr_ll& link) {
        // The first address of six bytes wins; links with a shorter, longer or empty one are
        // passed over.
        if (!hardwareAddress.empty() || link.sll_halen != HARDWARE_ADDRESS_BYTES) return;
        hardwareAddress = fmt::format("{:02x}", fmt::join(link.sll_addr, link.sll_addr + link.sll_halen, ":"));
    }
};

Network surveyNetwork() {
    Network network;
    ifaddrs* first = nullptr;
    // A failed query looks like a machine without a network.
    if (getifaddrs(&first) != 0) return network;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        const bool isOutward = (interface->ifa_flags & IFF_RUNNING) && !(interface->ifa_flags & IFF_LOOPBACK);
        // The address is null for an interface that has none, and `add` dereferences it.
        if (isOutward && interface->ifa_addr) network.add(*interface);
    }
    return network;
}

DeviceFacts gatherFacts(Platform platform, KeyValueStore& store) {
    // An empty string counts as no identifier. The 16 random bytes become 32 hex digits, and even
    // if saving them fails, the store returns them below for this run.
    if (store.getString(IDENTIFIER_KEY).empty()) {
        store.setString(IDENTIFIER_KEY, toHex(secureRandomBytes(IDENTIFIER_BYTES)));
    }
    const std::string hardwareAddress = surveyNetwork().hardwareAddress;
    return {.platform = platform,
            .identifier = store.getString(IDENTIFIER_KEY),
            .hardwareAddress = hardwareAddress.empty() ? UNKNOWN_HARDWARE_ADDRESS : hardwareAddress,
            .isArm64 = IS_ARM64};
}

}  // namespace

DesktopDevice::DesktopDevice(Platform platform, KeyValueStore& store) : Device(gatherFacts(platform, store)) {}

Reachability DesktopDevice::reachability(const std::string& host) const {
    // Has to come first, because the survey leaves out the loopback and would report None on an
    // offline machine.
    if (isLoopbackHost(host)) return Reachability::WiFi;
    const Network network = surveyNetwork();
    if (!network.hasIpv4 && !network.hasIpv6) return Reachability::None;
    return network.onlyMobile ? Reachability::Mobile : Reachability::WiFi;
}

bool DesktopDevice::isIpv6Only() const {
    const Network network = surveyNetwork();
    return network.hasIpv6 && !network.hasIpv4;
}

std::string DesktopDevice::clipboard() const {
    // SDL allocates the text, so it must go back through `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopDevice::setClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) logInfo("cannot set the clipboard: {}", SDL_GetError());
}

bool DesktopDevice::launchBrowser(const std::string& url) {
    // SDL passes the address to the system's opener as one argument; no command line is built from it.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    logInfo("cannot open the browser: {}", SDL_GetError());
    return false;
}

}  // namespace reef
