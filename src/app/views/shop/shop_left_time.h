#pragma once

#include <string>

namespace reef {

/// What a timed gun's card says of the seconds left: minutes and seconds under an hour, else hours and minutes, or the
/// hours alone on the hour. Empty once the time is over.
std::string shopLeftTimeText(double secondsLeft);

}  // namespace reef
