/*
 * Collects the levels of one gun type in table order and steps through them by index, wrapping
 * between the last rung and the minimum one.
 */
#include "app/views/catch_fish/hud/gun_ladder.h"

#include <algorithm>

#include "app/models/catch_fish/battle_tables.h"
#include "app/utils/table.h"

namespace reef {

GunLadder::GunLadder(int gunType, int level, int minLevel) {
    follow(gunType, level);
    // This comes after follow, since rungOf searches the levels loaded there.
    minGunIndex_ = rungOf(minLevel).value_or(0);
}

void GunLadder::follow(int gunType, int level) {
    levels_.clear();
    for (const GunLevelRow& row : _CONFIG<GunLevelRow>()) {
        if (row.type == gunType) levels_.push_back(row.level);
    }
    gunIndex_ = rungOf(level).value_or(gunIndex_);
}

std::optional<int> GunLadder::above() const {
    // With levels 1, 5, 10 and minimum rung 1, the step above 10 is 5 and the step below 5 is 10.
    // On an empty ladder levelAt returns nothing.
    return levelAt(gunIndex_ + 1 < levels_.size() ? gunIndex_ + 1 : minGunIndex_);
}

std::optional<int> GunLadder::below() const {
    if (levels_.empty()) return {};
    return gunIndex_ > minGunIndex_ ? levelAt(gunIndex_ - 1) : levels_.back();
}

std::optional<std::size_t> GunLadder::rungOf(int level) const {
    const auto found = std::find(levels_.begin(), levels_.end(), level);
    if (found == levels_.end()) return {};
    return found - levels_.begin();
}

std::optional<int> GunLadder::levelAt(std::size_t rung) const {
    if (rung >= levels_.size()) return {};
    return levels_[rung];
}

}  // namespace reef
