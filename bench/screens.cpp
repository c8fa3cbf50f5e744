#include <algorithm>
#include <cstdio>
#include <string>

#include "app/controllers/catch_fish_ctrl.h"
#include "app/controllers/game_ctrl.h"
#include "app/views/view_config.h"
#include "app/views/view_manager.h"
#include "bench/bench.h"
#include "bench/shown_game.h"
#include "support/battle.h"

// The worst frame that a player sees while a screen opens: the frame of the touch and those that follow it.
namespace reef::bench {
namespace {

/// Long enough for a screen's opening animation and the replies that fill it.
constexpr int FRAMES_AFTER = 40;
/// Long enough for the loading screen, the lobby's start-up requests and its opening fade.
constexpr int FRAMES_TO_LOBBY = 180;

/// The slowest of the frames from the one in which `open` runs on.
double worstFrameOf(ShownGame& game, const std::function<void()>& open, int framesAfter = FRAMES_AFTER) {
    double worst = millisecondsOf([&] {
        open();
        game.frame();
    });
    for (int i = 0; i < framesAfter; ++i) worst = std::max(worst, millisecondsOf([&] { game.frame(); }));
    return worst;
}

void measureScreens(Mode mode) {
    if (mode != Mode::rasterising) return;
    ShownGame game;
    test::Battle battle(game);
    battle.rules() = {};
    double worst = 0;
    const auto note = [&](std::string_view screen, double ms) {
        std::fprintf(stderr, "  %s %.1f ms\n", std::string(screen).c_str(), ms);
        worst = std::max(worst, ms);
    };
    // Waiting draws nothing, so the frames between screens are played.
    const auto settle = [&] { worstFrameOf(game, [] {}); };

    game.startConnected();
    settle();
    note("lobby after the login",
         worstFrameOf(
             game, [&] { controller<GameCtrl>()->authSuccess(game.role().id); }, FRAMES_TO_LOBBY));
    for (const ViewKey* key : {&CUSTOMER_VIEW, &MAIL_VIEW, &ROLE_INFO_VIEW, &PLAY_GUIDE_VIEW}) {
        note(key->name, worstFrameOf(game, [key] { viewManager->showView(*key); }));
        viewManager->closeAll();
        settle();
    }
    note("battle", worstFrameOf(game, [&] { controller<GameCtrl>()->sendToEnterRoom(); }));
    game.player.waitFor([] { return viewManager->isOpen(CATCH_FISH_UI); }, 30);
    note("lobby again", worstFrameOf(game, [] {
             controller<CatchFishCtrl>()->leaveRoom();
             controller<GameCtrl>()->enterHome();
         }));
    report("screens.worst_frame_ms", worst);
}

const Registration screens("screens", measureScreens);

}  // namespace
}  // namespace reef::bench
