#include <chrono>
#include <thread>

#include "app/controllers/game_ctrl.h"
#include "bench/bench.h"
#include "bench/shown_game.h"
#include "engine/base/error.h"
#include "main/code_package.h"
#include "support/battle.h"

// What a player waits for and what the game costs outside the fight: the start, the lobby, and a long evening.
namespace reef::bench {
namespace {

constexpr int LOBBY_FRAMES = 600;
constexpr int EARLY_ENTRIES = 10;
constexpr int ALL_ENTRIES = 100;
constexpr double SECONDS_IN_ROOM = 4;

void measureStart(Mode mode) {
    if (mode != Mode::rasterising) return;
    ShownGame game;
    report("start.first_frame_ms", millisecondsOf([&] {
               // The launcher's share. The game that then starts is this program's own copy.
               if (loadCodePackage({test::packagePath() + "res/"}) == nullptr) fail("there is no code package");
               game.launch();
               playFrame();
           }));

    // Frame by frame as the loading screen does it, so no faster than sixty a second.
    GameRes resources;
    bool loaded = false;
    double preloadMs = millisecondsOf([&] {
        resources.loadRes();
        resources.load([&] { loaded = true; });
    });
    while (!loaded) {
        const auto next = std::chrono::steady_clock::now() + std::chrono::duration<double>(test::Player::FRAME);
        preloadMs += millisecondsOf([&] {
            playFrame();
            std::this_thread::sleep_until(next);
        });
    }
    report("start.preload_ms", preloadMs);
}

void measureLobby(Mode mode) {
    if (mode != Mode::cpuOnly) return;
    ShownGame game;
    game.startInLobby();
    const FrameCost cost = measureFrames(LOBBY_FRAMES, playFrame);
    report("lobby.cpu_percent", 100 * cost.medianMs / (1000 * test::Player::FRAME));
}

void measureSoak(Mode mode) {
    if (mode != Mode::rasterising) return;
    ShownGame game;
    test::Battle battle(game);
    battle.rules() = {};
    game.startInLobby();
    double early = 0;
    for (int entry = 1; entry <= ALL_ENTRIES; ++entry) {
        battle.enter();
        viewManager->closeAll();
        game.player.press(SCREEN_CENTER).wait(SECONDS_IN_ROOM).release();
        playFrame();
        controller<CatchFishCtrl>()->leaveRoom();
        controller<GameCtrl>()->enterHome();
        game.waitForLobby();
        playFrame();
        // The test server's record of the requests is no part of the game.
        game.server.game().forgetReceived();
        if (entry == EARLY_ENTRIES) early = residentMegabytes();
    }
    report("soak.growth_percent", 100 * (residentMegabytes() / early - 1));
}

const Registration start("start", measureStart);
const Registration lobby("lobby", measureLobby);
const Registration soak("soak", measureSoak);

}  // namespace
}  // namespace reef::bench
