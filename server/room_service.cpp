/*
 * Routes the clients' requests to the rooms and settles what their shots catch. Requests from a
 * seat go through `onSeated`, which finds the caller's room and sitter; a hit or a slice then
 * passes to `tryCatch` for the draw and on to `capture` for the pay and the pushes. The service
 * holds the rooms, ticks them, opens one when a player needs it and closes it when its last player
 * leaves. `Room::purse` and checks of `isMatch` keep a match's gold apart from the role's. Skill
 * charges live in the role's profile: `fire` fills them and using a skill empties them.
 */
#include "server/room_service.h"

#include <algorithm>

#include "app/error_code.h"
#include "app/global.h"
#include "app/models/catch_fish/catch_fish_config.h"
#include "app/protocol/lobby.h"
#include "app/protocol/role.h"
#include "server/marquee_service.h"
#include "server/role_service.h"
#include "server/wallet.h"

namespace reef::server {
namespace {

using namespace msg::catch_fish;

// `Room::tick` takes ten calls for a second, so this value and its `TICKS_PER_SECOND` have to
// change together.
constexpr double TICK = 0.1;
/// The fish table's rates are millionths.
constexpr double RATE_UNIT = 1e6;
constexpr int FREEZE_GUN = 9, CRIT_GUN = 11, SLICE_GUN = 15, CHAIN_GUN = 10;
constexpr double CRIT_SECONDS = 5;
constexpr double SLICE_SECONDS = 10;
constexpr int CRIT_FACTOR = 2;
constexpr float BOMB_RADIUS = 100;
constexpr float CHAIN_RADIUS = 160;
constexpr std::size_t CHAIN_LENGTH = 2;
/// Only a fish that pays this much may drop a card.
constexpr int LEAST_CARD_MULTIPLIER = 20;

const FeatureRegistration<RoomService> registration;

/// Empties a skill's charge, if it is full.
bool spend(std::int64_t& charge) {
    // The exchange runs only for a full charge, so a partly filled one is left as it is when the
    // skill is refused.
    return charge >= RoleService::SKILL_CHARGE && std::exchange(charge, 0) != 0;
}

}  // namespace

// Wraps a handler for requests that need a seat. The room is looked up anew for each request, and
// `roomOf` finds it by its sitter, so the sitter passed on is there. A handler that returns
// nothing counts as a success.
void RoomService::onSeated(const auto& proto, auto handler) {
    on(proto, [this, handler](Role& role, const auto&... body) -> ErrorCode {
        // The gold that a shot costs or catches is saved with the next commit, within a second at the latest, and is
        // kept for the next try when that commit fails.
        const SavedState::Batch batch(server_.savedState());
        Room* room = roomOf(role.id);
        if (room == nullptr) return CatchFishError::roomNotFound;
        if constexpr (std::is_void_v<decltype(handler(*room, *room->sitter(role.id), body...))>) {
            handler(*room, *room->sitter(role.id), body...);
            return SystemError::success;
        } else {
            return handler(*room, *room->sitter(role.id), body...);
        }
    });
}

RoomService::RoomService(LocalServer& server) : Feature(server), server_(server) {
    keep("bossKills", kills_);
    every(TICK, [this] { std::ranges::for_each(rooms_, &Room::tick); });
    game().roleLeft.add([this](Role& role) { leave(role); });
    // A prize won elsewhere changes the gold that the others see on the winner's seat. The winner's own client hears
    // of it by itself, and may be holding it back until a wheel stops.
    feature<Wallet>().goldChanged.add([this](Role& role) {
        Room* room = roomOf(role.id);
        if (room != nullptr && !room->isMatch())
            room->tell(M_CatchFish.handlePlayerGoldUpdate, {role.id, role.gold}, role.id);
    });

    on(M_CatchFish.enterRoom, &RoomService::enter);
    on(M_CatchFish.leaveRoom, &RoomService::leave);
    on(M_CatchFish.getVipRoomList, [this](Role&) { return vipRooms(); });
    on(M_CatchFish.createVipRoom, &RoomService::createVipRoom);
    on(M_CatchFish.enterVipRoom, &RoomService::enterVipRoom);
    on(M_CatchFish.updateGun, &RoomService::updateGun);
    on(M_LOBBY.getLobbyInfo, [this](Role&) { return msg::lobby::LobbyInfo{classicPlayers()}; });
    on(M_Boss.getKillInfo, [this](Role&) { return kills(std::nullopt); });
    on(M_Boss.getMyKillInfo, [this](Role& role) { return kills(role.id); });

    onSeated(M_CatchFish.fire, std::bind_front(&RoomService::fire, this));
    onSeated(M_CatchFish.hit, std::bind_front(&RoomService::hit, this));
    onSeated(M_CatchFish.slice, std::bind_front(&RoomService::slice, this));
    onSeated(M_CatchFish.robotHit, [this](Room& room, Sitter&, const HitInfo& report) {
        // A seated player's client reports the hits of robots. A missing id becomes 0, which no
        // robot has, and an id above the robots' range is ignored, so such a report cannot use up
        // another player's bullets.
        Sitter* robot = room.sitter(report.roleId.value_or(0));
        if (robot != nullptr && robot->role->id <= Room::LAST_ROBOT_ID) hit(room, *robot, report);
    });
    onSeated(M_CatchFish.aim, [](Room& room, Sitter& sitter, const AimInfo& aim) {
        sitter.aimObjectId = aim.objectId;
        room.tell(M_CatchFish.handleAim, {aim.objectId, sitter.role->id}, sitter.role->id);
    });
    onSeated(M_CatchFish.stopAim, [](Room& room, Sitter& sitter) {
        sitter.aimObjectId.reset();
        room.tell(M_CatchFish.handleStopAim, sitter.role->id, sitter.role->id);
    });
    onSeated(M_CatchFish.freeze, [this](Room& room, Sitter& sitter) {
        if (!spend(feature<RoleService>().profileOf(sitter.role->id).frozenCharge))
            return CatchFishError::energyNotFull;
        room.freeze();
        skillUsed(*sitter.role);
        return SystemError::success;
    });
    onSeated(M_CatchFish.crit, [this](Room& room, Sitter& sitter) {
        if (!spend(feature<RoleService>().profileOf(sitter.role->id).critCharge)) return CatchFishError::energyNotFull;
        sitter.critEnds = room.now() + CRIT_SECONDS;
        skillUsed(*sitter.role);
        return SystemError::success;
    });
}

Room* RoomService::roomOf(RoleId role) {
    const auto found = std::ranges::find_if(rooms_, [role](Room& room) { return room.sitter(role) != nullptr; });
    return found != rooms_.end() ? &*found : nullptr;
}

Room* RoomService::find(int roomId) {
    const auto found = std::ranges::find_if(rooms_, [roomId](const Room& room) { return room.id() == roomId; });
    return found != rooms_.end() ? &*found : nullptr;
}

RoomInfo RoomService::enter(Role& role) {
    leave(role);
    const auto isFree = [](const Room& room) {
        return room.terms().kind == RoomTerms::Kind::open && room.playerCount() < SEAT_COUNT;
    };
    const auto free = std::ranges::find_if(rooms_, isFree);
    RoomInfo info = (free != rooms_.end() ? *free : open({})).enter(role);
    entered(role);
    tellClassicPlayers();
    return info;
}

Room& RoomService::open(RoomTerms terms) {
    Room& opened = rooms_.emplace_back(server_, rules, ++lastRoomId_, std::move(terms));
    // A room opened by a change that is refused is not there, nor is anyone seated in it.
    undoneWith([this, id = opened.id()] { rooms_.remove_if([id](const Room& room) { return room.id() == id; }); });
    return opened;
}

VipRoomList RoomService::vipRooms() {
    VipRoomList list;
    for (const Room& room : rooms_) {
        if (room.terms().kind != RoomTerms::Kind::vip) continue;
        // The list says whether a room has a password and not what it is.
        VipRoom& listed =
            list.rooms.emplace_back(VipRoom{room.id(), room.terms().minGunLevel, !room.terms().password.empty()});
        for (const auto& [id, sitter] : room.sitters()) listed.players.push_back({sitter.pos, sitter.role->avatar});
    }
    return list;
}

Reply<RoomInfo> RoomService::createVipRoom(Role& role, const NewVipRoom& terms) {
    const auto& rates = Global::VIP_ROOM_LEVEL_LIMIT;
    if (terms.minGunLevel != 0 && std::ranges::count(rates, terms.minGunLevel) == 0) return SystemError::argument;
    if (role.gunLevel < terms.minGunLevel) return CatchFishError::lessThenMinGunLevel;
    // The payment is the last step that can refuse the request, so a refused player keeps both the
    // gold and the old seat.
    if (!feature<Wallet>().addGold(role, -Global::CREATE_VIP_ROOM_COST)) return GameError::goldNotEnough;
    leave(role);
    return open({.kind = RoomTerms::Kind::vip, .password = terms.password, .minGunLevel = terms.minGunLevel})
        .enter(role);
}

Reply<RoomInfo> RoomService::enterVipRoom(Role& role, const VipRoomEntry& entry) {
    const auto found = std::ranges::find_if(rooms_, [&](const Room& room) {
        return room.id() == entry.roomId && room.terms().kind == RoomTerms::Kind::vip;
    });
    if (found == rooms_.end()) return CatchFishError::roomNotFound;
    Room& room = *found;
    // This comes before the check for a full room, so a player who sits in a full room hears
    // `joined`. It also keeps `room` valid below: `leave` may close the room that the role sits
    // in, which is now known to be a different one.
    if (room.sitter(role.id) != nullptr) return CatchFishError::joined;
    if (room.playerCount() >= SEAT_COUNT) return CatchFishError::roomIsFull;
    if (entry.password != room.terms().password) return CatchFishError::passwordWrong;
    if (role.gunLevel < room.terms().minGunLevel) return CatchFishError::lessThenMinGunLevel;
    leave(role);
    return room.enter(role);
}

void RoomService::leave(Role& role) {
    Room* room = roomOf(role.id);
    if (room == nullptr) return;
    room->leave(role.id);
    // The client stopped listening to the room when it asked to leave, so it has missed the last shots' debits.
    game().push(role.id, M_Role.handleGoldUpdate, role.gold);
    // A room that has just been opened for its first player stays.
    if (room->playerCount() == 0) rooms_.remove_if([room](const Room& kept) { return &kept == room; });
    // Counted after the room may have closed, since its robots go with it: the last player of an
    // open room with two robots takes the number down by 3.
    tellClassicPlayers();
}

// Robots are counted here, unlike in `Room::playerCount`.
int RoomService::classicPlayers() const {
    std::size_t seated = 0;
    for (const Room& room : rooms_) {
        if (room.terms().kind == RoomTerms::Kind::open) seated += room.sitters().size();
    }
    return static_cast<int>(seated);
}

void RoomService::tellClassicPlayers() {
    const int seated = classicPlayers();
    // The number last told is remembered, so a move that leaves it the same is not broadcast.
    if (std::exchange(toldClassicPlayers_, seated) != seated) game().broadcast(M_LOBBY.syncLobbyInfo, {seated});
}

Reply<> RoomService::updateGun(Role& role, const GunInfo& gun) {
    const auto isAsked = [&](const Json& row) {
        return row["type"].asInt() == gun.gunType && row["level"].asInt() == gun.gunLevel;
    };
    // The gun must be owned, and its type and level must stand together in one row of the table.
    // Bullets already in flight keep the level that they were paid at.
    if (std::ranges::count(role.guns, gun.gunType) == 0) return CatchFishError::noHaveGunType;
    if (std::ranges::none_of(table("gun_level"), isAsked)) return SystemError::argument;
    role.gun = gun.gunType;
    role.gunLevel = gun.gunLevel;
    if (Room* room = roomOf(role.id)) room->tell(M_CatchFish.handleUpdateGun, {role.id, role.gun, role.gunLevel});
    return {};
}

ErrorCode RoomService::fire(Room& room, Sitter& sitter, const FireInfo& shot) {
    const ErrorCode outcome = room.fire(sitter, shot);
    // A shot refused for coming too soon still goes on to the charges below; one refused for gold
    // does not.
    if (outcome == GameError::goldNotEnough) return outcome;

    // The client counts every shot that it draws, so the charges here must not fall behind it.
    const Role& role = *sitter.role;
    Profile& profile = feature<RoleService>().profileOf(role.id);
    const auto charge = [&](int gun, std::int64_t& counter) {
        if (role.gun == gun) counter = std::min(counter + role.gunLevel, RoleService::SKILL_CHARGE);
    };
    charge(FREEZE_GUN, profile.frozenCharge);
    charge(CRIT_GUN, profile.critCharge);
    charge(SLICE_GUN, profile.sliceCharge);
    if (RoleService::hasEnergy(role)) {
        profile.energy += role.gunLevel;
        // With a step of 1000, energy of 950 and a shot at level 100 give one card and leave 50.
        profile.energyCards += static_cast<int>(profile.energy / RoleService::ENERGY_STEP);
        profile.energy %= RoleService::ENERGY_STEP;
    }
    return outcome;
}

ErrorCode RoomService::slice(Room& room, Sitter& sitter, const SliceInfo& sliced) {
    Role& role = *sitter.role;
    // The first slice spends the charge and opens a window of 10 seconds; later ones need no
    // charge until `Room::tick` clears it. Each slice costs the gun's level once, however many
    // fish it touches.
    if (!sitter.sliceEnds) {
        if (!spend(feature<RoleService>().profileOf(role.id).sliceCharge)) return CatchFishError::energyNotFull;
        sitter.sliceEnds = room.now() + SLICE_SECONDS;
        skillUsed(role);
    }
    std::int64_t& gold = room.purse(sitter);
    if (!Wallet::addTo(gold, -role.gunLevel)) return GameError::goldNotEnough;
    room.pushGold(sitter);
    room.tell(M_CatchFish.onSlice, sliced);
    tryCatch(room, sitter, sliced.sliceFish.fishId, role.gunLevel);
    for (const SlicedFish& extra : sliced.extraFishes) tryCatch(room, sitter, extra.fishId, role.gunLevel);
    return SystemError::success;
}

void RoomService::hit(Room& room, Sitter& sitter, const HitInfo& report) {
    // A match's results are settled at its end, so the bullets still in the water then catch nothing.
    if (room.isMatch() && room.now() >= room.endsAt()) return;
    for (const Hit& hit : report.hits) {
        // Taking the bullet out makes it count once, so a repeated report finds nothing. It is
        // used up even when the fish is already gone.
        const auto bullet = sitter.bullets.extract(hit.bulletId);
        const BornFish* fish = room.sea().find(hit.fishId);
        if (!bullet || fish == nullptr) continue;
        std::vector<int> chained;
        if (const auto place = room.sea().placeOf(*fish, room.now()); place && sitter.role->gun == CHAIN_GUN) {
            // The neighbors are found before the target is tried, because a catch removes the
            // target. Ids ascend, so the two oldest fish within 160 are kept.
            chained = room.sea().fishesAround(*place, CHAIN_RADIUS, room.now());
            std::erase(chained, hit.fishId);
            chained.resize(std::min(chained.size(), CHAIN_LENGTH));
            room.tell(M_CatchFish.handleHit, {sitter.role->id, {{hit.fishId, CHAIN_GUN, chained}}});
        }
        // Pays by the level that the bullet was fired at, not by the gun's present one. A chained
        // fish that the first catch took along is passed over by the null check in `tryCatch`.
        tryCatch(room, sitter, hit.fishId, bullet.mapped());
        for (const int id : chained) tryCatch(room, sitter, id, bullet.mapped());
    }
}

void RoomService::tryCatch(Room& room, Sitter& sitter, int fishId, int level) {
    const BornFish* fish = room.sea().find(fishId);
    if (fish == nullptr) return;
    // A table rate of 250000 is a chance of 0.25. The level has no part in the draw; it sets the
    // pay.
    const double rate = table("fish").at(fish->type)["catchRate"].asDouble() / RATE_UNIT;
    if (random().chance(rules.catchChance.value_or(rate))) capture(room, sitter, fishId, level);
}

// Gathers the fish that go along, reckons their pay, credits it, removes them and then tells the
// room. The fish must still be in the sea, as `tryCatch` has checked, and it is copied because its
// entry is erased on the way.
void RoomService::capture(Room& room, Sitter& sitter, int fishId, int level) {
    const BornFish caught = *room.sea().find(fishId);
    if (caught.type == FishType::PRIZE_FISH) return killPrizeFish(room, sitter, caught);

    std::vector<int> ids = takenAlong(room, caught);
    // The fish that was hit goes first, as the card and the marquee look at the front entry.
    ids.insert(ids.begin(), fishId);
    Role& role = *sitter.role;
    const int crit = room.now() < sitter.critEnds ? CRIT_FACTOR : 1;
    DropInfo drops{role.id};
    std::int64_t won = 0;
    for (const int id : ids) {
        const BornFish& fish = *room.sea().find(id);
        const int multiplier = fish.goldDrop != 0 ? fish.goldDrop : table("fish").at(fish.type)["goldDrop"].asInt();
        // A multiplier of 20 at level 50 with a crit gives 20 × 50 × 2 = 2000. The product is
        // reckoned in 64 bits from its first factor on.
        drops.drops.push_back({id, std::int64_t{multiplier} * level * crit, crit});
        won += drops.drops.back().gold;
    }
    // A match's catches count as score, and its gold is never the role's. A balance that cannot hold the catch keeps
    // what it has, and the fish swim on, as a payment beyond it is refused whole.
    if (room.isMatch()) {
        sitter.score += won;
    } else if (!Wallet::addTo(role.gold, won)) {
        return;
    }
    for (const auto& drop : drops.drops) {
        if (!room.isMatch()) fishCaught(role, room.sea().find(drop.fishId)->type, drop.gold);
        room.sea().remove(drop.fishId);
    }
    // The card goes first, while the client still has the fish to drop it from.
    const bool isRich = drops.drops.front().gold >= std::int64_t{LEAST_CARD_MULTIPLIER} * level;
    if (room.isMatch()) {
        room.tell(M_CatchFish.handleDrop, drops);
        return;
    }
    // The gold compared includes the crit: at level 10 the bar of 200 is met by a multiplier of
    // 20, or by one of 10 with a crit. Robots get no cards.
    if (isRich && role.id > Room::LAST_ROBOT_ID && random().chance(rules.cardChance)) {
        // The card is the player's before the drop shows it, and is saved then. The client adds a dropped card by
        // itself, so the new total must not reach it before the drop.
        const SavedState::Claim claim(server_.savedState());
        if (Wallet::addTo(role.treasure, 1)) {
            room.tell(M_CatchFish.handleDropThreasure, {role.id, fishId, 1});
            game().push(role.id, M_Role.handleTreasureUpdate, role.treasure);
        }
    }
    room.pushGold(sitter);
    room.tell(M_CatchFish.handleDrop, drops);
    feature<MarqueeService>().announceCatch(role, drops.drops.front().gold, level);
}

// Pays no gold: the catch becomes a record with the prize that `Spawner::single` put in the first
// child. Records go in at the front, which `kills` relies on. `fish` is the caller's copy, so it
// can still be read after the sea has dropped the original.
void RoomService::killPrizeFish(Room& room, const Sitter& sitter, const BornFish& fish) {
    const Role& role = *sitter.role;
    const SavedState::Claim claim(server_.savedState());
    room.sea().remove(fish.objectId);
    kills_.insert(kills_.begin(),
                  {role.id, {.time = now(), .nickname = role.nickname, .prizeId = fish.children.at(0), .state = 1}});
    room.tell(M_Boss.handleKillBoss, {fish.objectId, role.id});
}

// Finds the other fish that a special one takes with it; for an ordinary one the list is empty. A
// local bomb past the end of its path has no place and takes nothing.
std::vector<int> RoomService::takenAlong(Room& room, const BornFish& fish) {
    Sea& sea = room.sea();
    const auto place = sea.placeOf(fish, room.now());
    std::vector<int> ids;
    if (fish.type == FishType::LOCAL_BOMB && place) ids = sea.fishesAround(*place, BOMB_RADIUS, room.now());
    if (fish.type == FishType::GLOBAL_BOMB || fish.type == FishType::SAME_FISH) ids = sea.fishesOnScreen(room.now());
    // Types from SAME_FISH up are left out, so a special fish does not take another one along. A
    // SAME_FISH keeps just the fish of its own member's type.
    std::erase_if(ids, [&](int id) {
        const int type = sea.find(id)->type;
        return type >= FishType::SAME_FISH || (fish.type == FishType::SAME_FISH && type != fish.children.at(0));
    });
    return ids;
}

msg::boss::KillRecords RoomService::kills(std::optional<RoleId> of) const {
    constexpr std::size_t LISTED = 50;
    msg::boss::KillRecords list;
    // The records stand newest first, so these are the latest 50 that match; without a role,
    // everybody's count.
    for (const Kill& kill : kills_) {
        if (list.items.size() < LISTED && (!of || kill.roleId == *of)) list.items.push_back(kill.record);
    }
    return list;
}

}  // namespace reef::server
