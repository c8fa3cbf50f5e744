#pragma once

#include <string>
#include <vector>

#include "engine/system/device.h"

namespace reef {

/// A device that exists only in memory, for runs that must leave the desktop alone. Everything about it can be set.
class VirtualDevice final : public Device {
public:
    explicit VirtualDevice(Platform platform)
        : Device({.platform = platform, .identifier = "490154203237518", .hardwareAddress = "02:00:5e:10:00:01"}) {}

    DeviceFacts& facts() { return facts_; }
    void setReachability(Reachability reachability) { reachability_ = reachability; }
    void setIpv6Only(bool ipv6Only) { ipv6Only_ = ipv6Only; }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    Reachability reachability(const std::string&) const override { return reachability_; }
    bool isIpv6Only() const override { return ipv6Only_; }
    std::string clipboard() const override { return clipboard_; }
    void setClipboard(const std::string& text) override { clipboard_ = text; }

private:
    bool launchBrowser(const std::string& url) override {
        openedUrls_.push_back(url);
        return true;
    }

    Reachability reachability_ = Reachability::WiFi;
    bool ipv6Only_ = false;
    std::string clipboard_;
    std::vector<std::string> openedUrls_;
};

}  // namespace reef
