/*
 * Runs the arena from the waiting lobby to the rankings. A player pays on creating or joining a
 * lobby, scripted players fill the free seats, and a full lobby begins; the match room itself is
 * opened when the first player enters. When its time is up, endMatch pays the winner and adds the
 * scores to the day and week standings, from which the rankings are built. A fee lies in heldFees_
 * until the lobby begins, so that it can be given back. A second way in is a match already
 * running, offered to a player who sits in a room.
 */
#include "server/arena_service.h"

#include <algorithm>
#include <set>

#include "app/error_code.h"
#include "app/models/catch_fish/catch_fish_config.h"
#include "server/calendar.h"
#include "server/room_service.h"
#include "server/wallet.h"

namespace reef::server {
namespace {

using namespace msg::catch_fish;

const FeatureRegistration<ArenaService> registration;

// Set on a sitter who gives up. The sitter keeps a place in the results but wins no award.
constexpr int STATE_GIVE_UP = 3;
/// Kinds of ranking, as `arena_rank_config` and the award history number them.
constexpr int RANK_DAY = 1, RANK_WEEK = 2;
/// A prize that has been won but not yet sent.
constexpr int AWARD_ON_ITS_WAY = 1;
constexpr int WEEK_DAYS = 7;
/// Between two scripted players who take a seat in a room that a player waits in.
constexpr double FILL_SECONDS = 1.5;
constexpr double SETTLING_SECONDS = 1;
/// Between two tries to keep the end of a match, while saving fails.
constexpr double SETTLING_AGAIN_SECONDS = 1;
/// Below the client's patience with a request.
/// The scripted players, in the language of the server's players.
constexpr std::array OPPONENTS{
    Words{"旗鱼", "Marlin"},  Words{"小丑鱼", "Clownfish"}, Words{"小鱼仔", "Nemo Jr"},        Words{"蓝鳍", "Bluefin"},
    Words{"泡泡", "Bubbles"}, Words{"海星星", "Starry"},    Words{"海带船长", "Captain Kelp"}, Words{"珍珠", "Pearly"}};
/// The others on the rankings, with what their matches have earned today and this week.
struct Rival {
    // These scores are fixed, so the rivals stand on every board with the same values, past ones
    // included.
    Words nickname;
    std::int64_t day;
    std::int64_t week;
};
constexpr std::array RIVALS{Rival{{"海底捞月的小王子", "MoonFisher"}, 98400, 402000},
                            Rival{{"Barracuda", "Barracuda"}, 87150, 388000},
                            Rival{{"CoralQueen", "CoralQueen"}, 76300, 351200},
                            Rival{{"潜水员老李", "DiverLee"}, 65020, 299800},
                            Rival{{"Finley", "Finley"}, 54800, 264000},
                            Rival{{"大白鲨来了", "GreatWhite"}, 43210, 230500},
                            Rival{{"Skipper", "Skipper"}, 38900, 201000},
                            Rival{{"OctopusInk", "OctopusInk"}, 30150, 176400},
                            Rival{{"金枪鱼", "Tuna"}, 22600, 150000},
                            Rival{{"Starfish88", "Starfish88"}, 15400, 121700},
                            Rival{{"Reefrunner", "Reefrunner"}, 9800, 99300},
                            Rival{{"小海龟", "LittleTurtle"}, 5200, 70100}};
// Passes on position and avatar alone; nicknames and role ids stay on the server.
std::vector<VipSeat> seatsOf(const ArenaService::Lobby& lobby) {
    std::vector<VipSeat> seats;
    for (const auto& seat : lobby.seats) seats.push_back({seat.pos, seat.avatar});
    return seats;
}

// Lobby seats mark a scripted player with role id 0. In a match room the scripted ones are told by
// Room::LAST_ROBOT_ID instead.
bool isScripted(const ArenaService::Seat& seat) {
    return seat.roleId == 0;
}

}  // namespace

ArenaService::ArenaService(LocalServer& server) : Feature(server) {
    keep("arenaRecords", records_);
    keep("arenaStandings", standings_);
    keep("arenaRankAwards", rankAwards_);
    keep("arenaHeldFees", heldFees_);
    // Has to follow the keep calls, as it reads heldFees_. The lobbies themselves are not kept, so
    // a fee still held at the start belongs to a seat that is gone.
    returnHeldFees();
    // A lobby or a seat whose fee is refused is not there.
    follow(lobbies_);
    follow(lastLobbyId_);
    on(M_CatchFish.getArenaList, &ArenaService::list);
    on(M_CatchFish.createArena, &ArenaService::create);
    on(M_CatchFish.joinArena, &ArenaService::join);
    on(M_CatchFish.cancelJoinArena, &ArenaService::cancel);
    on(M_CatchFish.enterArena, &ArenaService::enter);
    on(M_CatchFish.giveUpArena, &ArenaService::giveUp);
    on(M_CatchFish.getArenaResults, [this](Role& role) { return ArenaRecords{records_[role.id]}; });
    on(M_Rank.getArenaDayInfo, [this](Role& role) { return ranking(role, false); });
    on(M_Rank.getArenaWeekInfo, [this](Role& role) { return ranking(role, true); });
    on(M_Rank.getAwardInfo, [this](Role& role) { return msg::rank::RankAwards{rankAwards_[role.id]}; });
    game().onLater(M_CatchFish.getDoingArena, [this](Role& role, GameServer::Answer<DoingArena> answer) {
        holdForRunningMatch(role, std::move(answer));
    });
    // Told once the player has had a moment to sit down, so that the room on the screen hears of it.
    feature<RoomService>().entered.add([this](Role& role) {
        if (!heldQuestions_.contains(role.id)) return;
        // Takes the id and looks the role up again, since the player may have left the server or
        // the room within that second.
        after(SETTLING_SECONDS, [this, id = role.id] {
            if (Role* seated = roles().find(id); seated != nullptr && feature<RoomService>().roomOf(id) != nullptr)
                offerRunningMatch(*seated);
        });
    });
    game().roleLeft.add([this](Role& role) {
        heldQuestions_.erase(role.id);
        // A lobby that has begun keeps the seat, so a player who comes back can still enter the
        // match that was paid for.
        if (const Lobby* waiting = lobbyOf(role.id); waiting != nullptr && !waiting->isBegan) leaveLobby(role, true);
    });
}

// Starts no filling: the scripted players wait as they are until a player joins, and join sets the
// timer.
ArenaService::Lobby& ArenaService::openLobby(int type, int level, std::string password, int waiting) {
    Lobby& opened = lobbies_.emplace_back(Lobby{++lastLobbyId_, type, level, std::move(password)});
    for (int pos = 1; pos <= waiting && pos <= SEAT_COUNT; ++pos)
        opened.seats.push_back(scriptedSeat(pos, opened.seats));
    snapshot(opened);
    return opened;
}

ArenaService::Seat ArenaService::scriptedSeat(int pos, const std::vector<Seat>& beside) {
    const int avatar = random().between(1, 5);
    std::vector<std::string> names;
    for (const Words& words : OPPONENTS) {
        std::string name = say(words);
        // Skips names already seated in the lobby, a real player's nickname among them. If that
        // leaves none, the first name is used again.
        if (std::ranges::find(beside, name, &Seat::nickname) == beside.end()) names.push_back(std::move(name));
    }
    return {0, pos, avatar, names.empty() ? say(OPPONENTS.front()) : random().pick(names)};
}

void ArenaService::openLobbiesToTry() {
    openLobby(2, 1, "", 2);
    openLobby(2, 3, "pearl", 1);
    openLobby(2, 2, "", 3);
    openLobby(2, 4, "", 1);
}

ArenaList ArenaService::list(Role& role) {
    ArenaList listed{.myRoomId = 0};
    for (const Lobby& room : lobbies_) {
        // Only whether there is a password is told.
        listed.rooms.push_back(
            {room.roomId, room.type, room.level, room.password.empty() ? "" : "*", room.isBegan, seatsOf(room)});
    }
    if (const Lobby* mine = lobbyOf(role.id)) listed.myRoomId = mine->roomId;
    return listed;
}

Reply<std::int32_t> ArenaService::create(Role& role, const NewArena& asked) {
    const Json* kind = kindOf(asked.type, asked.level);
    if (kind == nullptr) return SystemError::argument;
    if (const Lobby* waiting = lobbyOf(role.id); waiting != nullptr && waiting->isBegan)
        return CatchFishError::isInArena;
    // Must come before payFee. The refund may be what pays for the new lobby, and heldFees_ has
    // room for one fee per role, so the old one has to be settled first.
    leaveLobby(role, true);
    if (!payFee(role, (*kind)["bet"]["amount"].asInt())) return GameError::treasureNotEnough;
    Lobby& opened = lobbies_.emplace_back(Lobby{++lastLobbyId_, asked.type, asked.level, asked.password});
    seat(opened, role);
    snapshot(opened);
    fillLater(opened.roomId);
    return opened.roomId;
}

Reply<std::int32_t> ArenaService::join(Role& role, const ArenaJoin& asked) {
    Lobby* room = lobby(asked.roomId);
    if (room == nullptr) return CatchFishError::roomNotFound;
    if (lobbyOf(role.id) == room) return CatchFishError::joined;
    if (room->isBegan || std::ssize(room->seats) >= SEAT_COUNT) return CatchFishError::roomIsFull;
    if (!room->password.empty() && asked.password != room->password) return CatchFishError::passwordWrong;
    if (const Lobby* waiting = lobbyOf(role.id); waiting != nullptr && waiting->isBegan)
        return CatchFishError::isInArena;
    const Json* kind = kindOf(room->type, room->level);
    if (kind == nullptr) return SystemError::argument;
    const int fee = (*kind)["bet"]["amount"].asInt();
    // Checked before the present seat is given up, so a refusal leaves the player where they were.
    // A fee still held elsewhere does not count: with 300 in hand and 200 held, a fee of 400 is
    // refused.
    if (role.treasure < fee) return GameError::treasureNotEnough;
    // This may remove the player's other lobby, but not the one being joined, because being seated
    // there was refused above.
    leaveLobby(role, true);
    payFee(role, fee);
    seat(*room, role);
    snapshot(*room);
    if (std::ssize(room->seats) >= SEAT_COUNT) {
        begin(*room);
    } else {
        fillLater(room->roomId);
    }
    return room->roomId;
}

Reply<> ArenaService::cancel(Role& role) {
    const Lobby* waiting = lobbyOf(role.id);
    if (waiting == nullptr) return CatchFishError::roomNotFound;
    if (waiting->isBegan) return CatchFishError::isInArena;
    leaveLobby(role, true);
    return {};
}

// The id is either that of a lobby the player joined, as handleArenaBegin sent it, or that of a
// match room, as offerRunningMatch answered it. The first has been paid for, the second is paid
// for here.
Reply<RoomInfo> ArenaService::enter(Role& role, int roomId) {
    RoomService& rooms = feature<RoomService>();
    Room* match = rooms.find(roomId);
    Lobby* waiting = lobbyOf(role.id);
    const bool paidOnJoining = waiting != nullptr && waiting->roomId == roomId && waiting->isBegan;
    if (paidOnJoining) {
        // Stays 0 until the first player of the lobby enters. That player opens the match, and the
        // others find it through this id.
        match = waiting->matchRoomId != 0 ? rooms.find(waiting->matchRoomId) : nullptr;
        if (match == nullptr) {
            std::vector<Seat> opponents;
            // Only the scripted seats are carried over; real players take their place in the match
            // when they enter themselves.
            std::ranges::copy_if(waiting->seats, std::back_inserter(opponents), isScripted);
            match = &startMatch(waiting->type, waiting->level, opponents, matchSeconds);
            waiting->matchRoomId = match->id();
        }
        // The lobby seat is given up on entering. Otherwise lobbyOf would still find the player in
        // a begun lobby, and create and join would refuse them.
        std::erase_if(waiting->seats, [&](const Seat& seat) { return seat.roleId == role.id; });
        if (std::ranges::all_of(waiting->seats, isScripted)) {
            // Emptied before the snapshot, so that clients see the lobby without seats before it
            // goes. After the removal waiting points to nothing, and the code below reads it only
            // when the player had not paid on joining.
            waiting->seats.clear();
            snapshot(*waiting);
            lobbies_.remove_if([&](const Lobby& room) { return &room == waiting; });
        }
    } else if (match == nullptr || !match->isMatch() || match->playerCount() >= SEAT_COUNT) {
        return CatchFishError::roomNotFound;
    }
    // Asked again, as after an answer that came too late: the seat is kept. Leaving first would close the room that
    // the player alone sits in.
    if (match->sitter(role.id) != nullptr) return match->describe();
    // A running match entered from the banner was never joined, so its fee is due now, as it is on joining. As on
    // joining, a room whose match has begun keeps the player, and one that still waits is left with its fee back.
    if (!paidOnJoining) {
        if (waiting != nullptr && waiting->isBegan) return CatchFishError::isInArena;
        const Json* kind = kindOf(match->terms().type, match->terms().level);
        if (kind == nullptr) return SystemError::argument;
        const int fee = (*kind)["bet"]["amount"].asInt();
        if (role.treasure < fee) return GameError::treasureNotEnough;
        leaveLobby(role, true);
        // Taken directly and not through payFee: the match is already running, so there is no fee
        // to hold for a later refund.
        feature<Wallet>().addTreasure(role, -fee);
    }
    rooms.leave(role);
    return match->enter(role);
}

// Covers both stages. In a lobby the seat is dropped and a held fee is lost; in a running match
// the player stays a sitter and is only marked, so the score still counts in the results.
Reply<> ArenaService::giveUp(Role& role, int roomId) {
    if (const Lobby* waiting = lobbyOf(role.id); waiting != nullptr && waiting->roomId == roomId) {
        leaveLobby(role, false);
        return {};
    }
    Room* match = feature<RoomService>().roomOf(role.id);
    if (match == nullptr || !match->isMatch() || match->id() != roomId) return CatchFishError::roomNotFound;
    match->sitter(role.id)->state = STATE_GIVE_UP;
    match->tell(M_CatchFish.handlePlayerStateUpdate, {role.id, STATE_GIVE_UP}, role.id);
    return {};
}

msg::rank::Ranking ArenaService::ranking(const Role& role, bool isWeek) {
    // Closes the finished periods first, so that their prizes are recorded before the new board is
    // shown.
    closePastRankings();
    // A lastPos of 0 means that the player is not on the board.
    msg::rank::Ranking ranked{.lastPos = 0};
    const std::vector<Placing> placings = board(isWeek, isWeek ? weekBegan() : midnight(clock()));
    for (std::size_t i = 0; i < placings.size(); ++i) {
        const int pos = static_cast<int>(i) + 1;
        ranked.list.push_back({pos, placings[i].nickname, placings[i].score, placings[i].prize});
        if (placings[i].roleId == role.id) ranked.lastPos = pos;
    }
    return ranked;
}

// Builds the board of the period that began at since, which may be a past one: closePastRanking
// uses it to settle ended days and weeks. Standings from another period or without a score are
// left out.
std::vector<ArenaService::Placing> ArenaService::board(bool isWeek, std::int64_t since) const {
    std::vector<Placing> placings;
    placings.reserve(std::size(RIVALS) + standings_.size());
    for (const Rival& rival : RIVALS) placings.push_back({0, say(rival.nickname), isWeek ? rival.week : rival.day});
    for (const auto& [id, standing] : standings_) {
        const std::int64_t score = isWeek ? standing.week : standing.day;
        if (score > 0 && (isWeek ? standing.weekOf : standing.dayOf) == since) {
            placings.push_back({id, roles().at(id).nickname, score});
        }
    }
    // The rivals were added first and the sort is stable, so a player with an equal score comes
    // after them: 98400 on the day board gives second place at best.
    std::ranges::stable_sort(placings, std::greater{}, &Placing::score);
    const int type = isWeek ? RANK_WEEK : RANK_DAY;
    for (const Json& row : table("arena_rank_config")) {
        const auto place = static_cast<std::size_t>(row["rank"].asInt());
        // Ranks count from 1 and the list from 0. Rows for ranks beyond the end of the list are
        // passed over.
        if (row["type"].asInt() == type && place >= 1 && place <= placings.size()) {
            placings[place - 1].prize = text(row["name"].asString());
        }
    }
    return placings;
}

void ArenaService::closePastRankings() {
    closePastRanking(false, midnight(clock()));
    closePastRanking(true, weekBegan());
}

// Works in three steps: collect the ended periods, award the prizes of each, then reset the
// standings. The reset has to be last, because board reads the scores it clears.
void ArenaService::closePastRanking(bool isWeek, std::int64_t current) {
    // Standings can lag by different amounts. If one player last scored on Monday and another on
    // Tuesday, a call on Wednesday settles two separate day boards.
    std::set<std::int64_t> ended;
    for (const auto& [id, standing] : standings_) {
        if (const std::int64_t since = isWeek ? standing.weekOf : standing.dayOf; since != current) ended.insert(since);
    }
    for (const std::int64_t since : ended) {
        const std::vector<Placing> placings = board(isWeek, since);
        for (std::size_t i = 0; i < placings.size(); ++i) {
            if (placings[i].roleId == 0 || placings[i].prize.empty()) continue;
            // A day is named by its date, a week by its Sunday.
            LocalDate last = clock().localDate(since);
            // Six days after a week's Monday is its Sunday. The sum may pass the end of the month,
            // for example 29 + 6 = 35, and timeOf has to carry that over.
            last.day += isWeek ? WEEK_DAYS - 1 : 0;
            // Inserted at the front, so the newest award comes first.
            rankAwards_[placings[i].roleId].insert(
                rankAwards_[placings[i].roleId].begin(),
                {clock().formatDate("%Y-%m-%d", clock().timeOf(last)), isWeek ? RANK_WEEK : RANK_DAY,
                 static_cast<int>(i) + 1, placings[i].prize, AWARD_ON_ITS_WAY});
        }
    }
    for (auto& [id, standing] : standings_) {
        // A reference, so the assignment below moves the standing itself into the current period.
        std::int64_t& since = isWeek ? standing.weekOf : standing.dayOf;
        if (since == current) continue;
        since = current;
        (isWeek ? standing.week : standing.day) = 0;
    }
}

std::int64_t ArenaService::weekBegan() const {
    const int weekday = clock().today().weekday;
    // Weeks begin on Monday and weekday 0 is Sunday. On a Wednesday, 3, this goes back two days;
    // on a Sunday it goes back six.
    return midnight(clock(), -(weekday == 0 ? WEEK_DAYS - 1 : weekday - 1));
}

// Not to be asked with 0, which would match any scripted seat. The pointer holds until that lobby
// is removed.
ArenaService::Lobby* ArenaService::lobbyOf(RoleId role) {
    const auto seated = [role](const Lobby& room) {
        return std::ranges::any_of(room.seats, [role](const Seat& seat) { return seat.roleId == role; });
    };
    const auto found = std::ranges::find_if(lobbies_, seated);
    return found != lobbies_.end() ? &*found : nullptr;
}

ArenaService::Lobby* ArenaService::lobby(int roomId) {
    const auto found = std::ranges::find(lobbies_, roomId, &Lobby::roomId);
    return found != lobbies_.end() ? &*found : nullptr;
}

// Null when the configuration has no such type and level, which is how create and join turn down
// an unknown kind.
const Json* ArenaService::kindOf(int type, int level) const {
    for (const Json& row : table("arena_config")) {
        if (row["type"].asInt() == type && row["level"].asInt() == level) return &row;
    }
    return nullptr;
}

void ArenaService::seat(Lobby& lobby, const Role& role) {
    // Takes the lowest free position. In a full lobby nobody is seated, so callers make sure of a
    // place first.
    for (int pos = 1; pos <= SEAT_COUNT; ++pos) {
        if (std::ranges::count(lobby.seats, pos, &Seat::pos) > 0) continue;
        lobby.seats.push_back({role.id, pos, role.avatar, role.nickname});
        return;
    }
}

bool ArenaService::payFee(Role& role, int fee) {
    if (!feature<Wallet>().addTreasure(role, -fee)) return false;
    // Noted as held only once the wallet has taken it. The entry replaces an earlier one, so a
    // player must have left the former lobby by now.
    heldFees_[role.id] = fee;
    return true;
}

void ArenaService::returnHeldFees() {
    for (const auto& [id, fee] : heldFees_.plain()) {
        if (Role* role = roles().find(id)) feature<Wallet>().addTreasure(*role, fee);
    }
    // Cleared so that the next start does not pay the same fees back again.
    heldFees_.clear();
}

void ArenaService::leaveLobby(Role& role, bool refunds) {
    Lobby* waiting = lobbyOf(role.id);
    if (waiting == nullptr) return;
    std::erase_if(waiting->seats, [&](const Seat& seat) { return seat.roleId == role.id; });
    // After begin there is no entry left, so leaving then returns nothing, whatever refunds says.
    if (const auto held = heldFees_.find(role.id); held != heldFees_.end()) {
        if (refunds) feature<Wallet>().addTreasure(role, held->second);
        heldFees_.erase(held);
    }
    // Scripted players do not wait on their own: when the last real player goes, the lobby closes.
    if (std::ranges::all_of(waiting->seats, isScripted)) waiting->seats.clear();
    // Sent before the removal, since it reads the lobby.
    snapshot(*waiting);
    if (waiting->seats.empty()) lobbies_.remove_if([&](const Lobby& room) { return &room == waiting; });
}

void ArenaService::snapshot(const Lobby& lobby) {
    game().broadcast(
        M_CatchFish.handleJoinArenaInfoUpdate,
        {lobby.roomId, lobby.type, lobby.level, lobby.password.empty() ? "" : "*", lobby.isBegan, seatsOf(lobby)});
}

void ArenaService::fillLater(int roomId) {
    // Captures the id and not the lobby, which may be gone when the timer fires.
    after(FILL_SECONDS, [this, roomId] {
        Lobby* room = lobby(roomId);
        if (room == nullptr || room->isBegan || std::ranges::all_of(room->seats, isScripted)) return;
        // An unbegun lobby has a free position here, as a full one begins at once, so the pick
        // below has something to choose from.
        std::vector<int> free{1, 2, 3, 4};
        for (const Seat& seat : room->seats) std::erase(free, seat.pos);
        room->seats.push_back(scriptedSeat(random().pick(free), room->seats));
        snapshot(*room);
        if (std::ssize(room->seats) >= SEAT_COUNT) return begin(*room);
        // Seats one scripted player per turn and sets the next timer itself, until the lobby is
        // full, has begun or has no real player left.
        fillLater(roomId);
    });
}

void ArenaService::begin(Lobby& lobby) {
    // Set before the snapshot, which sends the flag to the clients. No room is opened here: the
    // players are sent the lobby's id and open the match by entering with it.
    lobby.isBegan = true;
    snapshot(lobby);
    for (const Seat& seat : lobby.seats) {
        if (isScripted(seat)) continue;
        // The fee is the match's now: a stop no longer gives it back.
        heldFees_.erase(seat.roleId);
        game().push(seat.roleId, M_CatchFish.handleArenaBegin, lobby.roomId);
    }
}

Room& ArenaService::startMatch(int type, int level, const std::vector<Seat>& opponents, double seconds) {
    // The type and level must have a row in the configuration. For lobbies with a player, create
    // or join has checked that already.
    const Json& kind = *kindOf(type, level);
    Room& match = feature<RoomService>().open({.kind = RoomTerms::Kind::arena,
                                               .type = type,
                                               .level = level,
                                               .bullets = kind["bullet"].asInt(),
                                               .matchSeconds = seconds});
    for (const Seat& seat : opponents) match.addOpponent(seat.nickname, seat.avatar, seat.pos);
    // Keeps only the id, because the room may have closed before the time is up; endMatch then
    // finds nothing and returns.
    after(seconds, [this, id = match.id()] { endMatch(id); });
    return match;
}

void ArenaService::endMatch(int roomId) {
    Room* match = feature<RoomService>().find(roomId);
    if (match == nullptr) return;
    const Json& kind = *kindOf(match->terms().type, match->terms().level);
    std::vector<const Sitter*> order;
    for (const auto& [id, sitter] : match->sitters()) order.push_back(&sitter);
    // Highest score first; sitters with equal scores keep the order in which the room lists them.
    std::ranges::stable_sort(order, std::greater{}, &Sitter::score);
    ArenaResults results;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Sitter& sitter = *order[i];
        // Only the first place can win. If that sitter gave up, the award is paid to nobody and
        // does not pass to the second.
        const bool wins = i == 0 && sitter.state != STATE_GIVE_UP;
        const std::int64_t award = wins ? kind["award"][0]["amount"].asInt() : 0;
        const int goodsId = kind["award"][0]["goodsId"].asInt();
        // Places beyond the configured list get 0 points.
        const int point = i < kind["points"].size() ? kind["points"][i].asInt() : 0;
        results.items.push_back({static_cast<int>(i) + 1, sitter.score, sitter.role->nickname, point, award, goodsId});
        // Scripted players appear in the results but get no award, record or standing.
        if (sitter.role->id <= Room::LAST_ROBOT_ID) continue;
        if (award > 0) feature<Wallet>().grant(*sitter.role, Wallet::Awards{{.goodsId = goodsId, .amount = award}});
        records_[sitter.role->id].insert(
            records_[sitter.role->id].begin(),
            {match->terms().type, match->terms().level, static_cast<int>(i) + 1, now(), award, goodsId});
        // Must run before the scores are added: a standing left from yesterday is settled and set
        // to 0 here, so today's score does not mix with the old one.
        closePastRankings();
        Standing& standing =
            standings_.try_emplace(sitter.role->id, Standing{.dayOf = midnight(clock()), .weekOf = weekBegan()})
                .first->second;
        // The score counts for the rankings whatever the place, and also after giving up.
        standing.day += sitter.score;
        standing.week += sitter.score;
    }
    match->tell(M_CatchFish.handleArenaOver, results);
    // An end whose records are refused cannot be taken back: the match is settled again until they are kept.
    undoneWith([this, roomId] { after(SETTLING_AGAIN_SECONDS, [this, roomId] { endMatch(roomId); }); });
}

void ArenaService::holdForRunningMatch(Role& role, GameServer::Answer<DoingArena> answer) {
    if (!offersRunningMatch) return answer(DoingArena{});
    // The client waits for this answer without a time limit and without blocking the lobby.
    heldQuestions_[role.id] = std::move(answer);
    // A player already in a room gets the offer at once. Otherwise the question waits for the
    // room's entered signal, set up in the constructor.
    if (feature<RoomService>().roomOf(role.id) != nullptr) offerRunningMatch(role);
}

void ArenaService::offerRunningMatch(Role& role) {
    const auto held = heldQuestions_.find(role.id);
    if (held == heldQuestions_.end()) return;
    // Taken out of the map before answering, so a question is answered once even if both ways lead
    // here.
    const auto answer = std::move(held->second);
    heldQuestions_.erase(held);
    constexpr int TYPE = 2, LEVEL = 1;
    std::vector<Seat> opponents;
    // Begins at 2 and leaves position 1 to the player.
    for (int pos = 2; pos <= SEAT_COUNT; ++pos) opponents.push_back(scriptedSeat(pos, opponents));
    const Room& match = startMatch(TYPE, LEVEL, opponents, RUNNING_MATCH_SECONDS);
    DoingArena running{.roomId = match.id(), .type = TYPE, .level = LEVEL};
    // At this point the match holds the scripted players alone. The player joins, and pays, when
    // enter is called with this room id.
    for (const auto& [id, sitter] : match.sitters()) running.players.push_back({sitter.pos, sitter.role->avatar});
    answer(running);
}

}  // namespace reef::server
