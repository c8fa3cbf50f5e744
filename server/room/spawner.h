#pragma once

#include <vector>

#include "engine/time/random.h"
#include "server/room/sea.h"

namespace reef::server {

/// Decides which fish are born: a steady mix of single fish, schools and special fish, and the parade after a tide.
class Spawner {
public:
    Spawner(const Table<Json>& fish, const Table<Json>& paths, Random& random);

    /// The fish of one second. Members of a school are announced ahead of their birth.
    std::vector<BornFish> nextSecond(double now);
    std::vector<BornFish> parade(double start);
    /// One fish of any type, with the members or the prize that its kind needs, on a path that suits it.
    BornFish single(int type, double time);

private:
    std::vector<BornFish> school(double time);

    const Table<Json>& fish_;
    Random& random_;
    /// Ordinary types by what they pay, and paths by how long they take.
    std::vector<int> small_, medium_, large_;
    std::vector<int> paths_, slowPaths_;
};

}  // namespace reef::server
