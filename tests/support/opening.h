#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "app/views/view_registry.h"
#include "support/game.h"

namespace reef::test {

/// Runs `act`, which must try to open the view, whether or not this build has it. The view is closed afterwards, and
/// gone from the screen.
inline void expectOpening(Game& game, const ViewKey& view, const std::function<void()>& act) {
    const bool exists = ViewRegistry::has(view.path);
    if (!exists) game.expectError(std::string(view.path));
    act();
    game.player.wait(0.3);
    EXPECT_EQ(viewManager->isOpen(view), exists) << view.path;
    viewManager->close(view);
    game.player.wait(0.1);
}

}  // namespace reef::test
