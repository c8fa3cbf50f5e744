#pragma once

#include <string>
#include <string_view>

namespace reef {

/// The dates of an activity's window while it runs, or the text of `endedKey` without a window or after its end.
std::string activityDates(int activityId, std::string_view endedKey);

}  // namespace reef
