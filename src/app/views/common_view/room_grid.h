#pragma once

#include <vector>

#include "msg/catch_fish.h"

namespace reef {

class Node;
class ScrollView;

/// Lays room cards of one size out two to a line, the first at the top left, line by line. The list's content grows
/// to hold them all and never shrinks.
void layRoomsOut(ScrollView& list, const std::vector<Node*>& cards);

/// Shows the avatars of a room's players on the card's seat panels "pnlAvatar1" to "pnlAvatar4" and hides the other
/// seats. A seat outside 1 to 4 names no panel and is skipped.
void showRoomSeats(Node& card, const std::vector<msg::catch_fish::VipSeat>& seats);

}  // namespace reef
