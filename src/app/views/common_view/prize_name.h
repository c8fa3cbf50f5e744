#pragma once

#include <string>
#include <string_view>

namespace reef {

class Text;

/// Writes a prize's name into a narrow box: a slot of a prize board or a column of a records list. A long name breaks
/// onto a second line, between words or characters, before its letters get smaller, so that it stays readable in
/// both languages; the box's height, which the layout gives, keeps both lines inside the slot.
void showPrizeName(Text& name, const std::string& text);

/// A prize's name for a sentence that tells of it, as a list of wins does: its words are joined by no-break spaces,
/// so that a line ends before the name or after it, never inside it.
std::string unbrokenName(std::string_view name);

}  // namespace reef
