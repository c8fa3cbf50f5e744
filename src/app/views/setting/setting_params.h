#pragma once

#include <string>

namespace reef {

namespace SettingConst {
enum class Tab { INFO = 1, GIFT_CODE, SOUND, BIND_PHONE };
}

/// The opening arguments of SETTING_VIEW.
struct SettingParams {
    SettingConst::Tab index = SettingConst::Tab::INFO;
    /// Names the screen that asked for a phone binding. The server is not told.
    std::string bindSource = "normalBind";
};

}  // namespace reef
