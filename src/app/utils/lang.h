#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/color.h"

namespace reef {

inline constexpr const char* DEFAULT_FONT_NAME = "ui/ccyt.ttf";
inline constexpr int DEFAULT_FONT_SIZE = 22;
inline constexpr Color DEFAULT_BUTTON_COLOR{251, 255, 255};

/// The text of a key in the configured language. A key that the table lacks is warned about and given back itself.
std::string _LANG(std::string_view key);

/// The text of a key that counts something, to be filled with the count. English names one thing otherwise than
/// many, so a count of one takes the key followed by "_ONE" where the table has it.
std::string _LANG_COUNT(std::string_view key, std::int64_t count);

/// Whether the table has the key, for values that may be either a key or a finished text.
bool hasText(std::string_view key);

/// Reads the configured language's table now; a missing one is an error.
void loadTexts();

}  // namespace reef
