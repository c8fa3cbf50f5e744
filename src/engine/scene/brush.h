#pragma once

#include "engine/render/drawing.h"
#include "engine/scene/node.h"

namespace reef {

/// The brush of a node in its `draw`: its place, tint, opacity and program.
inline Brush brushOf(const Node& node, const DrawState& state, BlendMode blend = BlendMode::normal) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and it runs for every quad.
    const auto alpha = static_cast<std::uint8_t>(state.opacity * Node::OPAQUE + 0.5f);
    return {state.transform, node.color().withAlpha(alpha), node.programState().get(), blend};
}

}  // namespace reef
