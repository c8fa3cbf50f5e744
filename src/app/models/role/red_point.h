#pragma once

#include <map>
#include <string>
#include <variant>

namespace reef {

/// Whether the icon or lobby button of that name shows a dot.
struct RedPoint {
    /// The form of "Activity_Misc": a dot for each type of redeem-code activity.
    using ByType = std::map<int, bool>;

    std::string name;
    std::variant<bool, ByType> status = false;

    /// True when the dot, or any of the dots, is on.
    bool isLit() const;
};

}  // namespace reef
