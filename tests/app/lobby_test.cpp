/*
 * Plays the lobby against the test server: the first login, the way into a room and back, the
 * buttons and their dots, and the windows that open unasked. The fixture's helpers set switches,
 * web replies and the server's role record, then start the game or build another lobby within the
 * same login. A lobby decides what to show while it is being built, so a test prepares the data
 * first and builds afterwards. Checks compare the screen and the client's models with the server's
 * record.
 */
#include "app/controllers/activity_ctrl.h"
#include "app/controllers/catch_fish_ctrl.h"
#include "app/controllers/fund_ctrl.h"
#include "app/controllers/game_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/models/catalogues.h"
#include "app/protocol/morrow_gift.h"
#include "app/protocol/role.h"
#include "engine/audio/audio.h"
#include "engine/system/key_value_store.h"
#include "server/operator_service.h"
#include "server/wallet.h"
#include "support/battle.h"
#include "support/game_test.h"
#include "support/opening.h"

namespace reef::test {
namespace {

// Written into the platform config as pid, these make the client behave as one of the two foreign
// builds.
constexpr int GOOGLE_PID = 9001;
constexpr int INDONESIAN_PID = 9002;

class Lobby : public GameTest {
protected:
    // A reference into the running server, so writing to it changes what the server uses.
    Json& switches() { return server.feature<server::OperatorService>().switches; }

    // One round in the answer is enough to count as a winner.
    void makeWinner() {
        server.web().on("getRoleLuckyRounds",
                        [](const auto&) { return Json::parse(R"([{"endTime": "noon"}])").value(); });
    }

    /// One whom a domestic build would both offer the lucky gift and remind.
    void makePoorWinner(int pid) {
        options.platformConfig = Json::object({{"pid", pid}});
        // One below the 1,000 at which the lucky gift is no longer offered.
        role().gold = 999;
        server.game().replaceReply(M_Role.getSmallChargeInfo, 0);
        makeWinner();
    }

    /// In the lobby, past the help pages.
    void logInAsNewRoleThatCanMakeAVipRoom() {
        // True turns a feature off, so the help does not open and the login ends in the lobby.
        switches().set("help", true);
        logInAsNewRole();
        waitForLobby();
        // Set on the server's record once the lobby stands, to give the new role the means to make
        // a room.
        role().gold = 50000;
        role().gunLevel = 1000;
    }

    void enterOwnVipRoom() {
        // The window has two buttons of the same name; the path picks the one in the panel that
        // the first has opened.
        player.tap("Button_vip").waitFor(VIP_ROOM_VIEW).tap("btnCreate").tap("pnlCreateRoom/btnCreate");
        player.waitFor([] { return modelOf<CatchFishCtrl>().isVipRoom(); });
    }

    // Takes the standing lobby away and enters a new one without logging in again. What the client
    // keeps for a login survives, which lets tests tell once per lobby from once per login.
    void buildNextLobby() {
        player.find(GameCtrl::LOBBY_NAME).removeFromParent();
        controller<GameCtrl>()->enterHome();
        waitForLobby();
    }

    // A button without a dot and one with a hidden dot both count as unlit.
    static bool hasDot(std::string_view button) {
        const Node* dot = Player::find(button).findChild("redPoint");
        return dot != nullptr && dot->isVisible();
    }
};

TEST_F(Lobby, ANewRoleReadsTheHelpAndArrivesWithItsWelcomeMail) {
    logInAsNewRole("Finn");
    player.waitFor(HELP_VIEW);
    // Help that opens by itself offers no exit, so a new role leaves it by the start button.
    EXPECT_FALSE(player.seesWidget("btnExit"));
    player.tap("btnStart");
    waitForLobby();

    EXPECT_EQ(player.textOf("Text_playerName"), "Finn");
    EXPECT_EQ(player.textOf("Text_playerId"), "ID: " + std::to_string(role().id));
    EXPECT_EQ(player.textOf("Text_gold"), countOf(role().gold));
    EXPECT_TRUE(hasDot("Button_mail"));

    player.tap("Button_mail").tap("extractAll_btn").waitForText("x5,000");
    // The server's amount has grown with the mail by now, and the shown amount must have followed
    // it.
    EXPECT_EQ(player.textOf("Text_gold"), countOf(role().gold));
    EXPECT_EQ(player.textOf("Text_card"), "3");
    EXPECT_FALSE(hasDot("Button_mail"));
}

TEST_F(Lobby, ANewRoleIsIntroducedToItsFirstRoomAndComesBack) {
    switches().set("help", true);
    logInAsNewRole();
    waitForLobby();
    // With these steps marked as done, the intro opens on entering the room. Otherwise the wheel
    // comes first, as in the test of the first cards below.
    modelOf<RoleCtrl>().setState({.disk = true, .activity = true, .back = true});
    // The bar is not part of the lobby, so the reference stays good while screens change. Its
    // height is 204 in the lobby and 144 elsewhere.
    const Node& bar = *viewManager->getViewByName(MARQUEE_VIEW)->getUINode();

    player.tap("Button_star").waitFor(NEW_USER_GUIDE_VIEW);
    EXPECT_FALSE(player.seesWidget(GameCtrl::LOBBY_NAME));
    EXPECT_EQ(bar.position().y, 144);
    player.tap("btn_oldbird");
    // The server may give either side. The sign must be in the left half exactly when the view
    // position is 4, so two truth values are compared.
    EXPECT_EQ(player.find("seatSign").position().x < SCREEN_CENTER.x, modelOf<CatchFishCtrl>().getMyViewPos() == 4);

    player.tap("btnBack").tap("btnLeaveNormal").tap("btnOk");
    waitForLobby();
    EXPECT_EQ(bar.position().y, 204);
    EXPECT_FALSE(modelOf<RoleCtrl>().getIsInCatchView());
}

// The intro greets a new role in its first room only: not again in the VIP room that it makes after.
TEST_F(Lobby, ANewRolesIntroComesOnceAndNotAgainInItsOwnVipRoom) {
    logInAsNewRoleThatCanMakeAVipRoom();
    modelOf<RoleCtrl>().setState({.disk = true, .activity = true, .back = true});
    player.tap("Button_star").waitFor(NEW_USER_GUIDE_VIEW);
    player.tap("btn_freshbird").waitForClosed(NEW_USER_GUIDE_VIEW);
    player.wait(2);
    player.tap("btnLeaveNormal").tap("btnOk");
    waitForLobby();
    enterOwnVipRoom();
    // Gives a late intro time to appear, since its absence proves nothing right after entering.
    player.wait(5);
    EXPECT_FALSE(viewManager->isOpen(NEW_USER_GUIDE_VIEW));
    EXPECT_FALSE(player.sees(_LANG("GUIDE_VIEW_TIPS_1")));
}

// The first cards, won on the first wheel, would start the treasure hunt's guide at once: it would sweep the wheel away
// and with it the road to the intro, which then greeted the player in a later room, after the guide.
TEST_F(Lobby, ANewRolesFirstCardsWaitForItsIntroWhichComesInItsFirstRoomOnly) {
    logInAsNewRoleThatCanMakeAVipRoom();
    // Starts from none, so that the cards added below are the role's first.
    role().treasure = 0;
    // The steps before the intro are left undone here, so the wheel opens first.
    player.tap("Button_star").waitFor(DISK_VIEW, 10);
    // Added while the wheel is open and not yet rolled, the moment at which a guide could get in
    // the way.
    server.feature<server::Wallet>().addTreasure(role(), 5);
    player.tap("btnRoll").waitFor(AWARD_VIEW, 10).waitFor(NEW_USER_GUIDE_VIEW, 5);
    // The cards have reached the client, and still no guide may have begun.
    EXPECT_EQ(modelOf<RoleCtrl>().getTreasure(), role().treasure);
    EXPECT_FALSE(viewManager->hasGuide());

    player.waitForClosed(AWARD_VIEW, 5).tap("btn_freshbird").waitForClosed(NEW_USER_GUIDE_VIEW);
    // Closing the intro lets the waiting guide start.
    EXPECT_TRUE(viewManager->hasGuide());
    // The guide is not played through; the test takes it away and leaves the room.
    viewManager->removeGuide();
    player.tap("btnLeaveNormal").tap("btnOk");
    waitForLobby();
    // The first pass enters a later room in the same login, the second after a restart. The flag
    // is printed with a failure to tell them apart.
    for (const bool restarted : {false, true}) {
        // Nothing of it is kept: the next start is a login of a role made before.
        if (restarted) {
            stop();
            logIn();
            waitForLobby();
        }
        enterOwnVipRoom();
        player.wait(5);
        EXPECT_FALSE(viewManager->isOpen(NEW_USER_GUIDE_VIEW)) << restarted;
    }
}

TEST_F(Lobby, EveryButtonOpensItsScreen) {
    // Pairs a widget with the view that its tap must open. Two of the widgets lead to the shop.
    const std::pair<const char*, const ViewKey*> doors[] = {{"Button_vip", &VIP_ROOM_VIEW},
                                                            {"btn_month_card", &MONTH_CARD_VIEW},
                                                            {"btn_first_recharge", &FIRST_RECHARGE_VIEW},
                                                            {"Button_gold", &SHOP_VIEW},
                                                            {"btn_shop", &SHOP_VIEW},
                                                            {"Button_fund", &FUND_VIEW},
                                                            {"btn_invite_friend", &INVITE_VIEW},
                                                            {"btn_prize", &NEW_SIGN_VIEW},
                                                            {"btn_playerHead", &ROLE_INFO_VIEW},
                                                            {"Button_wishwell", &WISHWELL},
                                                            {"Button_luckybag", &LUCKY_BAG},
                                                            {"Button_activity", &ACTIVITY_VIEW},
                                                            {"Button_weekgift", &WEEKGIFT_VIEW},
                                                            {"Button_custom", &CUSTOMER_VIEW},
                                                            {"btn_seven", &SEVEN_LOGIN}};
    startInLobby();
    for (const auto& door : doors) expectOpening(*this, *door.second, [&] { player.tap(door.first); });

    // The next two buttons sit behind this one, so it has to be tapped before them.
    player.tap("Button_more");
    expectOpening(*this, EXCHANGE_VIEW, [&] { player.tap("Button_exchange"); });
    expectOpening(*this, BOWL_VIEW, [&] { player.tap("Button_treasurebowl"); });
    player.tap("Button_setting").waitFor([] { return Player::seesWidget("pnlMenu"); });
}

TEST_F(Lobby, EachSwitchHidesItsButtonsAndNoOthers) {
    // Maps a switch to the widgets it hides. Each widget is listed under one switch, so it must be
    // visible exactly when the current key is not its owner.
    const std::map<std::string, std::vector<std::string>> hidden = {
        {"activity", {"Button_activity"}},
        {"seven_day", {"btn_seven"}},
        {"fund", {"Button_fund"}},
        {"first", {"btn_first_recharge"}},
        {"lucky_bag", {"Button_luckybag"}},
        {"disk", {"Button_wishwell"}},
        {"recharge", {"btn_shop", "txtShop"}},
        {"monthCard", {"btn_month_card"}},
        {"invite", {"btn_invite_friend"}},
        {"exchange", {"Button_exchange", "Button_card", "Button_more", "Button_treasurebowl"}}};
    startInLobby();
    player.tap("Button_more");
    for (const auto& [key, ignored] : hidden) {
        // The status holds this key alone, so the switch of the pass before is off again.
        modelOf<LoginCtrl>().setPlayerStatus(Json::object({{key, true}}).as<PlayerStatus>());
        buildNextLobby();
        // The update of the first-recharge icon must not bring back a button that its switch
        // hides.
        modelOf<ActivityCtrl>().dispatchEvent(ActivityModel::EVENT_UPDATE_FIRST_ICON);
        // Goes through the whole table for each key, which also catches a switch that hides
        // another's button.
        for (const auto& [owner, widgets] : hidden) {
            for (const auto& widget : widgets)
                EXPECT_EQ(player.seesWidget(widget), owner != key) << key << " " << widget;
        }
    }
}

TEST_F(Lobby, TheSignInDotIsLitWhileAnyOfItsActivitiesIs) {
    startInLobby();
    // One lit type among several is enough; an unlit type or an empty list leaves the dot dark.
    const std::pair<RedPoint::ByType, bool> cases[] = {
        {{{1, false}, {2, true}}, true}, {{{1, false}}, false}, {{}, false}};
    for (const auto& [status, isLit] : cases) {
        modelOf<RoleCtrl>().pushRedPoint({"Activity_Misc", status});
        // Pushed as lit in each pass, yet the dot must stay dark in two of them: this name does
        // not count for it.
        modelOf<RoleCtrl>().pushRedPoint({"Online", true});
        EXPECT_EQ(hasDot("btn_prize"), isLit);
    }
}

TEST_F(Lobby, APlayerShortOfGoldIsOfferedTheLuckyGiftInEveryLobby) {
    role().gold = 999;
    server.game().replaceReply(M_Role.getSmallChargeInfo, 0);
    expectOpening(*this, LUCKY_GIFT_VIEW, [&] { startInLobby(); });
    expectOpening(*this, LUCKY_GIFT_VIEW, [&] { buildNextLobby(); });

    // Brings 999 to 1,000, the first amount that is no longer short.
    server.feature<server::Wallet>().addGold(role(), 1);
    // The next lobby must be built with the new amount, so the test waits until it has arrived.
    player.waitForText("1,000");
    buildNextLobby();
    EXPECT_FALSE(viewManager->isOpen(LUCKY_GIFT_VIEW));
}

TEST_F(Lobby, TheNextDayGiftOpensOncePerLoginAndNeverWithoutTheExchange) {
    server.game().replaceReply(M_MorrowGift.getInfo, {.day = 1, .lastDay = 3});
    switches().set("exchange", true);
    startInLobby();
    // The gift was ready but could not open while the exchange was off. The unset flag shows that
    // the one opening of this login has not been used up.
    EXPECT_FALSE(keyValueStore().getBool("isLoadMainRoom"));

    // An empty status turns the exchange on again. The next lobby opens the gift, and the one
    // after it does not.
    modelOf<LoginCtrl>().setPlayerStatus({});
    expectOpening(*this, ACTIVITY_SECOND_REWARD, [&] { buildNextLobby(); });
    buildNextLobby();
    EXPECT_FALSE(viewManager->isOpen(ACTIVITY_SECOND_REWARD));
}

TEST_F(Lobby, AWinnerIsRemindedUntilAPhoneIsBound) {
    makeWinner();
    startInLobby();
    // Its close button leads back to the lobby, and the next lobby reminds again.
    player.waitFor(REMIND_VIEW).tap("closeBtn");
    player.wait(0.3);
    EXPECT_FALSE(viewManager->isOpen(REMIND_VIEW));
    // Both buttons can be tapped again, so the closed window has left nothing lying over the
    // lobby.
    EXPECT_TRUE(Player::canTap("Button_normal") && Player::canTap("Button_gold"));
    expectOpening(*this, REMIND_VIEW, [&] { buildNextLobby(); });

    // The role is still a winner; the bound phone alone ends the reminders.
    modelOf<RoleCtrl>().setBindPhone(13800138000);
    buildNextLobby();
    EXPECT_FALSE(viewManager->isOpen(REMIND_VIEW));
}

TEST_F(Lobby, TheGoogleBuildOffersNoLuckyGiftAndAsksForNoPhone) {
    makePoorWinner(GOOGLE_PID);
    startInLobby();
    player.wait(0.3);
    // The question about the rounds was sent, so the missing reminder is the build's choice and
    // not a request that never went out.
    EXPECT_EQ(server.web().received("getRoleLuckyRounds").size(), 1U);
    EXPECT_FALSE(viewManager->isOpen(LUCKY_GIFT_VIEW));
    EXPECT_FALSE(viewManager->isOpen(REMIND_VIEW));
}

TEST_F(Lobby, TheIndonesianBuildOffersNoLuckyGiftButAsksForAPhone) {
    makePoorWinner(INDONESIAN_PID);
    // The role and the replies are the same as in the Google test; another pid alone brings the
    // reminder back.
    expectOpening(*this, REMIND_VIEW, [&] { startInLobby(); });
    EXPECT_FALSE(viewManager->isOpen(LUCKY_GIFT_VIEW));
}

TEST_F(Lobby, ATreasureHuntWinIsAnnouncedInTheLobbyAndInARoom) {
    // Raised on the client's model, so the same win can be repeated in the lobby and in a room.
    const auto win = [] { modelOf<FundCtrl>().dispatchEvent(FundModel::EVENT_OPEN_AWARD, {.goodsName = "Pearl"}); };
    startInLobby();
    expectOpening(*this, CONGRATULATION_VIEW, win);
    Battle(*this).enter();
    expectOpening(*this, CONGRATULATION_VIEW, win);
}

TEST_F(Lobby, TheNoticeBarAndTheMusicBelongToTheLobbyThatStands) {
    startInLobby();
    const Node& bar = *viewManager->getViewByName(MARQUEE_VIEW)->getUINode();
    EXPECT_EQ(bar.position().y, 204);

    player.find(GameCtrl::LOBBY_NAME).removeFromParent();
    // The music starts a while after the lobby does; 2.1 seconds are enough further down. Waiting
    // 3 seconds without a lobby shows that a start still pending went away with it.
    player.wait(3);
    EXPECT_EQ(bar.position().y, 144);
    EXPECT_THAT(audio().currentMusic(), testing::Not(testing::HasSubstr("bgm_opening")));

    controller<GameCtrl>()->enterHome();
    player.wait(2.1);
    EXPECT_THAT(audio().currentMusic(), testing::HasSubstr("bgm_opening"));
}

TEST_F(Lobby, ALongCustomerServiceTextScrolls) {
    startConnected();
    std::string content;
    // Makes the text higher than its window, without which there would be nothing to scroll.
    for (int line = 0; line < 30; ++line) content += "Write to us.<br />";
    modelOf<LoginCtrl>().setCustomerData({content});
    viewManager->showView(CUSTOMER_VIEW);
    player.wait(0.5);
    const Node& text = player.find("txtContent");
    // Measured in world coordinates, which also change when scrolling moves a parent instead of
    // the text itself.
    const float before = text.toWorld({}).y;
    player.drag("listAnnc", {0, 100});
    // Half of the dragged way is enough, which leaves room for the part that a drag uses up before
    // the list follows.
    EXPECT_GT(text.toWorld({}).y, before + 50);
}

TEST_F(Lobby, TheShareWindowAsksAgainAtEveryTap) {
    startConnected();
    viewManager->showView(SHARE_VIEW);
    // Without a channel SDK, each share ends in an alert.
    for (int time = 0; time < 2; ++time) player.tap(_LANG("SHARE_TO_WECHAT")).tap("btnOk");
    // One request for each tap: the first answer is not kept for the second.
    EXPECT_EQ(server.web().received("getShareInfo").size(), 2U);
    EXPECT_TRUE(viewManager->isOpen(SHARE_VIEW));
}

}  // namespace
}  // namespace reef::test
