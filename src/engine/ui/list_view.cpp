#include "engine/ui/list_view.h"

namespace reef {

ListView::ListView(Size size, ScrollDirection direction) : ScrollView(size, direction) {
    setItemFlow(direction == ScrollDirection::horizontal ? Flow{.kind = Flow::Kind::row, .alignment = {0, 0.5f}}
                                                         : Flow{.kind = Flow::Kind::column, .alignment = {0.5f, 0}});
}

void ListView::insertItem(std::size_t index, Ref<Node> item) {
    content().insertChild(std::move(item), index);
}

Ref<Widget> ListView::createCopy() const {
    const auto copy = create<ListView>();
    copyScrollingTo(*copy);
    return copy;
}

}  // namespace reef
