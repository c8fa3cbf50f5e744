#pragma once

#include "engine/system/device.h"

namespace reef {

class KeyValueStore;

/// The real machine. A desktop has no device number, so it makes one up at the first start and keeps it in the store.
class DesktopDevice final : public Device {
public:
    DesktopDevice(Platform platform, KeyValueStore& store);

    Reachability reachability(const std::string& host) const override;
    bool isIpv6Only() const override;
    std::string clipboard() const override;
    void setClipboard(const std::string& text) override;

private:
    bool launchBrowser(const std::string& url) override;
};

}  // namespace reef
