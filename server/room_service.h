#pragma once

#include <list>
#include <vector>

#include "app/protocol/boss.h"
#include "server/hook.h"
#include "server/room/room.h"

namespace reef::server {

/// Seats players in rooms, answers what they do there, and decides every catch.
class RoomService : public Feature {
public:
    explicit RoomService(LocalServer& server);

    /// Null while the role is in no room.
    Room* roomOf(RoleId role);
    /// Null when there is no such room.
    Room* find(int roomId);
    /// Pays a fish out to a sitter as if a bullet of that level had caught it, with all that it takes along.
    void capture(Room& room, Sitter& sitter, int fishId, int level);
    /// A room that nobody is seated in by chance: a private one, or a match.
    Room& open(RoomTerms terms);
    /// Empty rooms go.
    void leave(Role& role);
    /// Everybody seated in the open rooms, robots included.
    int classicPlayers() const;

    RoomRules rules;
    /// A player has taken a seat in an open room.
    Hook<Role&> entered;
    /// A player's catch: the fish's type and the gold that it paid, as each fish of a catch is paid.
    Hook<Role&, int, std::int64_t> fishCaught;
    /// A player's freeze, critical strike or slice.
    Hook<Role&> skillUsed;

private:
    struct Kill {
        RoleId roleId = 0;
        msg::boss::KillRecord record;

        static void forEachField(auto& self, auto&& visit) {
            visit("roleId", self.roleId);
            visit("record", self.record);
        }
    };

    /// Answers a request that only somebody in a room can make. The handler takes the room, the sitter and the body.
    void onSeated(const auto& proto, auto handler);

    msg::catch_fish::RoomInfo enter(Role& role);
    msg::catch_fish::VipRoomList vipRooms();
    Reply<msg::catch_fish::RoomInfo> createVipRoom(Role& role, const msg::catch_fish::NewVipRoom& terms);
    Reply<msg::catch_fish::RoomInfo> enterVipRoom(Role& role, const msg::catch_fish::VipRoomEntry& entry);
    Reply<> updateGun(Role& role, const msg::catch_fish::GunInfo& gun);
    ErrorCode fire(Room& room, Sitter& sitter, const msg::catch_fish::FireInfo& shot);
    ErrorCode slice(Room& room, Sitter& sitter, const msg::catch_fish::SliceInfo& sliced);
    void hit(Room& room, Sitter& sitter, const msg::catch_fish::HitInfo& report);
    void tryCatch(Room& room, Sitter& sitter, int fishId, int level);
    void killPrizeFish(Room& room, const Sitter& sitter, const BornFish& fish);
    std::vector<int> takenAlong(Room& room, const BornFish& fish);
    msg::boss::KillRecords kills(std::optional<RoleId> of) const;
    /// Tells every player the number of those fishing in the open rooms, when it has changed.
    void tellClassicPlayers();

    LocalServer& server_;
    std::list<Room> rooms_;
    int lastRoomId_ = 0;
    std::vector<Kill> kills_;
    int toldClassicPlayers_ = -1;
};

}  // namespace reef::server
