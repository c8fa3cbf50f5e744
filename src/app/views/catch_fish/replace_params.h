#pragma once

#include <functional>

namespace reef {

/// The opening arguments of REPLACE_PACKAGE_VIEW and REPLACE_AWARD_VIEW.
struct ReplaceParams {
    std::function<void()> closeHandler;
};

}  // namespace reef
