#include "app/views/common_view/prize_name.h"

#include "engine/base/error.h"
#include "engine/ui/text.h"

namespace reef {

std::string unbrokenName(std::string_view name) {
    constexpr std::string_view NO_BREAK_SPACE = "\u00a0";
    std::string joined;
    for (const char c : name) {
        if (c == ' ') {
            joined += NO_BREAK_SPACE;
        } else {
            joined += c;
        }
    }
    return joined;
}

void showPrizeName(Text& name, const std::string& text) {
    TextBox box = name.box();
    // Without a height the lines would grow out of the slot, over its frame.
    if (box.size.height <= 0) fail("the prize name {} has no height to keep to", name.name());
    box.wrap = true;
    box.shrinkToFit = true;
    name.setBox(box);
    name.setText(text);
}

}  // namespace reef
