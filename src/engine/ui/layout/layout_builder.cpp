#include "engine/ui/layout/layout_builder.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/text/text_display.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_library.h"
#include "engine/ui/layout/timeline.h"

namespace reef {
namespace {

/// The tags that fill their parent unless they are given a size.
bool fillsParent(const LayoutSource& source) {
    const std::string& tag = source.tag;
    return tag == "layout" || tag == "panel" || tag == "scroll" || tag == "list" || tag == "pages";
}

Placement placementOf(const LayoutElement& e) {
    Placement placement{{e.length("x"), e.length("left"), e.length("right"), e.length("centerX"), e.length("width")},
                        {e.length("y"), e.length("bottom"), e.length("top"), e.length("centerY"), e.length("height")}};
    for (AxisPlacement* axis : {&placement.horizontal, &placement.vertical}) {
        if (fillsParent(e.source()) && !axis->extent && !(axis->low && axis->high)) axis->extent = Length::percent(100);
    }
    return placement;
}

/// What grows with its content must grow away from the edge that it is held to.
float anchorByEdge(const AxisPlacement& axis, float usual) {
    if (axis.position) return usual;
    return axis.low ? 0 : axis.high ? 1 : 0.5f;
}

bool growsWithContent(const Node& node) {
    const auto* panel = dynamic_cast<const Panel*>(&node);
    return panel != nullptr && panel->flow() ? true : dynamic_cast<const TextDisplay*>(&node) != nullptr;
}

Vec2 anchorOf(const LayoutElement& e, const Node& node, const Placement& placement) {
    const std::string value = e.text("anchor");
    if (value.find_first_of("0123456789") != std::string::npos) return e.pair("anchor");
    Vec2 usual = node.anchor();
    if (growsWithContent(node)) {
        usual = {anchorByEdge(placement.horizontal, usual.x), anchorByEdge(placement.vertical, usual.y)};
    }
    using namespace anchor;
    return e.choice<Vec2>("anchor",
                          {{"topLeft", TOP_LEFT},
                           {"top", TOP},
                           {"topRight", TOP_RIGHT},
                           {"left", LEFT},
                           {"center", CENTER},
                           {"right", RIGHT},
                           {"bottomLeft", BOTTOM_LEFT},
                           {"bottom", BOTTOM},
                           {"bottomRight", BOTTOM_RIGHT}},
                          usual);
}

void applyCommon(const LayoutElement& e, Node& node, const Placement& placement) {
    node.setName(e.text("name", node.name()));
    node.setTag(e.integer("tag"));
    node.setLocalZOrder(e.integer("z"));
    node.setAnchor(anchorOf(e, node, placement));
    node.setScale(e.pair("scale", node.scale()));
    node.setRotation(e.number("rotation"));
    node.setVisible(e.flag("visible", true));
    if (e.has("tint")) node.setColor(e.color("tint"));
    node.setOpacity(static_cast<std::uint8_t>(std::clamp(e.integer("opacity", node.opacity()), 0, +Node::OPAQUE)));
    node.setCascadeOpacity(e.flag("cascade", true));
    if (auto* widget = dynamic_cast<Widget*>(&node)) {
        widget->setTouchEnabled(e.flag("touch", widget->isTouchEnabled()));
        widget->setEnabled(e.flag("enabled", true));
        widget->setBright(e.flag("bright", true));
        if (e.has("pressScale")) widget->setPressScale(e.number("pressScale"));
    }
}

struct Made {
    Ref<Node> node;
    Placement placement;
};

Made makeNode(const LayoutSource& source) {
    const LayoutLibrary::Factory* factory = layouts().findTag(source.tag);
    if (factory == nullptr) fail("{}: there is no tag <{}>", source.where, source.tag);
    for (const std::string& sheet : source.sheets) spriteFrames().loadSheet(sheet);
    const LayoutElement element(source);
    Made made{(*factory)(element), placementOf(element)};
    applyCommon(element, *made.node, made.placement);
    element.rejectUnread();
    return made;
}

void addContents(Node& node, const LayoutSource& source);

void addElement(Node& parent, const LayoutSourcePtr& source) {
    const auto [node, placement] = makeNode(*source);
    if (auto* widget = dynamic_cast<Widget*>(&parent)) {
        Widget& container = widget->container();
        container.place(container.addChild(node), placement);
        if (dynamic_cast<Widget*>(node.get()) == nullptr) {
            container.setRecipe(*node, [source] { return buildLayoutNode(source); });
        }
    } else {
        placement.resize(parent.addChild(node), parent.size());
        placement.move(*node, parent.size());
    }
    addContents(*node, *source);
}

void addContents(Node& node, const LayoutSource& source) {
    auto* widget = dynamic_cast<Widget*>(&node);
    for (const LayoutSourcePtr& child : source.children) {
        if (child->tag != "animate") {
            addElement(node, child);
        } else if (widget != nullptr) {
            widget->addTimeline(timelineOf(LayoutElement(*child)));
        } else {
            node.runAction(timelineOf(LayoutElement(*child)));
        }
    }
    // Only now do the children that follow their content have their sizes.
    if (widget != nullptr) widget->container().layOut();
}

}  // namespace

Ref<Node> buildLayoutNode(const LayoutSourcePtr& source) {
    const auto [node, placement] = makeNode(*source);
    placement.resize(*node, SCREEN_SIZE);
    addContents(*node, *source);
    return node;
}

}  // namespace reef
