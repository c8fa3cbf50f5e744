#pragma once

#include "engine/ui/scroll_view.h"

namespace reef {

/// A scroll view whose items stand one after another, or in a grid, and whose content is as long as they are. Items
/// come by `addCopy`, `addChild` or `insertItem`; they may be resized, hidden and removed, and the others close up.
class ListView : public ScrollView {
public:
    explicit ListView(Size size = {}, ScrollDirection direction = ScrollDirection::vertical);

    const std::vector<Ref<Node>>& items() const { return content().children(); }
    /// An index past the end appends.
    void insertItem(std::size_t index, Ref<Node> item);
    void removeAllItems() { removeAllChildren(); }

    const Flow& itemFlow() const { return *content().flow(); }
    void setItemFlow(const Flow& flow) { content().setFlow(flow); }

protected:
    Ref<Widget> createCopy() const override;
};

}  // namespace reef
