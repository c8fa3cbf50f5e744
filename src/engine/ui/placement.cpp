#include "engine/ui/placement.h"

#include <algorithm>

#include "engine/ui/widget.h"

namespace reef {
namespace {

std::optional<float> extentOf(const AxisPlacement& axis, float whole) {
    if (axis.extent) return std::max(axis.extent->within(whole), 0.f);
    if (axis.low && axis.high) return std::max(whole - axis.low->within(whole) - axis.high->within(whole), 0.f);
    return std::nullopt;
}

/// `reach` is the node's extent times its scale, so negative for a mirrored node.
float positionOf(const AxisPlacement& axis, float whole, float reach, float anchor) {
    if (axis.position) return axis.position->within(whole);
    const float half = std::abs(reach) / 2;
    float middle = whole / 2 + axis.center.value_or(Length{}).within(whole);
    if (axis.low) {
        middle = axis.low->within(whole) + half;
    } else if (axis.high) {
        middle = whole - axis.high->within(whole) - half;
    }
    return middle + (anchor - 0.5f) * reach;
}

}  // namespace

Placement Placement::lasting() const {
    Placement rules = *this;
    for (AxisPlacement* axis : {&rules.horizontal, &rules.vertical}) {
        if (!axis->extent || axis->extent->share != 0) continue;
        axis->extent.reset();
        if (axis->low) axis->high.reset();
    }
    return rules;
}

void Placement::resize(Node& node, Size parent) const {
    const auto width = extentOf(horizontal, parent.width);
    const auto height = extentOf(vertical, parent.height);
    if (!width && !height) return;
    if (auto* widget = dynamic_cast<Widget*>(&node)) {
        const Size fixed = widget->fixedSize();
        widget->setSize({width.value_or(fixed.width), height.value_or(fixed.height)});
    } else {
        node.setSize({width.value_or(node.size().width), height.value_or(node.size().height)});
    }
}

void Placement::move(Node& node, Size parent) const {
    node.setPosition(positionOf(horizontal, parent.width, node.size().width * node.scale().x, node.anchor().x),
                     positionOf(vertical, parent.height, node.size().height * node.scale().y, node.anchor().y));
}

}  // namespace reef
