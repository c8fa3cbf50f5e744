/*
 * Puts the private room list into the gallery: filled, empty, refused by the server, and with its
 * two panels open. The server side is prepared first, as rooms or as a refusal, and then the
 * client connects and opens the view. The panel entries reuse the filled list and tap their way on
 * from it.
 */
#include "app/error_code.h"
#include "app/protocol/catch_fish.h"
#include "gallery/gallery.h"
#include "server/room_service.h"

namespace reef::test {
namespace {

using server::RoomTerms;

/// Five private rooms of other players, some locked, some with a lowest rate.
void openList(Game& game) {
    auto& rooms = game.server.feature<server::RoomService>();
    // The terms cover the four combinations: password only, lowest rate only, both, and neither.
    // The fifth room repeats the rate with a smaller number.
    const RoomTerms terms[] = {{.kind = RoomTerms::Kind::vip, .password = "reef"},
                               {.kind = RoomTerms::Kind::vip, .minGunLevel = 500},
                               {.kind = RoomTerms::Kind::vip, .password = "x", .minGunLevel = 5000},
                               {.kind = RoomTerms::Kind::vip},
                               {.kind = RoomTerms::Kind::vip, .minGunLevel = 100}};
    int guest = 0;
    for (const RoomTerms& term : terms) {
        server::Room& room = rooms.open(term);
        for (int seat = 0; seat <= guest % 4; ++seat, ++guest) {
            // The guest number runs on from room to room, so no nickname comes twice, while the
            // avatars go round from 1 to 5. A gunLevel of 5000 meets the highest minGunLevel
            // above.
            room.enter(game.server.roles().create(
                {.nickname = "Guest " + std::to_string(guest), .avatar = guest % 5 + 1, .gunLevel = 5000}));
        }
    }
    // The client connects only after the rooms are open and occupied, so its first request for the
    // list finds them complete.
    game.startConnected();
    viewManager->showView(VIP_ROOM_VIEW);
    game.player.wait(0.3);
}

const GalleryEntry list{VIP_ROOM_VIEW, openList};
const GalleryEntry empty{VIP_ROOM_VIEW, "empty", [](Game& game) {
                             game.startConnected();
                             viewManager->showView(VIP_ROOM_VIEW);
                         }};
const GalleryEntry failed{VIP_ROOM_VIEW, "failed", [](Game& game) {
                              // Arranged before the connection, so that the view's request for the
                              // list is met with the timeout error.
                              game.server.game().replyTo(M_CatchFish.getVipRoomList).refuse(SystemError::timeout);
                              game.startConnected();
                              viewManager->showView(VIP_ROOM_VIEW);
                          }};
const GalleryEntry creating{VIP_ROOM_VIEW,
                            "create",
                            [](Game& game) {
                                openList(game);
                                // The second tap needs the panel that the first one opens, so the
                                // order matters.
                                game.player.tap("btnCreate").tap("pnlMinLevel");
                            },
                            {.front = "pnlCreateRoom"}};
const GalleryEntry locked{VIP_ROOM_VIEW,
                          "password",
                          [](Game& game) {
                              openList(game);
                              // The password panel belongs to a locked room, so the tap has to
                              // land on one. Of the five in openList, the first and the third
                              // opened have a password.
                              game.player.tap("imgItemBg");
                          },
                          {.front = "pnlRoomPassword"}};

}  // namespace
}  // namespace reef::test
