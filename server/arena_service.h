#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "app/protocol/catch_fish.h"
#include "app/protocol/rank.h"
#include "server/game_server.h"
#include "server/kept_map.h"
#include "server/room/room.h"

namespace reef::server {

/// The arena: rooms that wait for four players who each pay a fee in treasure cards, the matches that they then play
/// against scripted opponents, and the records and rankings that the matches leave. A password never leaves it.
class ArenaService : public Feature {
public:
    /// A match lasts this long, and shots are taken only in its last two minutes.
    double matchSeconds = 150;
    /// The room of a match that is already running when the player is told of it.
    static constexpr double RUNNING_MATCH_SECONDS = 130;

    struct Seat {
        RoleId roleId = 0;
        int pos = 0;
        int avatar = 1;
        std::string nickname;
    };
    /// A room of the list, which waits until it has four players.
    struct Lobby {
        int roomId = 0;
        int type = 0;
        int level = 0;
        std::string password;
        bool isBegan = false;
        std::vector<Seat> seats;
        /// The room of its match, once the first player has entered it.
        int matchRoomId = 0;
    };

    explicit ArenaService(LocalServer& server);

    /// A room that scripted players wait in.
    Lobby& openLobby(int type, int level, std::string password, int waiting);
    /// Rooms of four kinds that others wait in, one behind the password "pearl", for a server that people try the game
    /// on.
    void openLobbiesToTry();
    /// Whether the start-up question about a running match is held back until the player sits in a room, and then
    /// answered with one. The client asks without a time limit, so a held question blocks nothing.
    bool offersRunningMatch = false;

private:
    /// What a player's matches have earned on the rankings, and since when: the midnight that began the day and the
    /// one that began the week (a Monday) that the two scores count for.
    struct Standing {
        std::int64_t day = 0;
        std::int64_t week = 0;
        std::int64_t dayOf = 0;
        std::int64_t weekOf = 0;

        static void forEachField(auto& self, auto&& visit) {
            visit("day", self.day);
            visit("week", self.week);
            visit("dayOf", self.dayOf);
            visit("weekOf", self.weekOf);
        }
    };
    /// One place on a ranking.
    struct Placing {
        RoleId roleId = 0;
        std::string nickname;
        std::int64_t score = 0;
        std::string prize;
    };

    /// A scripted player who sits beside these, under a name that none of them has while there are names to spare.
    Seat scriptedSeat(int pos, const std::vector<Seat>& beside);

    msg::catch_fish::ArenaList list(Role& role);
    Reply<std::int32_t> create(Role& role, const msg::catch_fish::NewArena& asked);
    Reply<std::int32_t> join(Role& role, const msg::catch_fish::ArenaJoin& asked);
    Reply<> cancel(Role& role);
    Reply<msg::catch_fish::RoomInfo> enter(Role& role, int roomId);
    Reply<> giveUp(Role& role, int roomId);
    msg::rank::Ranking ranking(const Role& role, bool isWeek);
    /// The ranking of the day or week that began at `since`, best first, with the prizes of the places that have one.
    std::vector<Placing> board(bool isWeek, std::int64_t since) const;
    /// Closes the days and weeks that have ended: their prize winners are told of their awards, and their scores
    /// start again from nothing.
    void closePastRankings();
    void closePastRanking(bool isWeek, std::int64_t current);
    std::int64_t weekBegan() const;

    /// Null unless the role waits in a room.
    Lobby* lobbyOf(RoleId role);
    Lobby* lobby(int roomId);
    const Json* kindOf(int type, int level) const;
    void seat(Lobby& lobby, const Role& role);
    /// Takes the role out of its room and gives the fee back; a room left to scripted players goes.
    void leaveLobby(Role& role, bool refunds);
    /// Takes the fee into a lobby that waits.
    bool payFee(Role& role, int fee);
    /// Gives back the fees that lobbies held when the server last stopped, however it stopped.
    void returnHeldFees();
    void snapshot(const Lobby& lobby);
    void fillLater(int roomId);
    void begin(Lobby& lobby);
    Room& startMatch(int type, int level, const std::vector<Seat>& opponents, double seconds);
    void endMatch(int roomId);
    void holdForRunningMatch(Role& role, GameServer::Answer<msg::catch_fish::DoingArena> answer);
    void offerRunningMatch(Role& role);

    /// Whose fee a lobby that waits holds, and how many cards: a lobby lives in memory alone, so the fees of those
    /// that a stop or a kill ended come back at the next start.
    KeptMap<RoleId, std::int64_t> heldFees_;
    std::list<Lobby> lobbies_;
    int lastLobbyId_ = 0;
    std::map<RoleId, GameServer::Answer<msg::catch_fish::DoingArena>> heldQuestions_;
    KeptMap<RoleId, std::vector<msg::catch_fish::ArenaRecord>> records_;
    KeptMap<RoleId, std::vector<msg::rank::RankAward>> rankAwards_;
    KeptMap<RoleId, Standing> standings_;
};

}  // namespace reef::server
