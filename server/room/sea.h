#pragma once

#include <map>
#include <optional>
#include <vector>

#include "msg/catch_fish.h"
#include "utils/bezier_utils.h"
#include "utils/data_table.h"

namespace reef::server {

using BornFish = msg::catch_fish::BornFish;

/// The fish of one room, and where each of them is. Times are seconds since the room's creation.
class Sea {
public:
    explicit Sea(const Table<Json>& paths);

    /// Gives the fish an id that this sea never uses again.
    const BornFish& add(BornFish fish);
    /// Null for a fish that is gone.
    BornFish* find(int objectId);
    void remove(int objectId) { fishes_.erase(objectId); }
    void clear() { fishes_.clear(); }
    /// Forgets the fish whose paths have ended.
    void sweep(double now);

    const std::map<int, BornFish>& fishes() const { return fishes_; }
    /// In room space; nothing before the fish's birth and after its path.
    std::optional<Vec2> placeOf(const BornFish& fish, double now);
    /// The ids of the fish on the screen that are within `radius` of a point.
    std::vector<int> fishesAround(Vec2 point, float radius, double now);
    std::vector<int> fishesOnScreen(double now);

    /// The fish stand still, and afterwards count as born that much later.
    void freeze(double now);
    void unfreeze(double now);
    /// In hundredths of a second; 0 unless frozen.
    std::int64_t freezeTime() const { return freezeTime_; }

    static std::int64_t hundredths(double seconds) { return std::llround(seconds * 100); }

private:
    double ageOf(const BornFish& fish, double now) const;

    std::map<int, std::vector<Bezier>> paths_;
    std::map<int, BornFish> fishes_;
    int lastId_ = 0;
    std::int64_t freezeTime_ = 0;
};

}  // namespace reef::server
