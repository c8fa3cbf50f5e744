#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/protocol/catch_fish.h"
#include "server/feature.h"
#include "server/room/room_rules.h"
#include "server/room/sea.h"
#include "server/room/spawner.h"

namespace reef::server {

/// What sets a room apart from the open ones that anybody is seated in.
struct RoomTerms {
    enum class Kind { open, vip, arena };
    Kind kind = Kind::open;
    /// Of a private room: empty for none. It never leaves the server.
    std::string password;
    /// 0 for the gun table's own floor.
    int minGunLevel = 0;
    /// Of a match: its kind in `arena_config`, the gold that each player starts with and how long it runs from now.
    int type = 0;
    int level = 0;
    std::int64_t bullets = 0;
    double matchSeconds = 0;
};

/// Somebody on a seat: a player, or a robot whose `Role` the room owns.
struct Sitter {
    Role* role = nullptr;
    int pos = 0;
    std::optional<int> aimObjectId;
    /// The level that each bullet in flight was paid at, by id.
    std::map<int, int> bullets;
    int nextBulletId = 1;
    double lastFireTime = -1;
    double critEnds = 0;
    std::optional<double> sliceEnds;
    /// In a match: the gold that it is played with, which is not the role's, and what its catches have earned.
    std::int64_t matchGold = 0;
    std::int64_t score = 0;
    int state = 1;
};

/// One fishing room: its seats, its sea, and the pushes that tell its players of both. Times are on the room's clock.
class Room {
public:
    static constexpr RoleId LAST_ROBOT_ID = 2000;

    Room(LocalServer& server, const RoomRules& rules, int id, RoomTerms terms = {});

    int id() const { return id_; }
    const RoomTerms& terms() const { return terms_; }
    bool isMatch() const { return terms_.kind == RoomTerms::Kind::arena; }
    /// What a sitter's shots are paid from: the role's gold, or in a match the match's.
    static std::int64_t& purse(Sitter& sitter, bool isMatch) { return isMatch ? sitter.matchGold : sitter.role->gold; }
    std::int64_t& purse(Sitter& sitter) const { return purse(sitter, isMatch()); }
    const std::map<RoleId, Sitter>& sitters() const { return sitters_; }

    /// Seats a player, in place of a robot if need be, and describes the room to them.
    msg::catch_fish::RoomInfo enter(Role& role);
    /// Seats a robot that the room makes, as a scripted opponent of a match.
    void addOpponent(const std::string& nickname, int avatar, int pos);
    msg::catch_fish::RoomInfo describe() const;
    /// On the room's clock.
    double endsAt() const { return endsAt_; }
    void leave(RoleId role);
    /// Null for somebody who is not here.
    Sitter* sitter(RoleId role);
    int playerCount() const;

    /// Ten times a second.
    void tick();
    double now() const { return server_.clock().now() - createTime_; }
    Sea& sea() { return sea_; }
    Spawner& spawner() { return spawner_; }

    /// Announces fish, and gives the id of the last.
    int bear(std::vector<BornFish> fishes);
    void tide();
    void freeze();
    /// Debits a shot and shows it to the others. Every shot that is not refused for lack of gold takes an id.
    ErrorCode fire(Sitter& shooter, const msg::catch_fish::FireInfo& shot);
    void pushGold(const Sitter& sitter);
    /// Shots are taken only in the last two minutes of a match, and none after its end.
    bool isFiringTime() const;

    /// To every player of the room but one.
    template <class Data>
    void tell(const Push<Data>& proto, const std::type_identity_t<Data>& body = {}, RoleId except = 0) {
        for (const auto& [id, sitter] : sitters_) {
            if (id != except) server_.game().push(id, proto, body);
        }
    }

private:
    void seat(Role& role, int pos);
    std::vector<int> seatsWithout(bool countRobots) const;
    void addRobots(int reservedSeat);
    /// The first name from the robot's own on that nobody in the room has.
    std::string freeRobotName(RoleId robot) const;
    void fireRobot(Sitter& robot);
    void everySecond();
    void raiseMultipliers();

    LocalServer& server_;
    const RoomRules& rules_;
    int id_;
    RoomTerms terms_;
    double createTime_;
    Sea sea_;
    Spawner spawner_;
    std::map<RoleId, Sitter> sitters_;
    std::map<RoleId, Role> robots_;
    RoleId lastRobotId_ = 0;
    int ticks_ = 0;
    double nextTide_;
    double spawnsResume_ = 0;
    double freezeEnds_ = 0;
    double endsAt_;
};

}  // namespace reef::server
