#include <fmt/core.h>

#include <algorithm>
#include <cstdio>

#include "app/controllers/catch_fish_ctrl.h"
#include "app/controllers/game_ctrl.h"
#include "app/views/view_keys.h"
#include "bench/bench.h"
#include "engine/window/display.h"
#include "support/battle.h"

// The worst frame that a player sees while a screen opens: the frame of the touch and those that follow it.
namespace reef::bench {
namespace {

/// Long enough for a screen's opening animation and the replies that fill it.
constexpr int FRAMES_AFTER = 40;

struct ShownGame : test::Game {
    ShownGame() {
        options.switches.DEBUG = 0;
        options.beforeStart = [] { display().open({.offscreen = true}); };
        tolerateUnbuiltViews();
    }
};

/// The slowest of the frames from the one in which `open` runs on.
double worstFrameOf(ShownGame& game, const std::function<void()>& open) {
    const auto frame = [&] {
        game.server.step(test::Player::FRAME);
        playFrame();
    };
    double worst = millisecondsOf([&] {
        open();
        frame();
    });
    for (int i = 0; i < FRAMES_AFTER; ++i) worst = std::max(worst, millisecondsOf(frame));
    return worst;
}

void measureScreens(Mode mode) {
    if (mode != Mode::rasterising) return;
    ShownGame game;
    test::Battle battle(game);
    battle.rules() = {};
    game.startInLobby();
    game.player.wait(1);

    double worst = 0;
    const auto note = [&](std::string_view screen, double ms) {
        std::fprintf(stderr, "  %s %.1f ms\n", std::string(screen).c_str(), ms);
        worst = std::max(worst, ms);
    };
    for (const ViewKey* key : {&MAIL_VIEW, &CUSTOMER_VIEW, &ROLE_INFO_VIEW, &PLAY_GUIDE_VIEW}) {
        note(key->name, worstFrameOf(game, [key] { viewManager->showView(*key); }));
        viewManager->closeAll();
        game.player.wait(0.5);
    }
    note("battle", worstFrameOf(game, [&] { controller<GameCtrl>()->sendToEnterRoom(); }));
    game.player.waitFor([] { return viewManager->isOpen(CATCH_FISH_UI); }, 30);
    note("battle shown", worstFrameOf(game, [] {}));
    note("lobby", worstFrameOf(game, [] {
             controller<CatchFishCtrl>()->leaveRoom();
             controller<GameCtrl>()->enterHome();
         }));
    report("screens.worst_frame_ms", worst);
}

const Registration screens("screens", measureScreens);

}  // namespace
}  // namespace reef::bench
