#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace reef {

/// The multipliers of the own gun and the rung that it stands on. Stepping wraps between the top and the room's
/// minimum, so it never goes beneath that.
class GunLadder {
public:
    GunLadder() = default;
    /// A level that the gun lacks counts as its lowest.
    GunLadder(int gunType, int level, int minLevel);

    /// Moves to the gun that the server has confirmed. An unknown level keeps the rung.
    void follow(int gunType, int level);

    /// The level one step away; nothing when the gun has no such rung.
    std::optional<int> above() const;
    std::optional<int> below() const;

private:
    std::optional<std::size_t> rungOf(int level) const;
    std::optional<int> levelAt(std::size_t rung) const;

    std::vector<int> levels_;
    std::size_t gunIndex_ = 0;
    std::size_t minGunIndex_ = 0;
};

}  // namespace reef
