#pragma once

namespace reef {

class Node;
struct RedPoint;
struct TouchEvent;

/// How the lobby's buttons move and light up.
namespace lobby_effects {

/// Shrinks the touched button while it is held.
void touchBtnScale(const TouchEvent& touch);
void addStar(Node& button);
/// Shows or hides the pulsing dot of the button that the red point is for. Other red points are ignored.
void handleUpdateRedPoint(Node& lobby, const RedPoint& point);
void popOpen(Node& panel);
void popShut(Node& panel);

}  // namespace lobby_effects
}  // namespace reef
