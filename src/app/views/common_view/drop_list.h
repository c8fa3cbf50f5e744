#pragma once

#include <string>

#include "engine/base/color.h"

namespace reef {

class ListView;

/// The colour of the entry that an open drop list's field holds.
inline constexpr Color CHOSEN_ENTRY_COLOR = Color::rgb(0xffe27a);

/// Shows, in an open drop list, the entry named `chosen` in the colour of amounts and the others in white, and scrolls
/// that entry to the list's top where the list can scroll that far, so that it still shows whole entries only.
void markChosen(ListView& list, const std::string& chosen);

}  // namespace reef
