#include <time.h>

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

/// The time that this thread has run, which a loaded machine stretches far less than the wall clock.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct WorstFrame {
    double ms = 0;
    /// The game's own thread only: the driver's threads and the decoding threads are left out.
    double threadMs = 0;
};

/// The slowest of the frames from the one in which `open` runs on.
WorstFrame worstFrameOf(ShownGame& game, const std::function<void()>& open, int framesAfter = FRAMES_AFTER) {
    WorstFrame worst;
    const auto measure = [&](const std::function<void()>& before) {
        const double start = threadMilliseconds();
        worst.ms = std::max(worst.ms, millisecondsOf([&] {
                                before();
                                game.frame();
                            }));
        worst.threadMs = std::max(worst.threadMs, threadMilliseconds() - start);
    };
    measure(open);
    for (int i = 0; i < framesAfter; ++i) measure([] {});
    return worst;
}

void measureScreens(Mode mode) {
    if (mode != Mode::rasterising) return;
    ShownGame game;
    test::Battle battle(game);
    battle.rules() = {};
    WorstFrame worst;
    const auto note = [&](std::string_view screen, WorstFrame frame) {
        std::fprintf(stderr, "  %s %.1f ms (%.1f ms on the game's thread)\n", std::string(screen).c_str(), frame.ms,
                     frame.threadMs);
        worst = {std::max(worst.ms, frame.ms), std::max(worst.threadMs, frame.threadMs)};
    };
    // Waiting draws nothing, so the frames between screens are played.
    const auto settle = [&] { worstFrameOf(game, [] {}); };

    game.startConnected();
    // What the player sees before the lobby, so that the first drawing of all is not counted as a screen change.
    viewManager->showView(LOGIN_VIEW);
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
    report("screens.worst_frame_ms", worst.ms);
    report("screens.worst_frame_thread_ms", worst.threadMs);
}

const Registration screens("screens", measureScreens);

}  // namespace
}  // namespace reef::bench
