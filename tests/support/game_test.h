#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/game.h"

namespace reef::test {

/// The fixture of every test that plays the game; see `Game` and `Player`.
///
///     TEST_F(Mail, TakingAnAttachmentPaysOut) {
///         startConnected();
///         viewManager->showView(MAIL_VIEW);
///         player.tap("Welcome").tap("btnTake").waitFor(AWARD_VIEW);
///         EXPECT_TRUE(player.sees("x5000"));
///     }
class GameTest : public testing::Test, public Game {};

}  // namespace reef::test
