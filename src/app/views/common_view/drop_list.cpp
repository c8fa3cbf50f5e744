/*
 * Finds the chosen entry by its node name, recolours the entries and scrolls to it.
 */
#include "app/views/common_view/drop_list.h"

#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace reef {

void markChosen(ListView& list, const std::string& chosen) {
    for (const Ref<Node>& node : list.items()) {
        auto* entry = dynamic_cast<Text*>(node.get());
        if (entry == nullptr) continue;
        const bool isChosen = entry->name() == chosen;
        entry->setTextColor(isChosen ? CHOSEN_ENTRY_COLOR : color::WHITE);
        if (!isChosen) continue;
        const Rect area = list.worldTransform().inverse().apply(entry->worldBounds());
        // In a list 300 high with a top padding of 10, an entry whose top is at 200 lies 90 too
        // low, so the offset grows by 90.
        const float belowTop = list.size().height - list.itemFlow().padding.top - area.top();
        list.scrollTo(list.offset() + Vec2{0, belowTop});
    }
}

}  // namespace reef
