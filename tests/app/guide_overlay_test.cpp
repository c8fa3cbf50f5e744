#include "app/controllers/fund_ctrl.h"
#include "app/controllers/guide_ctrl.h"
#include "app/protocol/fund.h"
#include "app/views/catch_fish/catch_fish_ui.h"
#include "server/delivery_addresses.h"
#include "server/wallet.h"
#include "support/battle.h"
#include "support/game_test.h"
#include "support/role_record.h"

namespace reef::test {
namespace {

/// The treasure-hunt chain, from a room's card panel to the records tab, as a player meets it.
class GuideOverlay : public GameTest {
protected:
    /// Seat 3 is the own seat whose side is drawn mirrored.
    void startChain(int seat = 3, bool withAddress = true) {
        role().treasure = 0;
        if (withAddress)
            server.feature<server::DeliveryAddresses>().set(role().id,
                                                            {{"phoneNum", "13800138000"}, {"address", "7 Coral Lane"}});
        Battle battle(*this);
        battle.rules().seat = seat;
        battle.enter();
        app->cdnStatus = true;
        server.feature<server::Wallet>().addTreasure(role(), 5);
        player.waitFor([] { return viewManager->hasGuide(); });
    }

    static bool pointing() { return viewManager->hasGuide() && Player::seesWidget("guideArrow"); }

    /// A real touch on the widget, through the overlay, once the words stand in their bubble clear of the captain and
    /// the arrow points at the widget from above or below.
    void tapThrough(const Node& widget) {
        player.waitFor(pointing);
        const Rect bubble = Player::find<Node>("guideBubble").worldBounds();
        const Rect words = Player::find<Node>("guideWords").worldBounds();
        EXPECT_TRUE(bubble.x <= words.x && words.right() <= bubble.right() && bubble.y <= words.y &&
                    words.top() <= bubble.top())
            << widget.name();
        EXPECT_FALSE(Player::find<Node>("guideCaptain").worldBounds().intersects(words))
            << widget.name() << ": the captain's arm reaches into the words";
        const Rect target = widget.worldBounds();
        const float arrow = Player::find<Node>("guideArrow").worldBounds().center().x;
        EXPECT_TRUE(target.x <= arrow && arrow <= target.right()) << widget.name();
        player.tapAt(target.center()).wait(0.3);
    }
    void tapThrough(const char* name) {
        player.waitFor([name] { return Player::seesWidget(name); });
        tapThrough(Player::find<Node>(name));
    }

    static CatchFishUI& hud() { return dynamic_cast<CatchFishUI&>(*viewManager->getViewByName(CATCH_FISH_UI)); }

    /// How large the pulsing sign is now, and where its rim lies: 8 points inside its picture, at that scale.
    struct Ring {
        float scale;
        Rect rim;
    };
    static Ring ringNow() {
        constexpr float RIM_INSET = 8;
        const auto& sign = Player::find<Node>("guideSign");
        const float scale = sign.scale().x;
        const float inset = RIM_INSET * scale;
        const Rect shown = sign.worldBounds();
        return {scale, {shown.x + inset, shown.y + inset, shown.width - 2 * inset, shown.height - 2 * inset}};
    }

    /// The cards' plate stands just above the gold's, at the screen's edge: from the least of its pulse to the most,
    /// the ring round it holds the card's picture and the count's letters, keeps off the gold's letters and stays on
    /// the screen.
    void expectTheRingToHoldTheCardsAllThroughItsPulse() {
        // The height of the counts' letters, outline included, and how far the card's picture lies inside its image.
        constexpr float LETTERS = 16;
        constexpr float CARD_MARGIN = 4;
        const auto letters = [](const Node& text) {
            const Rect box = text.worldBounds();
            return Rect{box.x, box.center().y - LETTERS / 2, box.width, LETTERS};
        };
        player.waitFor(pointing);
        Node& plate = hud().getSelfPlayer().cardLayer();
        const Rect card = plate.child("card_img").worldBounds();
        const Rect count = letters(plate.child("card_txt"));
        const Rect gold = letters(*plate.parent()->findChild("gold_txt"));
        float least = 2;
        float most = 0;
        for (int frame = 0; frame < 100; ++frame) {
            const auto [scale, rim] = ringNow();
            least = std::min(least, scale);
            most = std::max(most, scale);
            EXPECT_TRUE(rim.x <= card.x + CARD_MARGIN && count.right() <= rim.right()) << "at " << scale;
            EXPECT_TRUE(rim.y <= count.y && count.top() <= rim.top()) << "at " << scale;
            EXPECT_GE(rim.y, gold.top()) << "at " << scale << ", the rim crosses the gold";
            EXPECT_TRUE(0 <= rim.x && rim.right() <= SCREEN_SIZE.width) << "at " << scale;
            player.waitFrames();
        }
        EXPECT_LT(least, 0.85f);
        EXPECT_GT(most, 1.15f);
    }

    /// The ring and the arrow stand on the cards' plate.
    void expectPointingAtTheCard() {
        player.waitFor(pointing);
        const Rect card = hud().getSelfPlayer().cardLayer().worldBounds();
        for (const char* name : {"guideSign", "guideArrow"}) {
            const float at = Player::find<Node>(name).worldBounds().center().x;
            EXPECT_TRUE(card.x <= at && at <= card.right()) << name << " at " << at << ", the plate from " << card.x;
        }
        const float ring = Player::find<Node>("guideSign").worldBounds().center().y;
        EXPECT_TRUE(card.y <= ring && ring <= card.top()) << ring;
    }
};

TEST_F(GuideOverlay, FiveGuidedTapsJoinARoundAndEndOnTheRecords) {
    startChain();
    expectPointingAtTheCard();
    expectTheRingToHoldTheCardsAllThroughItsPulse();
    // Five cards came at once, and the plate counts them: the words tell of the cards held, not of one card won.
    EXPECT_THAT(Player::textsIn("guideWords"), testing::Each(testing::Not(testing::HasSubstr("a treasure card"))));
    EXPECT_THAT(Player::textsIn("guideWords"), testing::Contains(testing::HasSubstr("your treasure cards")));
    player.tapAt({20, 20}).tapAt(hud().child("btnFund").worldBounds().center()).wait(0.3);
    EXPECT_FALSE(viewManager->isOpen(FUND_VIEW)) << "only the card panel takes a tap";

    tapThrough(hud().getSelfPlayer().cardLayer());
    tapThrough("btnFund");
    tapThrough("pnlShopItem1");
    tapThrough("btnBuy");
    player.waitFor([&] { return server.game().received(M_Fund.join).size() == 1; });
    tapThrough("guide_fund_records");
    player.waitFor([] { return !viewManager->hasGuide(); });
    EXPECT_TRUE(Player::seesWidget("FUND_RECORDS_VIEW"));
    EXPECT_FALSE(controller<GuideCtrl>()->isDoing());
}

TEST_F(GuideOverlay, AJoinRefusedForWantOfAnAddressEndsTheChainAtItsAlert) {
    startChain(3, false);
    tapThrough(hud().getSelfPlayer().cardLayer());
    tapThrough("btnFund");
    tapThrough("pnlShopItem1");
    tapThrough("btnBuy");
    player.waitForText(_LANG("FUND_ADDRESS_EMPTY"));
    EXPECT_FALSE(viewManager->hasGuide()) << "the captain would cover the alert and point at the empty records";
    player.tap("btnOk").waitFor([] { return Player::seesWidget("FUND_CONTACT_VIEW"); });
    EXPECT_FALSE(controller<GuideCtrl>()->isDoing());
}

TEST_F(GuideOverlay, OnAnUnmirroredSeatTheCardStepPointsAtItsOwnPanelToo) {
    startChain(2);
    ASSERT_NE(hud().getSelfPos(), 3);
    expectPointingAtTheCard();
    expectTheRingToHoldTheCardsAllThroughItsPulse();
    tapThrough(hud().getSelfPlayer().cardLayer());
    tapThrough("btnFund");
    player.waitFor([] { return viewManager->isOpen(FUND_VIEW); });
}

// The phone chain's sign stands 50 along the plate rather than 70: the ring holds the cards all the same.
TEST_F(GuideOverlay, ThePhoneChainsRingHoldsTheCardsToo) {
    Battle battle(*this);
    battle.enter();
    viewManager->showGuide({101});
    expectTheRingToHoldTheCardsAllThroughItsPulse();
}

// The phone chain ends on the settings' phone tab: from its own size up the ring holds the whole tab, and the arrow
// points at it from the page, clear of its caption, its tip short of the tab all through its bob.
TEST_F(GuideOverlay, ThePhoneTabIsRingedWholeAndPointedAtFromThePage) {
    startWithRecord(*this);
    viewManager->showView(SETTING_VIEW);
    viewManager->showGuide({104});
    player.waitFor(pointing);
    const Rect tab = Player::find<Node>("tabItem4").worldBounds();
    for (int frame = 0; frame < 100; ++frame) {
        const auto [scale, rim] = ringNow();
        if (scale >= 1) {
            EXPECT_TRUE(rim.x <= tab.x && tab.right() <= rim.right() && rim.y <= tab.y && tab.top() <= rim.top())
                << "at " << scale;
        }
        const Rect arrow = Player::find<Node>("guideArrow").worldBounds();
        EXPECT_GE(arrow.x, tab.right()) << "the arrow covers the tab";
        EXPECT_TRUE(tab.y <= arrow.center().y && arrow.center().y <= tab.top());
        player.waitFrames();
    }
    player.tapAt(tab.center()).waitFor([] { return !viewManager->hasGuide(); });
}

TEST_F(GuideOverlay, TheCannonChainMirrorsItsSpeechAndStillHoldsItsWordsInTheBubble) {
    Battle battle(*this);
    battle.rules().seat = 2;
    battle.enter();
    viewManager->showGuide({10001});
    tapThrough(hud().getSelfPlayer().gun());
    EXPECT_LT(Player::find<Node>("guideWords").parent()->scale().x, 0) << "the cannon step mirrors the speech";
    tapThrough("change_gun");
    player.waitFor([] { return !viewManager->hasGuide(); });
}

TEST_F(GuideOverlay, ATargetBuiltAnewUnderTheOverlayIsLookedForAgain) {
    startChain();
    tapThrough(hud().getSelfPlayer().cardLayer());
    tapThrough("btnFund");
    player.waitFor(pointing);
    // The grid builds its tiles anew with every list.
    controller<FundCtrl>()->getShopItems();
    player.wait(0.5).tapAt(Player::find<Node>("pnlShopItem1").worldBounds().center()).wait(0.3);
    tapThrough("pnlShopItem1");
    player.waitFor([] { return Player::seesWidget("FUND_SHOP_DETAIL"); });
}

TEST_F(GuideOverlay, AStepWhoseWidgetNeverComesGivesUp) {
    server.web().replyTo("getShopItems").refuse(1);
    startChain();
    tapThrough(hud().getSelfPlayer().cardLayer());
    tapThrough("btnFund");
    player.wait(9);
    EXPECT_TRUE(viewManager->hasGuide());
    player.waitFor([] { return !viewManager->hasGuide(); }, 2);
    player.tap("btnClose").waitForClosed(FUND_VIEW);
}

TEST_F(GuideOverlay, ALostConnectionEndsTheChainSoThatTheAlertCanBeAnswered) {
    startChain();
    server.game().dropConnections();
    player.waitFor([] { return !viewManager->hasGuide(); });
    bool answered = false;
    viewManager->alert({.content = "Reconnect?", .buttons = {{.handler = [&] { answered = true; }}}});
    player.tap("btnOk");
    EXPECT_TRUE(answered);
}

}  // namespace
}  // namespace reef::test
