/*
 * Makes up the fish that a room then adds to its sea, where they get their ids. The constructor
 * sorts the tables once, types by pay and paths by length, and later births draw from those lists.
 * Birth times may lie ahead of the call, since a fish has no place before it is born.
 */
#include "server/room/spawner.h"

#include <algorithm>
#include <array>

#include "app/models/catch_fish/catch_fish_config.h"

namespace reef::server {
namespace {

using namespace FishType;

constexpr int MOST_OF_A_SMALL_FISH = 8;
constexpr int MOST_OF_A_MEDIUM_FISH = 40;
constexpr double SLOW_PATH_SECONDS = 18;
constexpr int PRIZES = 8;
constexpr std::array SPECIAL_TYPES{SAME_FISH,   THREE_FISH,   FOUR_FISH,  LOCAL_BOMB,
                                   GLOBAL_BOMB, COMPOSE_FISH, PRIZE_FISH, VARI_FISH};
/// Two gentle waves across the sea, one each way.
constexpr std::array PARADE_PATHS{12, 13};

/// The chance of each kind of birth in any second.
constexpr double SMALL_CHANCE = 0.7;
constexpr double MEDIUM_CHANCE = 0.4;
constexpr double SCHOOL_CHANCE = 0.2;
constexpr double LARGE_CHANCE = 0.08;
constexpr double SPECIAL_CHANCE = 0.07;

// For SAME_FISH the one member is the type that `RoomService::takenAlong` looks for on the screen.
int memberCount(int type) {
    if (type == SAME_FISH) return 1;
    if (type == THREE_FISH) return 3;
    return type == FOUR_FISH || type == COMPOSE_FISH ? 4 : 0;
}

}  // namespace

Spawner::Spawner(const Table<Json>& fish, const Table<Json>& paths, Random& random) : fish_(fish), random_(random) {
    for (const Json& row : fish) {
        const int type = row["type"].asInt();
        const int pays = row["goldDrop"].asInt();
        // Types from SAME_FISH up are not ordinary and stay out of the lists. Of the rest, a pay
        // of 8 is small, 9 to 40 medium and 41 large.
        if (type >= SAME_FISH) continue;
        (pays <= MOST_OF_A_SMALL_FISH ? small_ : pays <= MOST_OF_A_MEDIUM_FISH ? medium_ : large_).push_back(type);
    }
    for (const Json& row : paths) {
        const auto segments = parsePath(row["path"].asString()).value();
        double seconds = 0;
        for (const PathSegment& segment : segments) seconds += segment.time;
        paths_.push_back(row["id"].asInt());
        if (seconds >= SLOW_PATH_SECONDS) slowPaths_.push_back(paths_.back());
    }
}

std::vector<BornFish> Spawner::nextSecond(double now) {
    std::vector<BornFish> born = random_.chance(SCHOOL_CHANCE) ? school(now) : std::vector<BornFish>();
    // Each kind is drawn on its own, so a second may bear nothing or all five kinds. Single fish
    // come to 0.7 + 0.4 + 0.08 + 0.07 = 1.25 a second on average.
    const auto perhaps = [&](double chance, const auto& types) {
        if (random_.chance(chance)) born.push_back(single(random_.pick(types), now + random_.uniform()));
    };
    perhaps(SMALL_CHANCE, small_);
    perhaps(MEDIUM_CHANCE, medium_);
    perhaps(LARGE_CHANCE, large_);
    perhaps(SPECIAL_CHANCE, SPECIAL_TYPES);
    return born;
}

std::vector<BornFish> Spawner::parade(double start) {
    constexpr int RANKS = 18;
    constexpr float ESCORT_DISTANCE = 95;
    std::vector<BornFish> born;
    for (const int path : PARADE_PATHS) {
        const int escort = random_.pick(small_);
        const float lane = path == PARADE_PATHS.front() ? 140 : -90;
        // Each path gets 18 ranks of two escorts, with a medium fish between them in ranks 1, 5,
        // 9, 13 and 17: 41 fish, the last born 10.2 seconds after the first. On the first path the
        // escorts swim at 45 and 235.
        for (int rank = 0; rank < RANKS; ++rank) {
            const std::int64_t time = Sea::hundredths(start + rank * 0.6);
            for (const float side : {-ESCORT_DISTANCE, ESCORT_DISTANCE}) {
                born.push_back({.type = escort, .pathId = path, .bornTime = time, .bornY = lane + side});
            }
            if (rank % 4 == 1)
                born.push_back({.type = random_.pick(medium_), .pathId = path, .bornTime = time, .bornY = lane});
        }
    }
    return born;
}

BornFish Spawner::single(int type, double time) {
    const int pays = fish_.at(type)["goldDrop"].asInt();
    BornFish fish{.type = type,
                  .pathId = random_.pick(pays > MOST_OF_A_MEDIUM_FISH ? slowPaths_ : paths_),
                  .bornTime = Sea::hundredths(time)};
    for (int i = 0; i < memberCount(type); ++i) fish.children.push_back(random_.pick(small_));
    if (type == PRIZE_FISH) fish.children = {random_.between(1, PRIZES)};
    // The fish carries its own pay, which `raiseMultipliers` raises and `capture` prefers when it
    // is not 0.
    if (type == VARI_FISH) fish.goldDrop = pays;
    return fish;
}

std::vector<BornFish> Spawner::school(double time) {
    constexpr float SPREAD = 36;
    // All are copies of one fish and so share type and path. The fifth is born 4 × 0.35 = 1.4
    // seconds after the first, which alone keeps to the path's own line.
    std::vector<BornFish> born(random_.between(4, 8), single(random_.pick(small_), time));
    for (std::size_t i = 1; i < born.size(); ++i) {
        born[i].bornTime += Sea::hundredths(static_cast<double>(i) * 0.35);
        born[i].bornX = random_.uniform(-SPREAD, SPREAD);
        born[i].bornY = random_.uniform(-SPREAD, SPREAD);
    }
    return born;
}

}  // namespace reef::server
