/*
 * Keeps two check boxes in step and reports a change of tab through one callback.
 */
#include "app/views/common_view/tab_pair.h"

#include "engine/ui/check_box.h"

namespace reef {

TabPair::TabPair(CheckBox& first, CheckBox& second, std::function<void(int)> onChosen)
    : first_(first), second_(second), onChosen_(std::move(onChosen)) {
    // Both callbacks capture this, so the pair must stay at its address while the boxes can still
    // call it.
    first_.onChange([this](bool) { touch(1); });
    second_.onChange([this](bool) { touch(2); });
}

void TabPair::touch(int tab) {
    // Set before the early return, so a touch on the current tab cannot leave it unselected.
    first_.setSelected(tab == 1);
    second_.setSelected(tab == 2);
    if (tab == current_) return;
    current_ = tab;
    onChosen_(tab);
}

}  // namespace reef
