#pragma once

#include "engine/actions/action.h"
#include "engine/scene/node.h"

/// The HUD's signs that take no touch. They come placed in its space, and all but `bossEvent` remove themselves.
namespace reef::notices {

/// Shows a player who has just come in which seat is theirs.
Ref<Node> selfArrow(Vec2 seatPoint);
Ref<Node> fishTide();
Ref<Node> bossEvent();
/// Tells that a shot cost half, by a word that drifts off the gun; it goes on `layer`, over the seat's award banner.
void showHalved(const Node& gunAssembly, Node& layer, int z);

/// Tilts to either side and back, in 0.6 s each time.
Action wobble(float degrees, int times);

}  // namespace reef::notices
