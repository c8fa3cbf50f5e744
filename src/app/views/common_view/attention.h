#pragma once

#include "engine/base/geometry.h"

namespace reef {

class Node;

/// The ways in which a button asks to be tapped, alike in the lobby and in a room. Each goes on for ever.
namespace attention {

/// Swells and shrinks slowly.
void pulse(Node& node);
/// Stretches and squashes, with a rest after each breath.
void breathe(Node& node);
/// A pulsing dot named "redPoint", hidden at first.
Node& addRedPoint(Node& parent, Vec2 position, int z);

}  // namespace attention
}  // namespace reef
