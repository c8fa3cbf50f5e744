/*
 * Keeps a room's fish by rising id and works out where each one is from its birth time, its path
 * and the moment asked about, so no position is stored. While a freeze lasts, `ageOf` holds the
 * ages still; `unfreeze` then moves the birth times so that the ages carry on where they stopped.
 */
#include "server/room/sea.h"

#include <algorithm>

namespace reef::server {
namespace {

/// A hit that was made at the very end of a path is still on its way for a moment.
constexpr double REPORT_DELAY = 1;
constexpr Rect SCREEN{0, 0, SCREEN_SIZE.width, SCREEN_SIZE.height};

}  // namespace

Sea::Sea(const Table<Json>& paths) {
    for (const Json& row : paths) {
        const auto segments = parsePath(row["path"].asString()).value();
        for (const PathSegment& segment : segments)
            paths_[row["id"].asInt()].emplace_back(segment.points, segment.time, false);
    }
}

const BornFish& Sea::add(BornFish fish) {
    fish.objectId = ++lastId_;
    return fishes_[lastId_] = std::move(fish);
}

BornFish* Sea::find(int objectId) {
    const auto found = fishes_.find(objectId);
    return found != fishes_.end() ? &found->second : nullptr;
}

// A fish born at 5 seconds on a path of 20 is dropped once 26 has passed. In its last second it
// can be found by id but has no place.
void Sea::sweep(double now) {
    std::erase_if(fishes_, [&](const auto& entry) {
        double duration = 0;
        for (const Bezier& segment : paths_[entry.second.pathId]) duration += segment.getTime();
        return ageOf(entry.second, now) > duration + REPORT_DELAY;
    });
}

std::optional<Vec2> Sea::placeOf(const BornFish& fish, double now) {
    const double age = ageOf(fish, now);
    const auto place = age >= 0 ? PathWalker(paths_[fish.pathId]).walkTo(age) : std::nullopt;
    if (!place) return std::nullopt;
    return place->point + Vec2{fish.bornX, fish.bornY};
}

std::vector<int> Sea::fishesAround(Vec2 point, float radius, double now) {
    std::vector<int> ids;
    for (const auto& [id, fish] : fishes_) {
        const auto place = placeOf(fish, now);
        if (place && SCREEN.contains(*place) && distance(*place, point) <= radius) ids.push_back(id);
    }
    return ids;
}

std::vector<int> Sea::fishesOnScreen(double now) {
    return fishesAround(SCREEN_CENTER, SCREEN.width, now);
}

void Sea::freeze(double now) {
    // A freeze time of 0 means not frozen, so a freeze at the very start is stored as 1.
    if (freezeTime_ == 0) freezeTime_ = std::max<std::int64_t>(1, hundredths(now));
}

void Sea::unfreeze(double now) {
    if (freezeTime_ == 0) return;
    // Frozen at 2000 and thawed at 28 seconds, each birth moves by 800: a fish born at 1500 is 5
    // seconds old before and after.
    for (auto& [id, fish] : fishes_) fish.bornTime += hundredths(now) - freezeTime_;
    freezeTime_ = 0;
}

double Sea::ageOf(const BornFish& fish, double now) const {
    return static_cast<double>((freezeTime_ != 0 ? freezeTime_ : hundredths(now)) - fish.bornTime) / 100;
}

}  // namespace reef::server
