#include <fmt/core.h>

#include <algorithm>
#include <any>
#include <exception>
#include <vector>

#include "app/models/catalogues.h"
#include "app/models/shop/shop_tables.h"
#include "app/utils/table.h"
#include "app/views/role/bag_item.h"
#include "app/views/view_config.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "app/views/week_gift/week_confirm_params.h"
#include "bench/bench.h"
#include "bench/shown_game.h"
#include "engine/render/texture_cache.h"
#include "support/battle.h"

// How long a player waits for each view to show: from the call that opens it to the end of its first drawn frame,
// with none of its pictures in memory yet.
namespace reef::bench {
namespace {

/// Enough for the view before to leave the screen and its textures to be let go.
constexpr int FRAMES_BETWEEN = 3;

/// Views that are whole screens of their own, with their own way in; the others open over the lobby.
bool opensOverLobby(const ViewKey& key) {
    return key.name != GAME_LOADING_VIEW.name && key.name != CATCH_FISH_UI.name && key.name != ARENA_FISH_UI.name &&
           key.name != LOGIN_VIEW.name && key.name != LOGIN_SCENE.name;
}

/// What a view that shows one thing is opened with: a gun the shop sells, a weekly pack; the others need nothing.
std::any subjectOf(const ViewKey& key) {
    if (key.name == GUN_TIME_OUT.name) return GunParams{3};
    if (key.name == WEEK_GIFT_CONFIRM_VIEW.name) return WeekConfirmParams{{.shopIndex = 403}};
    if (key.name == ROLE_GUN_TIPS.name) return RoleGunTipsParams{_CONFIG<ShopGunRow>().at(9)};
    return {};
}

void measureViewOpening(Mode mode) {
    if (mode != Mode::rasterising) return;
    ShownGame game;
    game.startInLobby();
    std::vector<double> times;
    std::string slowest;
    for (const ViewKey& key : ViewConfig::all()) {
        if (!opensOverLobby(key) || !ViewRegistry::has(key.path)) continue;
        viewManager->closeAll();
        for (int i = 0; i < FRAMES_BETWEEN; ++i) game.frame();
        textures().removeUnused();
        double ms = 0;
        try {
            ms = millisecondsOf([&] {
                viewManager->showView(key, subjectOf(key));
                game.frame();
            });
        } catch (const std::exception& error) {
            fmt::print(stderr, "  {} did not open: {}\n", key.name, error.what());
            continue;
        }
        fmt::print(stderr, "  {} {:.1f} ms\n", key.name, ms);
        if (times.empty() || ms > std::ranges::max(times)) slowest = key.name;
        times.push_back(ms);
    }
    viewManager->closeAll();
    fmt::print(stderr, "  {} views, the slowest {}\n", times.size(), slowest);
    report("screens.open_ms_median", median(times));
    report("screens.open_ms_max", times.empty() ? 0 : std::ranges::max(times));
}

const Registration registration("screens.open", measureViewOpening);

}  // namespace
}  // namespace reef::bench
