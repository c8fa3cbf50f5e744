#pragma once

#include <optional>
#include <string>

#include "app/utils/markup_parser.h"
#include "engine/scene/node.h"
#include "engine/text/text_style.h"

namespace reef {

/// What one element of a markup text stands for on the screen: a text in one style, a picture or a line break.
struct MarkupRun {
    enum class Kind { text, picture, lineBreak };

    /// The run of `element`, with `style` and `opacity` for a text that names none of its own. Nothing, and a log line,
    /// for an unknown tag or a picture that does not exist. Values of the wrong form are ignored.
    static std::optional<MarkupRun> from(const markup_parser::Element& element, const TextStyle& style,
                                         std::uint8_t opacity);

    Kind kind = Kind::text;
    std::u32string text;
    TextStyle style;
    /// Already scaled and turned.
    Ref<Node> picture;
    Vec2 offset;
    std::uint8_t opacity = Node::OPAQUE;
    int zOrder = 0;
    /// What a tap on the run passes to the label's handler. Without it the run takes no touches.
    std::optional<markup_parser::Value> event;
};

/// The room that a text or picture takes on its line: its size as scaled, however it is turned.
inline Size roomOf(const Node& node) {
    return node.size() * std::abs(node.scale().x);
}

}  // namespace reef
