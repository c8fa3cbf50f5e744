/*
 * Opens web addresses only: the text is parsed first, and the launcher gets the parsed URL written
 * out again.
 */
#include "engine/system/device.h"

#include "engine/base/log.h"
#include "engine/system/url.h"

namespace reef {

bool Device::openUrl(std::string_view address) {
    const auto url = Url::parse(address);
    if (url && url->isWeb()) return launchBrowser(url->toString());
    logInfo("not opening an address that is neither http nor https");
    return false;
}

}  // namespace reef
