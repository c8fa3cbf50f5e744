/*
 * Runs one fishing room: `tick` fires the robots, ends slices and freezes and, on each tenth call
 * while the sea is not frozen, has `everySecond` sweep the sea, raise multipliers and bear fish.
 * `enter`, `addOpponent` and `addRobots` all seat through `seat`, whose `Sitter` points at a
 * `Role` kept elsewhere, for a robot in `robots_`. Shots of players and robots alike pass through
 * `fire`, which debits the purse and records the bullet that a later hit uses up. Clients learn of
 * it through `tell`, so seats and sea are changed before the push.
 */
#include "server/room/room.h"

#include <algorithm>
#include <array>

#include "app/error_code.h"
#include "app/models/catch_fish/catch_fish_config.h"
#include "server/room_service.h"
#include "server/wallet.h"

namespace reef::server {
namespace {

constexpr int TICKS_PER_SECOND = 10;
/// A new room has been running for this long, so that its first player finds a full sea.
constexpr int HEAD_START = 14;
constexpr double TIDE_INTERVAL = 240;
constexpr double WAVE_SECONDS = 4;
constexpr double PARADE_SECONDS = 14;
constexpr double FREEZE_SECONDS = 8;
/// Half of what the client keeps to, which leaves room for an uneven frame.
constexpr double LEAST_SHOT_GAP = catchFishConfig::MIN_FIRE_INTERVAL / 2;
constexpr std::size_t MAX_BULLETS_IN_FLIGHT = 300;
constexpr int THRIFTY_GUN = 12;
constexpr double THRIFT_CHANCE = 0.2;
constexpr double ROBOT_SHOT_CHANCE = 0.2;
/// In the language of the server's players. No two robots of a room share a name while there are names to spare.
constexpr std::array ROBOT_NAMES{Words{"美人鱼", "Marina"}, Words{"老渔夫", "Old Tom"},    Words{"小海", "Wavelet"},
                                 Words{"珊瑚礁", "Coral"},  Words{"浪里白条", "Whitecap"}, Words{"小鳍", "Finn"},
                                 Words{"珊瑚", "Coralie"},  Words{"珍珠贝", "Pearl"}};
constexpr std::array ROBOT_GUNS{1, 1, 3, 5, 8, 10};
constexpr std::array ROBOT_LEVELS{10, 20, 50, 100, 200};

/// The firing window of a match: its last two minutes.
constexpr double MATCH_FIRING_SECONDS = 120;

msg::catch_fish::RoomPlayer describePlayer(Sitter sitter, bool isMatch) {
    const Role& role = *sitter.role;
    msg::catch_fish::RoomPlayer player{.roleId = role.id,
                                       .pos = sitter.pos,
                                       .nickname = role.nickname,
                                       .avatar = role.avatar,
                                       .gold = Room::purse(sitter, isMatch),
                                       .gunType = role.gun,
                                       .gunLevel = role.gunLevel,
                                       .aimObjectId = sitter.aimObjectId};
    if (isMatch) {
        player.score = sitter.score;
        player.state = sitter.state;
    }
    return player;
}

}  // namespace

Room::Room(LocalServer& server, const RoomRules& rules, int id, RoomTerms terms)
    : server_(server),
      rules_(rules),
      id_(id),
      terms_(std::move(terms)),
      createTime_(server.clock().now() - HEAD_START),
      sea_(server.table("fish_path")),
      spawner_(server.table("fish"), server.table("fish_path"), server.random()),
      nextTide_(TIDE_INTERVAL),
      endsAt_(HEAD_START + terms_.matchSeconds) {
    // The room's clock already stands at 14, so seconds 0 to 13 are played through here at once.
    // Nobody is seated yet, so the pushes reach no one.
    for (int second = 0; rules.spawning && second < HEAD_START; ++second) bear(spawner_.nextSecond(second));
}

msg::catch_fish::RoomInfo Room::enter(Role& role) {
    // A match's scripted opponents keep their seats.
    const std::vector<int> free = seatsWithout(isMatch());
    // No seat is numbered 0, so without a fixed seat the count is 0 and the rule is not
    // dereferenced. The caller must see to it that a seat is left.
    const int pos = std::ranges::count(free, rules_.seat.value_or(0)) > 0 ? *rules_.seat : server_.random().pick(free);
    const auto robot = std::ranges::find_if(sitters_, [pos](const auto& entry) { return entry.second.pos == pos; });
    // Robots go and come before the player is seated, so the player gets no pushes about them and
    // finds the outcome in `describe`.
    if (robot != sitters_.end()) leave(robot->first);
    if (terms_.kind == RoomTerms::Kind::open) addRobots(pos);
    seat(role, pos);
    // A seat taken by a change that is refused is given up again, while the room is there.
    server_.savedState().undoneWith([&server = server_, room = id_, id = role.id] {
        if (Room* there = server.feature<RoomService>().find(room)) there->leave(id);
    });
    return describe();
}

void Room::addOpponent(const std::string& nickname, int avatar, int pos) {
    // Robot ids run from 1 to 2000 and start again: 1999 gives 2000, and 2000 gives 1. `seat`
    // keeps a pointer to the role, which holds because a map's elements do not move.
    const RoleId id = lastRobotId_ = lastRobotId_ % LAST_ROBOT_ID + 1;
    robots_[id] = {.id = id,
                   .nickname = nickname,
                   .avatar = avatar,
                   .gun = server_.random().pick(ROBOT_GUNS),
                   .gunLevel = server_.random().pick(ROBOT_LEVELS)};
    seat(robots_[id], pos);
}

msg::catch_fish::RoomInfo Room::describe() const {
    msg::catch_fish::RoomInfo info{
        .roomId = id_, .curTime = server_.clock().now(), .createTime = createTime_, .freezeTime = sea_.freezeTime()};
    if (terms_.minGunLevel > 0) info.minGunLevel = terms_.minGunLevel;
    if (isMatch()) {
        info.type = terms_.type;
        info.level = terms_.level;
        info.endTime = static_cast<std::int64_t>(endsAt_ * 1000);
    }
    for (const auto& [id, sitter] : sitters_) info.players.push_back(describePlayer(sitter, isMatch()));
    for (const auto& [id, fish] : sea_.fishes()) info.fishes.push_back(fish);
    return info;
}

// The sitter is erased before the push, so the one who leaves is not told. The id comes by value
// because `enter` passes the key of the very entry that is erased here.
void Room::leave(RoleId role) {
    sitters_.erase(role);
    robots_.erase(role);
    tell(M_CatchFish.handlePlayerLeave, role);
}

Sitter* Room::sitter(RoleId role) {
    const auto found = sitters_.find(role);
    return found != sitters_.end() ? &found->second : nullptr;
}

int Room::playerCount() const {
    return static_cast<int>(sitters_.size() - robots_.size());
}

void Room::tick() {
    for (auto& [id, sitter] : sitters_) {
        const bool mayFire = rules_.robotsFire && (!isMatch() || isFiringTime());
        // The loop is walking the seats, so nothing called from it may seat or remove anybody. A
        // chance of 0.2 at ten ticks a second makes about two tries a second for each robot.
        if (id <= LAST_ROBOT_ID && mayFire && server_.random().chance(ROBOT_SHOT_CHANCE)) fireRobot(sitter);
        if (sitter.sliceEnds && now() >= *sitter.sliceEnds) {
            sitter.sliceEnds.reset();
            server_.game().push(id, M_CatchFish.onSliceFinish);
        }
    }
    if (sea_.freezeTime() != 0 && now() >= freezeEnds_) {
        sea_.unfreeze(now());
        tell(M_CatchFish.handleUnfreeze);
    }
    if (++ticks_ % TICKS_PER_SECOND == 0 && sea_.freezeTime() == 0) everySecond();
}

// Writes the sea's ids back into the list before announcing it. An empty list is not announced and
// gives 0, which is no fish's id, as the sea counts from 1.
int Room::bear(std::vector<BornFish> fishes) {
    if (fishes.empty()) return 0;
    for (BornFish& fish : fishes) fish = sea_.add(fish);
    tell(M_CatchFish.handleFishBorn, {fishes});
    return fishes.back().objectId;
}

// A tide at 240 has its parade from 244, ordinary births from 258 and the next tide due at 480.
void Room::tide() {
    sea_.clear();
    tell(M_CatchFish.handleFishStrikes);
    nextTide_ = now() + TIDE_INTERVAL;
    spawnsResume_ = now() + WAVE_SECONDS + PARADE_SECONDS;
    if (rules_.spawning) bear(spawner_.parade(now() + WAVE_SECONDS));
}

// A second freeze during the first moves only the end: frozen at 20 and again at 25, the sea keeps
// the freeze time 2000 and thaws at 33.
void Room::freeze() {
    sea_.freeze(now());
    freezeEnds_ = now() + FREEZE_SECONDS;
    tell(M_CatchFish.handleFreeze, {sea_.freezeTime()});
}

ErrorCode Room::fire(Sitter& shooter, const msg::catch_fish::FireInfo& shot) {
    Role& role = *shooter.role;
    std::int64_t& gold = purse(shooter);
    // The purse must cover the full level even if the shot turns out to be halved. A match outside
    // its firing window gives the same error, and neither case uses up a bullet id.
    if (gold < role.gunLevel || (isMatch() && !isFiringTime())) return GameError::goldNotEnough;
    const int bulletId = shooter.nextBulletId++;
    // A shot that comes too soon has taken an id, but it costs nothing and leaves no bullet that
    // could hit.
    if (shot.fireTime - shooter.lastFireTime < LEAST_SHOT_GAP) return CatchFishError::fireCding;
    shooter.lastFireTime = shot.fireTime;
    shooter.bullets[bulletId] = role.gunLevel;
    if (shooter.bullets.size() > MAX_BULLETS_IN_FLIGHT) shooter.bullets.erase(shooter.bullets.begin());

    // A halved shot at level 50 costs 25, yet its bullet keeps level 50 for the catch.
    const bool isHalved = role.gun == THRIFTY_GUN && server_.random().chance(THRIFT_CHANCE);
    if (isHalved) server_.game().push(role.id, M_CatchFish.handleJieNeng);
    Wallet::addTo(gold, isHalved ? -role.gunLevel / 2 : -role.gunLevel);
    tell(M_CatchFish.handleFire, {shot.fireAngle, shot.fireTime, role.id, bulletId}, role.id);
    pushGold(shooter);
    return SystemError::success;
}

void Room::pushGold(const Sitter& sitter) {
    if (isMatch()) return tell(M_CatchFish.handleArenaGoldUpdate, {sitter.role->id, sitter.matchGold});
    tell(M_CatchFish.handlePlayerGoldUpdate, {sitter.role->id, sitter.role->gold});
}

// With an end at 194, shots are taken between 74 and 194, both ends excluded.
bool Room::isFiringTime() const {
    return now() > endsAt_ - MATCH_FIRING_SECONDS && now() < endsAt_;
}

void Room::seat(Role& role, int pos) {
    Sitter& sitter = sitters_[role.id] = {.role = &role, .pos = pos, .matchGold = terms_.bullets};
    tell(M_CatchFish.handlePlayerEnter, describePlayer(sitter, isMatch()), role.id);
}

std::vector<int> Room::seatsWithout(bool countRobots) const {
    std::vector<int> free{1, 2, 3, 4};
    for (const auto& [id, sitter] : sitters_) {
        if (countRobots || id > LAST_ROBOT_ID) std::erase(free, sitter.pos);
    }
    return free;
}

void Room::addRobots(int reservedSeat) {
    Random& random = server_.random();
    std::vector<int> free = seatsWithout(true);
    // The reserved seat is for the player whom `enter` seats right after this, so it does not show
    // as taken yet.
    std::erase(free, reservedSeat);
    while (std::ssize(robots_) < rules_.robots && !free.empty()) {
        const RoleId id = lastRobotId_ = lastRobotId_ % LAST_ROBOT_ID + 1;
        const int pos = random.pick(free);
        std::erase(free, pos);
        robots_[id] = {.id = id,
                       .nickname = freeRobotName(id),
                       .avatar = random.between(1, 5),
                       .gold = random.between(80000, 900000),
                       .gun = random.pick(ROBOT_GUNS),
                       .gunLevel = random.pick(ROBOT_LEVELS)};
        seat(robots_[id], pos);
    }
}

// Robot 7 in room 3 starts at name 10 % 8 = 2 and goes round from there. With all eight taken it
// gets its starting name in spite of the duplicate.
std::string Room::freeRobotName(RoleId robot) const {
    const auto isTaken = [this](std::string_view name) {
        return std::ranges::any_of(sitters_, [name](const auto& entry) { return entry.second.role->nickname == name; });
    };
    const std::size_t first = static_cast<std::size_t>(robot + id_) % ROBOT_NAMES.size();
    for (std::size_t step = 0; step < ROBOT_NAMES.size(); ++step) {
        const std::string_view name = server_.say(ROBOT_NAMES.at((first + step) % ROBOT_NAMES.size()));
        if (!isTaken(name)) return std::string(name);
    }
    return std::string(server_.say(ROBOT_NAMES.at(first)));
}

void Room::fireRobot(Sitter& robot) {
    // Ids ascend, so the oldest come first, and each has a place at this moment, which `find` and
    // `value` below rely on. A robot on seat 3 with two targets takes index 1.
    const std::vector<int> targets = sea_.fishesOnScreen(now());
    if (targets.empty()) return;
    // One of the oldest fish, so that the gun follows one target instead of flailing.
    const Vec2 way = sea_.placeOf(*sea_.find(targets[robot.pos % targets.size()]), now()).value() - GUN_POS[robot.pos];
    // Y is negated, and a negative angle is turned once round: a way of (0, 100) gives -π/2, sent
    // as 3π/2.
    const double angle = std::atan2(-way.y, way.x);
    fire(robot, {.fireAngle = angle < 0 ? angle + 2 * std::numbers::pi : angle, .fireTime = now()});
}

void Room::everySecond() {
    sea_.sweep(now());
    raiseMultipliers();
    if (!rules_.spawning) return;
    // `tide` moves `spawnsResume_` ahead, so the next line bears no ordinary fish in the same
    // second.
    if (now() >= nextTide_) tide();
    if (now() >= spawnsResume_) bear(spawner_.nextSecond(now()));
}

// Raises the multiplier that the fish itself carries, which `RoomService::capture` pays instead of
// the table's. With a step of 5 and a cap of 100, 98 becomes 100.
void Room::raiseMultipliers() {
    const Json& row = server_.table("fish").at(FishType::VARI_FISH);
    for (const int id : sea_.fishesOnScreen(now())) {
        BornFish& fish = *sea_.find(id);
        if (fish.type != FishType::VARI_FISH) continue;
        fish.goldDrop = std::min(fish.goldDrop + row["timeDrop"][1].asInt(), row["maxDrop"].asInt());
        tell(M_CatchFish.onUpFishInfo, {id, fish.goldDrop});
    }
}

}  // namespace reef::server
