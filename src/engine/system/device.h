#pragma once

#include <string>
#include <string_view>

#include "engine/base/event_dispatcher.h"
#include "engine/system/platform.h"

namespace reef {

enum class Reachability { None = 0, Mobile = 1, WiFi = 2 };

/// What stays the same while the game runs.
struct DeviceFacts {
    Platform platform = Platform::Android;
    std::string identifier;
    /// Such as "02:00:00:00:00:00".
    std::string hardwareAddress;
    /// "ETC" on devices whose textures are compressed that way, else empty.
    std::string textureCompression;
    bool isArm64 = false;
};

/// The machine that the game runs on: what it is, its network, clipboard and browser.
class Device {
public:
    /// Dispatched by the window when the player leaves the game for another program, and comes back.
    static constexpr Event<> EVENT_ENTER_BACKGROUND{"EVENT_ENTER_BACKGROUND"};
    static constexpr Event<> EVENT_ENTER_FOREGROUND{"EVENT_ENTER_FOREGROUND"};

    explicit Device(DeviceFacts facts) : facts_(std::move(facts)) {}
    virtual ~Device() = default;

    Platform platform() const { return facts_.platform; }
    const std::string& identifier() const { return facts_.identifier; }
    const std::string& hardwareAddress() const { return facts_.hardwareAddress; }
    const std::string& textureCompression() const { return facts_.textureCompression; }
    bool isArm64() const { return facts_.isArm64; }

    /// The network that would lead to the host. A host on this very machine needs none to be up.
    virtual Reachability reachability(const std::string& host) const = 0;
    virtual bool isIpv6Only() const = 0;

    virtual std::string clipboard() const = 0;
    virtual void setClipboard(const std::string& text) = 0;

    /// Shows an http or https address in the browser; anything else is refused.
    bool openUrl(std::string_view address);

    EventDispatcher& events() { return events_; }

protected:
    virtual bool launchBrowser(const std::string& url) = 0;

    DeviceFacts facts_;

private:
    EventDispatcher events_;
};

Device& device();

}  // namespace reef
