#pragma once

#include <string>

namespace reef {

class Text;

/// Writes a prize's name into a narrow box: a slot of a prize board or a column of a records list. English breaks a
/// long name between its words onto a second line rather than shrink it out of reading; Chinese, which may break
/// between any two characters, keeps one line.
void showPrizeName(Text& name, const std::string& text);

}  // namespace reef
