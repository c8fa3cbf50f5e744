#pragma once

#include <functional>
#include <vector>

namespace reef::test {

/// One call of a controller that sends a request to the game server.
using Errand = std::function<void()>;

/// What a logged-in player can ask for anywhere, beyond the start-up requests.
std::vector<Errand> lobbyErrands();
/// What can be asked for from a seat, about a fish that swims there.
std::vector<Errand> roomErrands(int fishId);
/// Every call of the web APIs that a logged-in player can make, the orders of every payment road among them.
std::vector<Errand> webErrands();
/// The calls of the web APIs that only a build with a channel SDK makes, or one whose channel binds its users.
std::vector<Errand> channelErrands();
/// The ways into a room.
std::vector<Errand> entryErrands();

}  // namespace reef::test
