/*
 * Carries the two volumes between the device's key-value store and the audio engine. Storing and
 * applying are separate steps, so a change needs both calls to be heard and kept.
 */
#include "app/utils/volumes.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/system/key_value_store.h"

namespace reef {
namespace {

constexpr const char* SOUND_KEY = "sound";
constexpr const char* MUSIC_KEY = "music";
constexpr int FULL = 100;

int storedPercent(const char* key, int fallback) {
    // Clamped before the cast, so a huge stored number cannot wrap: 250 becomes 100.
    return static_cast<int>(std::clamp<std::int64_t>(keyValueStore().getInteger(key, fallback), 0, FULL));
}

}  // namespace

Volumes Volumes::stored() {
    const Volumes defaults;
    return {.sound = storedPercent(SOUND_KEY, defaults.sound), .music = storedPercent(MUSIC_KEY, defaults.music)};
}

void Volumes::store() const {
    keyValueStore().setInteger(SOUND_KEY, sound);
    keyValueStore().setInteger(MUSIC_KEY, music);
}

void Volumes::apply() const {
    // The cast prevents integer division: 25 gives 0.25, not 0.
    audio().setEffectsVolume(static_cast<float>(sound) / FULL);
    audio().setMusicVolume(static_cast<float>(music) / FULL);
}

}  // namespace reef
