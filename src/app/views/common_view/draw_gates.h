#pragma once

#include <string>
#include <string_view>

namespace reef {

/// The checks that stand before a draw for real-world prizes. Each opens its alert and answers false when the draw must
/// wait: the confirm button leads to the settings' phone tab, or to the delivery address form.
struct DrawGates {
    /// Only when the account must bind a phone and has none.
    static bool passPhone(std::string_view titleKey, std::string_view contentKey, const std::string& bindSource);
    /// Without a usable delivery address.
    static bool passAddress(std::string_view titleKey);
};

}  // namespace reef
