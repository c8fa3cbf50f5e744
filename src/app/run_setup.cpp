#include "app/run_setup.h"

#include "app/my_app.h"
#include "engine/audio/audio.h"
#include "engine/input/back_key.h"
#include "engine/system/device.h"
#include "engine/system/key_value_store.h"
#include "engine/time/scope.h"
#include "utils/text_filter.h"

namespace reef {
namespace {

constexpr int DEFAULT_SOUND_PERCENT = 25;
constexpr int DEFAULT_MUSIC_PERCENT = 100;

struct BackKeyBinding : Scope {};

void registerKeyboard() {
    auto& binding = app->lasting<BackKeyBinding>();
    binding.dropCallbacks();
    binding.listen(backKey(), BackKey::RELEASED, [] {
        if (device().platform() != Platform::Android) return;
        // OWED(platform): the SDK controller's defaultExit()
    });
}

float storedVolume(const char* key, int defaultPercent) {
    return static_cast<float>(keyValueStore().getInteger(key, defaultPercent)) / 100;
}

}  // namespace

void setUpRun() {
    registerKeyboard();
    app->textFilter().init();
    audio().setEffectsVolume(storedVolume("sound", DEFAULT_SOUND_PERCENT));
    audio().setMusicVolume(storedVolume("music", DEFAULT_MUSIC_PERCENT));
}

}  // namespace reef
