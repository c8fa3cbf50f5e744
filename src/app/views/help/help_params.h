#pragma once

#include <functional>

namespace reef {

/// The opening arguments of HELP_VIEW.
struct HelpParams {
    /// A start button takes the place of the close button.
    bool isGuide = false;
    /// Runs when that button is pressed.
    std::function<void()> callback;
};

}  // namespace reef
