#pragma once

#include <vector>

#include "app/views/catch_fish/catch_fish_view.h"
#include "server/room_service.h"
#include "support/game.h"

namespace reef::test {

/// Takes a game into a fishing room, and stages what happens there. Unless its `rules` are changed before entering,
/// the player has seat 3 and the sea to themselves: no robots, no fish but those placed, and no catch.
class Battle {
public:
    static constexpr std::int64_t START_GOLD = 100000;

    explicit Battle(Game& game);

    /// Starts the client if need be, and waits until the sea can be touched. No pop-up greets the player.
    void enter();
    /// Seats a player who has no client, and gives their role id.
    int seatGuest(int seat);

    /// Bears a fish that is now at that point of the room, and swims slowly to the left. Gives its id.
    int place(int type, Vec2 point, std::vector<int> children = {});
    /// The same record, not yet announced.
    BornFish bornAt(int type, Vec2 point, std::vector<int> children = {});
    /// Announces fish and waits until the client has made them. Gives the id of the last.
    int bear(std::vector<BornFish> fishes);
    /// Lets the server pay a fish out to the player.
    void capture(int fishId);

    template <class Data>
    void push(const Push<Data>& proto, const std::type_identity_t<Data>& body = {}) {
        game_.server.game().pushToAll(proto, body);
        game_.player.waitFrames(DELIVERY_FRAMES);
    }

    server::RoomRules& rules() { return service().rules; }
    server::Room& room() { return *service().roomOf(game_.role().id); }
    static CatchFishView& view();
    static CatchFishModel& model() { return modelOf<CatchFishCtrl>(); }
    /// Null for a fish that is not in the client's table.
    static FishObject* fish(int fishId) { return view().fishes().find(fishId); }
    /// Where a point of the room is on the screen.
    static Vec2 onScreen(Vec2 point) { return view().child("fishLayer").toWorld(flipY(point)); }
    /// The animations of one row that are showing on a layer of the sea.
    static std::vector<AnimationView*> effects(int animeId, std::string_view layer = "fishLayer");

private:
    /// One for a push to arrive, and one for the task runner.
    static constexpr int DELIVERY_FRAMES = 2;

    server::RoomService& service() { return game_.server.feature<server::RoomService>(); }
    void start();

    Game& game_;
};

}  // namespace reef::test
