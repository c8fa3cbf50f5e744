/*
 * Checks what happens between the launch and the login view: the second of splash, the wait for a
 * network, the reading of the keys file and the question for the version status. These steps hold
 * each other up, so a test can prove that one is blocked by finding no getCdnStatus call. Most
 * tests use launch() to go through the real opening, while the last one asks the version
 * controller directly.
 */
#include "app/controllers/login/version_status_ctrl.h"
#include "engine/audio/audio.h"
#include "engine/system/key_value_store.h"
#include "engine/system/virtual_device.h"
#include "login_test.h"
#include "utils/text_filter.h"

namespace reef::test {
namespace {

class Splash : public LoginTest {
protected:
    // Set before any launch, since the opening asks for this status and goes on to the login view
    // with it.
    Splash() { operatorService.cdnStatus = false; }
};

TEST_F(Splash, TheSplashStaysASecondAndThenTheRunIsSetUp) {
    // The setting has to be in the store before the app reads it. A stored 40 becomes a volume of
    // 0.4, and music, which has no setting here, plays at 1.
    options.beforeStart = [] { keyValueStore().setInteger("sound", 40); };
    launch();
    player.wait(0.9);
    EXPECT_FALSE(viewManager->isOpen(LOGIN_SCENE));
    // Together with the 0.9 seconds above this lets the view open between 0.9 and 1.3 seconds
    // after the launch.
    player.waitFor(LOGIN_VIEW, 0.4);
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 0.4f);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 1);
    EXPECT_FALSE(app->textFilter().isValid("moderator"));
}

TEST_F(Splash, WaitsForANetworkAndThenAsksOnce) {
    launch();
    virtualDevice().setReachability(Reachability::None);
    // The finger is still down when the view is found closed. With the network still missing, it
    // comes back within 3.1 seconds.
    player.waitFor(NOT_NET_VIEW).press(player.find("confirm_btn").worldBounds().center());
    EXPECT_FALSE(viewManager->isOpen(NOT_NET_VIEW));
    player.release().waitFor(NOT_NET_VIEW, 3.1);
    EXPECT_EQ(calls("getCdnStatus"), 0U);

    virtualDevice().setReachability(Reachability::Mobile);
    // Seven seconds are more than two of those rounds, so a check that went on running would show.
    player.waitFor(LOGIN_VIEW).wait(7);
    EXPECT_FALSE(viewManager->isOpen(NOT_NET_VIEW));
    EXPECT_EQ(calls("getCdnStatus"), 1U);
}

TEST_F(Splash, AsksForTheVersionStatusUntilItIsAnswered) {
    // Each rule serves one call, and the next is set once the message of the last is on screen.
    // Three failures and one normal answer make the 4 calls below.
    server.web().replyTo("getCdnStatus").failWithStatus(503).once();
    launch();
    player.waitForText(_LANG("REQUEST_SERVER_DATA_FAILURE"));
    server.web().replyTo("getCdnStatus").refuse(1).once();
    player.waitForText(_LANG("INVALID_ARG"));
    server.web().replyTo("getCdnStatus").replaceBytes("<html>").once();
    player.waitFor(LOGIN_VIEW);
    EXPECT_EQ(calls("getCdnStatus"), 4U);
}

TEST_F(Splash, AKeysFileThatIsNotJsonHoldsTheGameWithItsMessageOnScreenUntilItCanBeRead) {
    expectWarning("keys.json cannot be read");
    options.beforeStart = [this] { installFile("keys.json", R"({"apiKey": "24)"); };
    launch();
    const std::string title = _LANG("LOGIN_KEYS_UNREADABLE_TITLE");
    // A minute is far longer than a toast lasts, so the message must be one that stays.
    player.waitForText(title).wait(60);
    EXPECT_TRUE(player.sees(title));
    EXPECT_TRUE(player.sees("keys.json"));
    player.tap(_LANG("UPDATE_RETRY")).wait(1);
    EXPECT_TRUE(player.sees(title)) << "the file is as it was";
    EXPECT_FALSE(viewManager->isOpen(UPDATE_VIEW) || viewManager->isOpen(LOGIN_VIEW));
    EXPECT_EQ(calls("getCdnStatus"), 0U) << "a call that cannot be signed";
    EXPECT_EQ(std::ranges::count_if(log(), [](const auto& line) { return line.starts_with("updates are held"); }), 1);

    installFile("keys.json", Json::object({{"apiKey", std::string(API_KEY)}}).dump());
    player.tap(_LANG("UPDATE_RETRY")).waitFor(LOGIN_VIEW);
    EXPECT_FALSE(player.sees(title));
    EXPECT_EQ(calls("getCdnStatus"), 1U);
}

TEST_F(Splash, OnlyTheVersionUnderReviewOrAReviewBuildGetsTheReviewMode) {
    struct Case {
        const char* data;
        bool isSubmit;
        bool cdnStatus;
    };
    // The result is false only for 1.0.1 with a false or missing cdnStatus, or with IS_SUBMIT set,
    // which overrides even true. A 0 does not count as false, and a false meant for 1.0.2 leaves
    // the result true.
    for (const Case& each :
         {Case{R"({"cdnStatus":true,"version":"1.0.1"})", false, true},
          Case{R"({"cdnStatus":0,"version":"1.0.1"})", false, true},
          Case{R"({"cdnStatus":false,"version":"1.0.2"})", false, true}, Case{R"({"version":"1.0.1"})", false, false},
          Case{R"({"cdnStatus":true})", true, false}}) {
        options.switches.IS_SUBMIT = each.isSubmit;
        startEmpty();
        server.web().replaceReply("getCdnStatus", Json::parse(each.data).value());
        // Empty means not yet answered, which a plain bool could not tell from false.
        std::optional<bool> decided;
        makeController<VersionStatusCtrl>()->getCdnStatus([&](std::optional<bool> status) { decided = status; });
        player.waitFor([&] { return decided.has_value(); });
        EXPECT_EQ(decided, each.cdnStatus) << each.data;
    }
}

}  // namespace
}  // namespace reef::test
