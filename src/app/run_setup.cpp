/*
 * Prepares what lasts for the whole run: the back key, the text filter and the volumes.
 */
#include "app/run_setup.h"

#include "app/controllers/sdk_facade.h"
#include "app/my_app.h"
#include "app/utils/volumes.h"
#include "engine/input/back_key.h"
#include "engine/system/device.h"
#include "engine/time/scope.h"
#include "utils/text_filter.h"

namespace reef {
namespace {

struct BackKeyBinding : Scope {};

void registerKeyboard() {
    auto& binding = app->lasting<BackKeyBinding>();
    // The binding outlives a single setup, so a repeated call would otherwise add a second
    // listener and one key press would exit twice.
    binding.dropCallbacks();
    binding.listen(backKey(), BackKey::RELEASED, [] {
        if (device().platform() == Platform::Android) sdk()->defaultExit();
    });
}

}  // namespace

void setUpRun() {
    registerKeyboard();
    app->textFilter().init();
    Volumes::stored().apply();
}

}  // namespace reef
