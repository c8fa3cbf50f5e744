/*
 * Plays the pop-ups met on the way into and inside the rooms (the daily prize wheel, the red
 * packet sign, the offer of a new package) through a simulated player against a server in the same
 * process. The tests prepare the server's state or replace a reply, let the player log in and tap,
 * and then compare the client's record() with the server's role(). Replies and switches must be
 * set before the login or roll that reads them. What holds the chain of pop-ups back, and what
 * lets it go on, is checked by counting requests or calls of a callback.
 */
#include "app/controllers/activity_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/models/catalogues.h"
#include "app/protocol/disk.h"
#include "app/protocol/red_money.h"
#include "app/views/activity/red_packet_icon.h"
#include "app/views/catch_fish/catch_fish_ui.h"
#include "app/views/catch_fish/replace_params.h"
#include "engine/system/virtual_device.h"
#include "server/red_packet_service.h"
#include "server/role_service.h"
#include "server/wallet.h"
#include "support/battle.h"
#include "support/game_test.h"
#include "support/role_record.h"

namespace reef::test {
namespace {

using testing::ElementsAre;

RoleModel& record() {
    return modelOf<RoleCtrl>();
}

class DailyWheel : public GameTest {
protected:
    // The roll is requested here, not by btnRoll: when this returns, the server has already paid
    // the prize. The tap on the button only sets the pointer turning. The 0.2 seconds give the
    // reply time to arrive and open the wheel.
    void logInAndRoll() {
        startWithRecord(*this);
        record().initLastData();
        player.wait(0.2);
    }

    /// How often the chain of pop-ups has reached its last step.
    auto chainEnds() { return std::ranges::count(server.game().receivedNames(), M_Role.getFundJoinsStatus.fullname); }

    // Checks a login that shows no wheel: nothing is on the screen, and the chain has reached its
    // end exactly once.
    void expectSkipped() {
        EXPECT_FALSE(viewManager->isOpen(DISK_VIEW));
        EXPECT_THAT(player.texts(), testing::IsEmpty());
        // A balance that is still held back for a wheel would miss these 7 gold, so the comparison
        // shows that updates pass straight through.
        server.feature<server::Wallet>().addGold(role(), 7);
        player.wait(0.1);
        EXPECT_EQ(record().getGold(), role().gold);
        EXPECT_EQ(chainEnds(), 1);
        // chainEnds() counts since the last reset, so the next login must start from zero for the
        // expected 1 to hold again.
        server.game().forgetReceived();
    }
};

TEST_F(DailyWheel, PaysOnceADayAndShowsTheBalanceOnlyWhenItStops) {
    // The prize may be gold or cards. Adding both makes the sum grow by the prize whichever it is.
    const auto worth = [](std::int64_t gold, std::int64_t cards) { return gold + cards; };
    const std::int64_t before = worth(role().gold, role().treasure);
    logInAndRoll();
    const std::int64_t prize = worth(role().gold, role().treasure) - before;
    ASSERT_GT(prize, 0);
    // After 3.5 seconds the pointer is still turning: the record must show the old balance,
    // although the server's role already has the prize, and the chain must wait.
    player.tap("btnRoll").wait(3.5);
    EXPECT_EQ(worth(record().getGold(), record().getTreasure()), before);
    EXPECT_EQ(chainEnds(), 0);

    player.waitFor(AWARD_VIEW).waitForText("x" + std::to_string(prize)).wait(0.1);
    EXPECT_EQ(worth(record().getGold(), record().getTreasure()), before + prize);
    EXPECT_EQ(chainEnds(), 1);

    server.game().forgetReceived();
    logInAndRoll();
    expectSkipped();
    // The second login falls on the same day and is skipped; a full day later the wheel is offered
    // again.
    skipTime(24 * 3600);
    logInAndRoll();
    EXPECT_TRUE(viewManager->isOpen(DISK_VIEW));
}

TEST_F(DailyWheel, AReturningPlayerIsOfferedItsGiftOnceTheWheelHasStopped) {
    server.feature<server::RoleService>().profileOf(role().id).returnStatus = 7;
    startWithRecord(*this);
    // The return status is fetched, and given time to arrive, before initLastData() starts the
    // chain that depends on it.
    controller<RoleCtrl>()->getReturnStatus();
    player.wait(0.1);
    record().initLastData();
    player.waitFor(DISK_VIEW).tap("btnRoll");
    EXPECT_FALSE(viewManager->isOpen(BACK_GIFT));
    player.waitFor(BACK_GIFT, 10);
    EXPECT_EQ(chainEnds(), 0) << "the gift holds the chain until its next call";
    EXPECT_EQ(player.textsIn("pnlAwards").size(), 3U);
}

TEST_F(DailyWheel, ThePointerStopsOnTheServersPrizeAndStaysThere) {
    // Both angles are ten full turns plus the middle of a 45 degree sector: prize 1 stops at 3600
    // + 22.5, prize 8 at 3600 + 337.5. In general that is 3600 + 45 * index - 22.5.
    const std::tuple<int, float, const char*> cases[] = {{1, 3622.5f, "Gold\nx1,000"}, {8, 3937.5f, "Cards\nx5"}};
    for (const auto& [index, degrees, caption] : cases) {
        server.game().replaceReply(M_Disk.roll, {index});
        logInAndRoll();
        Node& pointer = player.find("btnRoll");
        // The first tap turns the pointer and 4.4 seconds let it stop. The second tap lands on the
        // stopped pointer and must not turn it again, or the angle below would differ.
        player.tap(pointer).wait(4.4).tapAt(pointer.worldBounds().center()).wait(0.2);
        EXPECT_FLOAT_EQ(pointer.rotation(), degrees);

        Node& item = player.find("pnlItem" + std::to_string(index));
        // In the wheel's own points, whatever it is scaled by on the screen.
        const float scale = player.find("pnlDisk").scale().x;
        const Vec2 toPrize = (item.worldBounds().center() - pointer.worldBounds().center()) * (1 / scale);
        // Sine goes with x and cosine with y because the angle is measured from the y axis. For
        // prize 1 the item lies about (42.1, 101.6) from the pointer, for prize 8 about (-42.1,
        // 101.6), both 110 away.
        EXPECT_NEAR(toPrize.x, 110 * std::sin(toRadians(degrees)), 0.6);
        EXPECT_NEAR(toPrize.y, 110 * std::cos(toRadians(degrees)), 0.6);
        EXPECT_THAT(player.textsIn(item), ElementsAre(caption));
        // The label over the pointer's button does not turn with it.
        for (const Node* label = &player.find("imgGo"); label; label = label->parent()) {
            // The walk goes up through every ancestor, since a rotated parent would turn the label
            // just as a rotation of its own would.
            EXPECT_NE(label, &pointer);
            EXPECT_FLOAT_EQ(label->rotation(), 0);
        }
    }
}

TEST_F(DailyWheel, ItsHintLeavesTheOwnCannonAndItsButtonsFreeOnEitherSeat) {
    for (const int seat : {3, 4}) {
        Battle battle(*this);
        battle.rules().seat = seat;
        battle.enter();
        // The view is shown directly with a prize, so the test needs no roll and no login of a new
        // day for its second seat.
        viewManager->showView(DISK_VIEW, msg::disk::Roll{5});
        const Rect hint = player.find("txtHint").worldBounds();
        auto& hud = Player::find<CatchFishUI>(CATCH_FISH_UI.name);
        // The layout is chosen by the position the hud reports for the own player, not by the seat
        // number given to the rules.
        Node& layout = hud.child("playerLayout" + std::to_string(hud.getSelfPos()));
        for (const Node* node :
             {&layout.child("btnAdd"), &layout.child("btnReduce"), static_cast<Node*>(&hud.getSelfPlayer().gun())})
            EXPECT_FALSE(hint.intersects(node->worldBounds())) << "seat " << seat << ": " << node->name();
        viewManager->close(DISK_VIEW);
    }
}

TEST_F(DailyWheel, AWheelSweptAwayBeforeItStopsHoldsNoBalanceBack) {
    // Closes the wheel once untouched and once a second into its turn. Both times the prize and
    // the 7 gold added later must reach the record.
    for (const bool spun : {false, true}) {
        logInAndRoll();
        if (spun) player.tap("btnRoll").wait(1);
        viewManager->close(DISK_VIEW);
        player.wait(0.1);
        server.feature<server::Wallet>().addGold(role(), 7);
        player.wait(0.1);
        EXPECT_EQ(record().getGold(), role().gold) << spun;
        EXPECT_EQ(record().getTreasure(), role().treasure) << spun;
        // Without a new day the second pass would get no wheel to close.
        skipTime(24 * 3600);
    }
}

TEST_F(DailyWheel, APrizeThatTheWheelLacksCountsAsAFailure) {
    // The wheel's prizes run from 1 to 8, so 0 and 9 are the nearest misses on either side and -1
    // is a negative index.
    for (const int index : {0, 9, -1}) {
        server.game().replaceReply(M_Disk.roll, {index});
        logInAndRoll();
        expectSkipped();
    }
}

TEST_F(DailyWheel, AReviewerIsNotShownIt) {
    options.switches.IS_SUBMIT = true;
    logInAndRoll();
    expectSkipped();
}

class RedPacket : public GameTest {
protected:
    RedPacketIcon& showSign() {
        startWithRecord(*this);
        return static_cast<RedPacketIcon&>(viewManager->showView(RED_PACKET_ICON));
    }
    server::RedPacketService& rain() { return server.feature<server::RedPacketService>(); }
};

TEST_F(RedPacket, StaysForAMinuteAfterTheLastDrop) {
    RedPacketIcon& sign = showSign();
    sign.showRedPacket(true);
    // The second drop comes 40 seconds after the first. At 40 + 59 = 99 seconds the packet must
    // still hang there, which a minute counted from the first drop would not allow; 61 seconds
    // after the second it has gone and the tip is back.
    player.wait(40, 0.5);
    sign.showRedPacket(true);
    player.wait(59, 0.5);
    EXPECT_TRUE(player.seesWidget("imgRedPacket"));
    player.wait(2, 0.5);
    EXPECT_FALSE(player.seesWidget("imgRedPacket"));
    EXPECT_TRUE(player.seesWidget("txtRedPacketTip"));
}

TEST_F(RedPacket, PaysOnceADropAndListsTheTakers) {
    const std::int64_t before = role().gold;
    showSign().showRedPacket(true);
    rain().start();
    rain().drop();
    player.tap("imgRedPacket").waitFor(RED_PACKET_VIEW).wait(0.5);
    player.tap("txtShowList").wait(0.6);
    EXPECT_FALSE(player.seesWidget("pnlList")) << "the tap came while the award was still unfolding";
    // The amount is read from the server's side, as the growth of the role's gold, so the test
    // does not depend on what the drop happens to pay.
    const std::string gold = countOf(role().gold - before);
    player.waitForText("You got " + gold);
    EXPECT_EQ(record().getGold(), role().gold);

    player.tap("txtShowList").wait(0.6);
    EXPECT_THAT(player.textsIn("listAwards"), ElementsAre(role().nickname, testing::StartsWith("12:00:"), gold));
    EXPECT_FALSE(player.seesWidget("pnlAward"));

    // A second tap during the same drop opens an empty packet and leaves the balance alone.
    player.tap("btnClose").tap("imgRedPacket").waitForText(_LANG("RED_PACKET_NO_GOLD"));
    EXPECT_EQ(countOf(role().gold - before), gold);
}

TEST_F(RedPacket, FallsIntoARoomEachEvening) {
    // The test clock starts at noon, so this moves it forward to the evening hour itself.
    skipTime((server::RedPacketService::EVENING_HOUR - 12) * 3600);
    Battle(*this).enter();
    player.wait(121, 0.5);
    EXPECT_TRUE(player.seesWidget("txtRedPacketTip"));
    player.wait(120, 0.5).tap("imgRedPacket").waitForText("You got");
    // The path limits the search to the icon's own view, so a widget of the same name elsewhere
    // does not count.
    EXPECT_FALSE(player.seesWidget("RED_PACKET_ICON/imgRedPacket"));
    rain().end();
    player.waitForClosed(RED_PACKET_ICON);
}

TEST_F(RedPacket, AReplyWithNothingInItIsAnEmptyPacket) {
    server.game().replyTo(M_RedMoney.openBag).replaceBytes("");
    showSign().showRedPacket(true);
    player.tap("imgRedPacket").waitForText(_LANG("RED_PACKET_NO_GOLD"));
    EXPECT_FALSE(player.seesWidget("imgGold"));
    // The pause lets the award finish unfolding, because the list's button ignores a tap that
    // comes before that.
    player.wait(0.3).tap("txtShowList").wait(0.6);
    EXPECT_THAT(player.textsIn("listAwards"), testing::IsEmpty());
}

class NewPackage : public GameTest {
protected:
    void SetUp() override { startWithRecord(*this); }
    void show(const ViewKey& view) {
        viewManager->showView(view, ReplaceParams{[this] { ++continued; }});
    }
    // Closes whatever an earlier call left open, so each offer starts on an empty screen. The
    // download type has to be in the model before the view is shown.
    void offer(DownType::Flag flag, std::string address = "https://example.org/reefshot") {
        viewManager->closeAll();
        modelOf<LoginCtrl>().setDownType({flag, std::move(address)});
        show(REPLACE_PACKAGE_VIEW);
        player.wait(0.1);
    }

    // Counts the calls of the callback handed to the view, that is, how often the chain was told
    // to go on.
    int continued = 0;
};

TEST_F(NewPackage, OnlyAForcedDownloadCannotBePutOff) {
    offer(DownType::Flag::FORCE);
    EXPECT_FALSE(player.seesWidget("btnClose"));
    for (const auto flag : {DownType::Flag::REMIND, DownType::Flag::HALF_REMIND}) {
        offer(flag);
        player.tap("btnClose").waitForClosed(REPLACE_PACKAGE_VIEW);
    }
    // One for each of the two offers that were put off; the forced one adds nothing.
    EXPECT_EQ(continued, 2);
}

TEST_F(NewPackage, OpensOnlyWebAddressesAndNotesTheDownloadOnce) {
    offer(DownType::Flag::REMIND);
    player.tap("btnReplace").tap("btnReplace");
    offer(DownType::Flag::REMIND, "file:///etc/passwd");
    player.tap("btnReplace");
    // Two taps on the web address open it twice, while the file address adds no entry. The
    // download itself is saved once for all three taps.
    EXPECT_THAT(virtualDevice().openedUrls(),
                ElementsAre("https://example.org/reefshot", "https://example.org/reefshot"));
    const auto saved = server.game().received(M_Role.saveSeting);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_THAT(saved[0].data, testing::HasSubstr(R"("downloaded":true)"));
}

TEST_F(NewPackage, OnlyASuccessfulClaimContinuesTheChain) {
    // The claim is not yet allowed here, so the view stays open. Sweeping it away must not count
    // as a success either, hence no call of the callback.
    show(REPLACE_AWARD_VIEW);
    player.tap("btnGetAward");
    EXPECT_TRUE(viewManager->isOpen(REPLACE_AWARD_VIEW));
    viewManager->closeAll();
    player.wait(0.1);
    EXPECT_EQ(continued, 0);

    server.feature<server::RoleService>().profileOf(role().id).mayClaimPackageAward = true;
    show(REPLACE_AWARD_VIEW);
    player.tap("btnGetAward").waitFor(AWARD_VIEW).waitForClosed(REPLACE_AWARD_VIEW);
    EXPECT_EQ(continued, 1);
}

}  // namespace
}  // namespace reef::test
