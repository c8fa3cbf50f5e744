/*
 * Owns the services of the running engine and drives them once per step. The constructor publishes
 * the engine through `current`, and the free accessors at the end reach each service by way of it.
 * Scenes are swapped by runScene, which hands the old one to a list of kept objects instead of
 * dropping it. That list is emptied at the end of each step and at shutdown.
 */
#include "engine/engine.h"

#include <utility>
#include <vector>

#include "engine/actions/action_runner.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/input/back_key.h"
#include "engine/input/held_keys.h"
#include "engine/input/keyboard_focus.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/render/program_cache.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/system/system_services.h"
#include "engine/text/font_library.h"
#include "engine/time/device_clock.h"
#include "engine/time/random.h"
#include "engine/time/scheduler.h"
#include "engine/ui/layout/layout_library.h"
#include "engine/window/display.h"

namespace reef {
namespace {

Engine* current = nullptr;

}  // namespace

/// In the order of their building: a service may be handed the ones above it. The free accessors work neither while
/// the services are built nor while they are destroyed.
struct Engine::Services {
    explicit Services(const EngineOptions& options) : system(options.system) {}

    Diagnostics diagnostics;
    SystemServices system;
    Display display;
    ProgramCache programs;
    Renderer renderer{programs};
    TextureCache textures;
    SpriteFrameCache spriteFrames;
    FontLibrary fonts;
    DeviceClock clock;
    Random random;
    KeyboardFocus keyboardFocus;
    Scheduler scheduler;
    ActionRunner actions;
    TouchDispatcher touches;
    BackKey backKey;
    HeldKeys heldKeys;
    LayoutLibrary layouts;
    std::vector<std::shared_ptr<void>> kept;
};

Engine::Engine(const EngineOptions& options) {
    // Tested before any service is built, so a failed second engine leaves the first one in place.
    if (current != nullptr) fail("an engine is already running");
    services_ = std::make_unique<Services>(options);
    // Set last: if building the services throws, no half-built engine is left behind in `current`.
    current = this;
}

Engine::~Engine() {
    // The scene leaves while `current` is still set, because its exit code and the destructors run
    // by releaseKept may use the accessors. The services themselves go after this body.
    runScene(nullptr);
    services_->scheduler.cancelAll();
    releaseKept();
    current = nullptr;
}

bool Engine::exists() {
    return current != nullptr;
}

// Time moves on before the scheduler and the actions run, so both see the clock of this step.
// Releasing comes last, so what they put aside stays alive until they are done.
void Engine::step(double seconds) {
    services_->clock.advance(seconds);
    services_->textures.update();
    services_->scheduler.advance(seconds);
    services_->actions.advance(static_cast<float>(seconds));
    releaseKept();
}

void Engine::runScene(std::shared_ptr<Node> scene) {
    // The new scene is already in scene_ while the old one exits, and it enters only after the old
    // one is cleaned up. Null just ends the current scene.
    if (auto previous = std::exchange(scene_, std::move(scene))) {
        previous->exitScene();
        previous->cleanUp();
        // The caller may be a callback of the old scene, which must not be destroyed beneath it.
        keepUntilFrameEnd(std::move(previous));
    }
    if (scene_) scene_->enterScene();
}

void Engine::keepUntilFrameEnd(std::shared_ptr<void> object) {
    services_->kept.push_back(std::move(object));
}

void Engine::releaseKept() {
    // One at a time, because a destructor may keep further objects.
    for (auto& kept = services_->kept; !kept.empty();) {
        // Moved out and popped first, so the destructor runs at the end of the iteration, when the
        // vector is consistent and may grow again. The loop then picks up the additions too.
        const auto last = std::move(kept.back());
        kept.pop_back();
    }
}

// The reference is valid until the engine is destroyed, so it should not be stored beyond that.
Engine& engine() {
    if (current == nullptr) fail("no engine is running");
    return *current;
}

Diagnostics& diagnostics() {
    return engine().services().diagnostics;
}

Files& files() {
    return engine().services().system.files;
}

KeyValueStore& keyValueStore() {
    return engine().services().system.keyValueStore;
}

ProtectedStore& protectedStore() {
    return engine().services().system.protectedStore;
}

// Held through a pointer, and dereferenced here so that callers get a reference as from the other
// accessors.
Device& device() {
    return *engine().services().system.device;
}

NativeBridge& nativeBridge() {
    return engine().services().system.nativeBridge;
}

Audio& audio() {
    return engine().services().system.audio;
}

Display& display() {
    return engine().services().display;
}

ProgramCache& programs() {
    return engine().services().programs;
}

Renderer& renderer() {
    return engine().services().renderer;
}

TextureCache& textures() {
    return engine().services().textures;
}

SpriteFrameCache& spriteFrames() {
    return engine().services().spriteFrames;
}

DeviceClock& deviceClock() {
    return engine().services().clock;
}

Random& rng() {
    return engine().services().random;
}

FontLibrary& fonts() {
    return engine().services().fonts;
}

KeyboardFocus& keyboardFocus() {
    return engine().services().keyboardFocus;
}

TouchDispatcher& touches() {
    return engine().services().touches;
}

BackKey& backKey() {
    return engine().services().backKey;
}

HeldKeys& heldKeys() {
    return engine().services().heldKeys;
}

LayoutLibrary& layouts() {
    return engine().services().layouts;
}

// step advances this one before actionRunner, and passes it the seconds as a double, not narrowed
// to float.
Scheduler& scheduler() {
    return engine().services().scheduler;
}

ActionRunner& actionRunner() {
    return engine().services().actions;
}

}  // namespace reef
