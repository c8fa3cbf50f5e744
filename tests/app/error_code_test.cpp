#include "app/error_code.h"

#include "support/game_test.h"

namespace reef::test {
namespace {

using ErrorCodes = GameTest;

TEST_F(ErrorCodes, EveryKnownCodeHasATextAndAnyOtherShowsItsNumber) {
    startApp();
    EXPECT_EQ(errmsg(CatchFishError::passwordWrong), "Wrong password");
    EXPECT_EQ(errmsg(PotError::timeError), errmsg(TaskError::hadGet));
    EXPECT_EQ(errmsg(ErrorCode{0x020e}), "526");

    // A text key that is missing would be warned about, which fails the test.
    int worded = 0;
    for (int code = 0; code <= static_cast<int>(MorrowGiftError::invalidReceivedTime); ++code) {
        if (errmsg(static_cast<ErrorCode>(code)) != std::to_string(code)) ++worded;
    }
    EXPECT_EQ(worded, 141);
}

}  // namespace
}  // namespace reef::test
