#include "app/views/common_view/prize_name.h"

#include "app/global.h"
#include "engine/ui/text.h"

namespace reef {

void showPrizeName(Text& name, const std::string& text) {
    name.setText(text);
    if (!global().isEnglish()) return;
    TextBox box = name.box();
    // Without a height to keep to, the lines grow about the name's centre.
    box.wrap = true;
    box.size.height = 0;
    name.setBox(box);
}

}  // namespace reef
