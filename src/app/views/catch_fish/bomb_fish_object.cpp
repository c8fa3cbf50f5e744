/*
 * Plays the death of a bomb fish: lightning to the fish in range, an optional blast, then its own
 * end.
 */
#include "app/views/catch_fish/bomb_fish_object.h"

#include "app/views/catch_fish/battle/fish_table.h"
#include "engine/actions/actions.h"

namespace reef {
namespace {

constexpr float LOCAL_RANGE = 100;
constexpr float FADE_SECONDS = 1;
/// Above every fish.
constexpr int BLAST_Z = 1000;

}  // namespace

// A bomb that is no longer alive takes the ordinary path, so it does not go off twice.
void BombFishObject::playDie() {
    if (!isAlive()) return FishObject::playDie();
    beginDying();
    playConnectEffects(fishesInRange());
    const FishRow& row = fishConfig();
    if (row.deadEffect > 0)
        table().effects().play(row.deadEffect, table().layer(), blastCenter(), localZOrder() + BLAST_Z);
    if (row.dieAnim <= 0) return fadeAway(FADE_SECONDS);
    // Removal waits for the end of the death animation, not for the fade that runs beside it.
    setCallback([this] { removeFromParent(); });
    startAnime(*this, row.dieAnim);
    runAction(act::fadeOut(FADE_SECONDS));
}

std::vector<FishObject*> LocalFishObject::fishesInRange() const {
    return table().getRangeFishes(*this, LOCAL_RANGE);
}

std::vector<FishObject*> GlobalFishObject::fishesInRange() const {
    return table().getViewPortFishes();
}

}  // namespace reef
