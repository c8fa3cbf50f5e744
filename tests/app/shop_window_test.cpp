/*
 * Plays the shop window through a simulated player against a game server in the same process, and
 * checks cards, prices, payments and the guns that run out. A test starts the game, which also
 * begins a recording of native calls, then taps in the window and settles the resulting order on
 * the server's side; the award or changed caption that follows is what it looks for. Options,
 * language and server records are set before the start, because the client reads them while
 * starting. The App Store tests at the end use the same fixture, but answer the recorded purchase
 * calls by hand.
 */
#include "app/controllers/pay/pay_for_appstore.h"
#include "app/controllers/role_ctrl.h"
#include "app/controllers/shop_ctrl.h"
#include "app/models/catalogues.h"
#include "app/protocol/catch_fish.h"
#include "app/protocol/role.h"
#include "app/protocol/shop.h"
#include "app/views/common_view/html_label.h"
#include "app/views/shop/shop_left_time.h"
#include "engine/base/format.h"
#include "engine/system/protected_store.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "server/payment_service.h"
#include "server/role_service.h"
#include "server/wallet.h"
#include "support/game_test.h"
#include "support/role_record.h"
#include "support/system_probes.h"

namespace reef::test {
namespace {

using ShopConst::Tab;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// These ids double as node names, so 101 is the card item_101. A gun's item id is also its gun
// type, which is why GATLING can be compared with the gunType that the client sends.
constexpr int GOLD_PACK = 101, MONTH_CARD = 106, GIFT_PACK = 201, GATLING = 5, AURORA = 3;

class ShopWindow : public GameTest {
protected:
    // Calling it again restarts the client while the server keeps its records, which is how a test
    // shows that a state comes from the server. The member calls is assigned anew each time, so
    // indexes into it count from the latest start.
    void start(Tab tab = Tab::GOLD) {
        startWithRecord(*this);
        calls = recordNativeCalls();
        viewManager->showView(SHOP_VIEW, ShopParams{tab});
        player.wait(1);
    }

    /// The item ids of the cards, in their order.
    static std::vector<int> cards() {
        std::vector<int> ids;
        auto& list = viewManager->getViewByName(SHOP_VIEW)->child<ListView>("item_list");
        // A card's name is item_ and its id, so dropping five characters turns item_106 into 106.
        // A node with another kind of name in the list would make stoi throw.
        for (const auto& card : list.items()) ids.push_back(std::stoi(card->name().substr(5)));
        return ids;
    }

    // The one caption tells the whole state of a card: a price while it can be bought, or words
    // such as equipped, equip or bought.
    static std::string labelOf(int item) {
        return viewManager->getViewByName(SHOP_VIEW)
            ->child("item_" + std::to_string(item))
            .child<Button>("buy_btn")
            .caption()
            .text();
    }

    static bool isUsable(int item) {
        return viewManager->getViewByName(SHOP_VIEW)
            ->child("item_" + std::to_string(item))
            .child<Button>("buy_btn")
            .isEnabled();
    }

    server::PaymentService& payments() { return server.feature<server::PaymentService>(); }

    /// Buys the card's item by WeChat and has the payment go through.
    void buyAndSettle(int item) {
        // The payment is settled directly at the service, in place of WeChat. The award then
        // reaches the client from the server, so callers still have to wait for the award view. A
        // failed assertion leaves only this helper, and the calling test runs on.
        player.tap("item_" + std::to_string(item) + "/buy_btn").tap("btn_wechat");
        // Before the first order latest() is null, and afterwards it may still be the order of
        // another item, so both are checked before its id is used.
        player.waitFor([&] { return payments().latest() != nullptr && payments().latest()->itemId == item; });
        ASSERT_TRUE(payments().settle(payments().latest()->id));
    }

    // Shared with the recording, which goes on adding calls while a test holds the pointer. Tests
    // can therefore wait for it to become non-empty.
    std::shared_ptr<std::vector<NativeCall>> calls;
};

TEST_F(ShopWindow, OpensOnItsTabWithThreeRequestsAndCardsInRankOrder) {
    start();
    // A superset, since the start of the game sends requests of its own that are of no interest
    // here.
    EXPECT_THAT(server.game().receivedNames(), testing::IsSupersetOf(std::vector<std::string>{
                                                   M_Shop.getGiftShopInfo.fullname, M_Shop.getMonthCardDays.fullname,
                                                   M_Shop.getGiftInfoList.fullname}));
    // The month card leads although its id is the highest: the order comes from the catalogue's
    // rank and not from the ids. The gun tab below shows the same, with 15 before 5.
    EXPECT_THAT(cards(), ElementsAre(106, 101, 102, 103, 104, 105));
    EXPECT_EQ(labelOf(GOLD_PACK), "10 yuan");
    player.tap("tabItem3/select_btn").wait(0.5);
    EXPECT_THAT(cards(), ElementsAre(1, 15, 5, 9, 11, 3, 8, 10, 7));

    // None of these numbers has a tab, and each must fall back to the cards of the gold tab. The
    // window is closed first so that the number is used by a newly opened one.
    for (const int index : {5, 0, -1}) {
        viewManager->close(SHOP_VIEW);
        player.wait(0.2);
        viewManager->showView(SHOP_VIEW, ShopParams{static_cast<Tab>(index)});
        player.wait(0.5);
        EXPECT_THAT(cards(), ElementsAre(106, 101, 102, 103, 104, 105)) << index;
    }
}

TEST_F(ShopWindow, AnArrowLeadsAlongALongRowToItsEndAndAShortRowStandsInTheMiddle) {
    start();
    auto& list = viewManager->getViewByName(SHOP_VIEW)->child<ListView>("item_list");
    // Without anything to scroll the rest would prove nothing, so the test stops here if the cards
    // happen to fit.
    ASSERT_GT(list.range().x, 0);
    int taps = 0;
    // The limit of ten taps ends the loop should the arrow never disappear. Three are expected,
    // which fails both for an arrow that jumps to the end and for one that stays too long.
    for (; player.seesWidget("btnMore") && taps < 10; ++taps) player.tap("btnMore").wait(0.5);
    EXPECT_EQ(taps, 3) << "one card at a time";
    EXPECT_FLOAT_EQ(list.offset().x, list.range().x);
    // The arrow must come back once there are cards to the right again, so it follows the position
    // and is not merely used up.
    list.scrollToStart();
    EXPECT_TRUE(player.seesWidget("btnMore"));
    const auto gapsBeside = [&] {
        // The left gap is the first card's x, the right gap what remains after the last card. In a
        // list 900 wide whose last card stands at 600 and is 200 wide, the right gap is 100.
        const Node& first = *list.items().front();
        const Node& last = *list.items().back();
        return std::pair(first.position().x, list.size().width - last.position().x - last.size().width);
    };
    EXPECT_LT(gapsBeside().first, 20) << "a long row starts at the left";
    // Two gift packs fit, and stand in the middle rather than leave the right of the window empty.
    player.tap("tabItem2/select_btn").wait(0.5);
    EXPECT_FALSE(player.seesWidget("btnMore"));
    const auto [left, right] = gapsBeside();
    // Both checks are needed: equal gaps alone would also pass for a row that fills the list, and
    // a wide left gap alone for one pushed to the right.
    EXPECT_GT(left, 100);
    EXPECT_NEAR(left, right, 1);
}

TEST_F(ShopWindow, TabsKeepTheirCataloguePlacesAndALoneTabStandsFirst) {
    constexpr int CLOSED_ACTIVITY = 9999;
    struct Case {
        std::vector<Tab> hidden;
        // Places count from the top, beginning with 1. With only the gift tab hidden the gun tab
        // stays at 3 and leaves a hole, but when it is the only one left it moves to 1.
        std::vector<std::pair<Tab, int>> places;
    };
    for (const Case& c :
         {Case{{Tab::GIFT}, {{Tab::GOLD, 1}, {Tab::GUN, 3}}}, Case{{Tab::GOLD, Tab::GIFT}, {{Tab::GUN, 1}}}}) {
        startWithRecord(*this);
        // No tab of the shop hangs on an activity today; the window must still honour one that does.
        auto& catalogue = const_cast<std::vector<ShopTabEntry>&>(controller<ShopCtrl>()->getModel().getShopInfo());
        // Tab numbers begin at 1 and the catalogue at 0, hence the subtraction.
        for (const Tab tab : c.hidden) catalogue.at(static_cast<std::size_t>(tab) - 1).activityId = CLOSED_ACTIVITY;
        viewManager->showView(SHOP_VIEW, ShopParams{c.places.front().first});
        player.wait(0.5);
        ViewBase& shop = *viewManager->getViewByName(SHOP_VIEW);
        const float top = shop.child<Widget>("tab_layout").size().height;
        // One tab button and the space of 6 below it.
        const float step = shop.child<Widget>("tabItem").size().height + 6;
        const auto nameOf = [](Tab tab) { return "tabItem" + std::to_string(static_cast<int>(tab)); };
        for (const auto& [tab, place] : c.places) {
            // y grows upwards, so a lower place has a smaller y. With a layout 500 high and a step
            // of 80, place 1 lies at 420 and place 3 at 260.
            EXPECT_FLOAT_EQ(shop.child("tab_layout").child(nameOf(tab)).position().y, top - place * step)
                << nameOf(tab);
        }
        for (const Tab tab : c.hidden) EXPECT_FALSE(player.seesWidget(nameOf(tab)));
    }
}

TEST_F(ShopWindow, AGoldPackBoughtByWeChatIsAwardedAndClosingSendsOneStepLog) {
    start();
    player.tap("item_101/buy_btn").waitFor(PAY_MORE_CHOOSE).tap("btn_wechat");
    // The native call is made only after the tap has been worked through, so the test waits for it
    // before reading index 0.
    player.waitFor([&] { return !calls->empty(); });
    EXPECT_EQ(calls->at(0).method, "wxPay");
    EXPECT_EQ(calls->at(0).arguments.size(), 4U);
    ASSERT_TRUE(payments().settle(payments().latest()->id));
    player.waitFor(AWARD_VIEW);
    // The pack's 50,000 and a bonus of 10,000 for its first purchase. The next test buys it a
    // second time and gets 50,000.
    EXPECT_TRUE(player.sees("60,000 Gold"));

    // This closes the shop for the first time and so causes the first log. The button below causes
    // the second, which is why two are expected and the last one is read.
    viewManager->closeAll();
    player.wait(0.5);
    viewManager->showView(SHOP_VIEW);
    player.tap("Button_close").waitForClosed(SHOP_VIEW).wait(0.5);
    const auto logs = server.web().received("accountStepLog");
    ASSERT_EQ(logs.size(), 2U) << "one log each time the shop closes";
    EXPECT_THAT(logs[1].text("data"), testing::HasSubstr("\"val\":22"));
}

TEST_F(ShopWindow, AGoldPackOffersItsFirstPurchaseBonusOnlyUntilItIsBought) {
    start();
    const auto bonusLine = [] {
        return viewManager->getViewByName(SHOP_VIEW)->child("item_101").child<HTMLLabel>("desc2_txt").getString();
    };
    EXPECT_EQ(bonusLine(), _LANG("SHOP_GOLD_DESC_1"));
    buyAndSettle(GOLD_PACK);
    player.waitFor(AWARD_VIEW);
    EXPECT_TRUE(player.sees("60,000 Gold"));
    EXPECT_EQ(bonusLine(), "");

    viewManager->closeAll();
    // The restarted client has lost what it held in memory, so an empty bonus line can now come
    // only from the server's answer.
    start();
    EXPECT_EQ(bonusLine(), "") << "the server's pack state remembers the purchase";
    // The neighbouring pack keeps its line, so the bonus is withdrawn for the bought pack and not
    // for the whole tab.
    EXPECT_EQ(viewManager->getViewByName(SHOP_VIEW)->child("item_102").child<HTMLLabel>("desc2_txt").getString(),
              _LANG("SHOP_GOLD_DESC_2"));
    buyAndSettle(GOLD_PACK);
    player.waitFor(AWARD_VIEW);
    EXPECT_TRUE(player.sees("50,000 Gold"));
}

TEST_F(ShopWindow, ABoughtGunIsEquippedAndEquippingSwapsTheLabels) {
    // Set before the start, so that the role is loaded with gun 1 in hand and the later change to
    // the Gatling is a real one.
    role().gun = 1;
    start(Tab::GUN);
    EXPECT_EQ(labelOf(GATLING), "158 yuan");
    buyAndSettle(GATLING);
    player.waitFor(AWARD_GUN_VIEW).wait(0.5);
    // The last request counts, since others may have gone out before the purchase.
    EXPECT_EQ(server.game().received(M_CatchFish.updateGun).back().gunType, GATLING);
    EXPECT_EQ(labelOf(GATLING), _LANG("SHOP_EQUIPPED"));
    EXPECT_FALSE(isUsable(GATLING));
    EXPECT_EQ(labelOf(1), _LANG("SHOP_EQUIP"));

    // The shop is the exception here and stays open, while the award view that covers it goes.
    // Only then can the tap reach the card.
    viewManager->closeAll({SHOP_VIEW});
    player.tap("item_1/buy_btn").wait(0.5);
    EXPECT_EQ(labelOf(1), _LANG("SHOP_EQUIPPED"));
    EXPECT_EQ(labelOf(GATLING), _LANG("SHOP_EQUIP"));
}

TEST_F(ShopWindow, ABoughtGiftPackCannotBeBoughtAgain) {
    start(Tab::GIFT);
    buyAndSettle(GIFT_PACK);
    player.waitFor(AWARD_VIEW);
    // The card may change later than the award view opens, so the caption is waited for and not
    // read at once.
    player.waitFor([] { return labelOf(GIFT_PACK) == _LANG("SHOP_BOUGHT"); });
    EXPECT_FALSE(isUsable(GIFT_PACK));
    EXPECT_TRUE(isUsable(202));
}

TEST_F(ShopWindow, TheMonthCardShowsItsDaysAndItsGunCountsDown) {
    start();
    EXPECT_FALSE(player.seesWidget("item_106/content_txt_bg")) << "without days the ribbon has nothing to carry";
    buyAndSettle(MONTH_CARD);
    player.waitFor(AWARDS_VIEW).wait(0.5);
    EXPECT_TRUE(player.sees(formatText(_LANG("SHOP_MONTH_CARD_DAY_TIME"), 30)));
    EXPECT_TRUE(player.seesWidget("item_106/content_txt_bg"));
    // The chooser stays until the small first charge is made, which a new role has not.
    viewManager->close(PAY_MORE_CHOOSE);
    // The gun runs for the card's 30 days, which are 720 hours. After a little more than a second
    // the countdown has dropped below that and reads 719 hours 59 minutes.
    player.tap("tabItem3/select_btn").wait(1.2);
    EXPECT_TRUE(player.sees(formatText(_LANG("SHOP_LIMIT_GUN_LEFT_TIME_3"), 719, 59)));
    EXPECT_TRUE(player.seesWidget("item_3/btnGetNew"));

    // The gun's end: the pop-up, the default gun, and buying the gun there closes it.
    server.game().pushToAll(M_Role.handleActivityGunEnd, AURORA);
    player.waitFor(GUN_TIME_OUT);
    player.waitFor([&] { return !server.game().received(M_CatchFish.updateGun).empty(); });
    // Gun 1 is what the client puts in the player's hand when the timed gun ends.
    EXPECT_EQ(server.game().received(M_CatchFish.updateGun).back().gunType, 1);
    EXPECT_FALSE(player.seesWidget("item_3/btnGetNew"));
    EXPECT_TRUE(player.sees(formatText(_LANG("SHOP_BUY_TIME_OUT_GUN_LABEL"), "188 yuan")));
    player.wait(0.6).tap("btnBuy").waitFor(PAY_MORE_CHOOSE).tap("btn_wechat");
    // latest() cannot be null here, as the month card's order came before. The wait is for the
    // gun's order to take its place.
    player.waitFor([&] { return payments().latest()->itemId == AURORA; });
    ASSERT_TRUE(payments().settle(payments().latest()->id));
    player.waitForClosed(GUN_TIME_OUT);
}

TEST_F(ShopWindow, AMonthCardOfManyDaysSetsThemApartWithinItsRibbon) {
    // Replaced before the start, because the window asks for the days as it opens.
    server.game().replaceReply(M_Shop.getMonthCardDays, 123456);
    start();
    player.waitFor([] { return Player::seesWidget("item_106/content_txt_bg"); });
    Node& card = player.find("item_106");
    const auto& days = card.child<HTMLLabel>("desc1_txt");
    EXPECT_EQ(days.shownText(), "123,456 days left");
    // The words stand within the ribbon, clear of its notched ends.
    constexpr float RIBBON_END = 12;
    // The words and the ribbon are compared in world coordinates, so the result does not depend on
    // how the two nodes are nested.
    const Rect ribbon = card.child("content_txt_bg").worldBounds();
    EXPECT_GE(days.worldBounds().x, ribbon.x + RIBBON_END);
    EXPECT_LE(days.worldBounds().right(), ribbon.right() - RIBBON_END);
}

TEST_F(ShopWindow, ATimedGunSaysHowLongItHasLeft) {
    startEmpty();
    // The largest unit picks the text. 7215 seconds are 2 hours, 0 minutes and 15 seconds, and
    // since the minutes are 0 only the hours are told. 3599 seconds give 59 minutes 59 seconds,
    // while 719:59:59 drops its seconds. Zero still gives a text, and only a negative time gives
    // none.
    const std::pair<double, std::string> cases[] = {
        {2 * 3600 + 15, formatText(_LANG("SHOP_LIMIT_GUN_LEFT_TIME_4"), 2)},
        {59 * 60 + 59, formatText(_LANG("SHOP_LIMIT_GUN_LEFT_TIME_2"), 59, 59)},
        {719 * 3600 + 59 * 60 + 59, formatText(_LANG("SHOP_LIMIT_GUN_LEFT_TIME_3"), 719, 59)},
        {0, formatText(_LANG("SHOP_LIMIT_GUN_LEFT_TIME_2"), 0, 0)},
        {-1, ""}};
    for (const auto& [left, text] : cases) EXPECT_EQ(shopLeftTimeText(left), text) << left;
}

TEST_F(ShopWindow, AGunWonElsewhereLeadsThereOnlyFromTheBattle) {
    start(Tab::GUN);
    EXPECT_EQ(labelOf(7), _LANG("SHOP_GET_LABEL"));
    // Gun 7 has no price, so its button offers a way to get it. Here that way is closed: the
    // player gets a notice and the shop stays open.
    player.tap("item_7/buy_btn");
    EXPECT_TRUE(player.sees(_LANG("FUNC_NOT_OPEN")));
    EXPECT_TRUE(viewManager->isOpen(SHOP_VIEW));
}

TEST_F(ShopWindow, TheIndonesianBuildPricesInRupiah) {
    // The platform id must be in the options before the start. It changes more than the currency:
    // item 100 joins the row and 105 leaves it.
    options.platformConfig = Json::object({{"pid", 9002}, {"channel_id", 1}});
    start();
    EXPECT_THAT(cards(), ElementsAre(106, 100, 101, 102, 103, 104));
    EXPECT_EQ(labelOf(GOLD_PACK), "11,000 IDR");
    viewManager->showView(GUN_TIME_OUT, GunParams{AURORA});
    player.wait(0.6);
    EXPECT_TRUE(player.sees(formatText(_LANG("SHOP_BUY_TIME_OUT_GUN_LABEL"), "260,000 IDR")));
}

TEST_F(ShopWindow, TheGooglePlayBuildPricesInDollarsOnTheCardsAndTheExpiryPopUp) {
    options.platformConfig = Json::object({{"pid", 9001}, {"channel_id", 1}});
    setLanguage("cn");
    start(Tab::GUN);
    // Google Play charges the Chinese player in dollars too.
    EXPECT_EQ(labelOf(GATLING), "12美元");
    setLanguage("English");
    start(Tab::GUN);
    EXPECT_EQ(labelOf(AURORA), "15 USD");
    viewManager->showView(GUN_TIME_OUT, GunParams{AURORA});
    player.wait(0.6);
    EXPECT_TRUE(player.sees(formatText(_LANG("SHOP_BUY_TIME_OUT_GUN_LABEL"), "15 USD")));
}

TEST_F(ShopWindow, TheUnlockLadderPicksTheNextLevelOfTheRechargeTotal) {
    // Each pair is the recharge total and the row that comes next. At 0 that is row 1, at 120 row
    // 5, and at 1000 the ladder is complete, written as 0.
    const std::pair<int, int> cases[] = {{0, 1}, {120, 5}, {1000, 0}};
    for (const auto& [recharge, next] : cases) {
        // Written to the server's profile before the restart, so that the client receives the new
        // total with its role.
        server.feature<server::RoleService>().profileOf(role().id).chargeNum = recharge;
        startWithRecord(*this);
        viewManager->showView(GUN_UNLOCK_VIEW);
        player.wait(0.5);
        auto& view = *viewManager->getViewByName(GUN_UNLOCK_VIEW);
        for (int row = 1; row <= 9; ++row) {
            auto& card = view.child("pnlLevelItem" + std::to_string(row));
            EXPECT_EQ(card.child("imgSelect").isVisible(), row == next) << recharge << " " << row;
            // Locks begin at the next row: with 5 as next, rows 5 to 9 are locked and 1 to 4 are
            // open. The test for 0 is needed because each row number is at least 0, which would
            // otherwise lock a finished ladder.
            EXPECT_EQ(card.child("imgLock").isVisible(), next != 0 && row >= next) << recharge << " " << row;
        }
        EXPECT_TRUE(player.sees(countOf(recharge) + "/1,000"));
    }
    // The view of the last round, with the full total, is still open here. Its button closes it
    // and leads to the shop.
    player.tap("btnUnlock").waitFor(SHOP_VIEW);
    EXPECT_FALSE(viewManager->isOpen(GUN_UNLOCK_VIEW));
}

class AppStore : public ShopWindow {
protected:
    // The platform has to be chosen before the start and cdnStatus cleared after it. A test must
    // not open the shop in between, or the catalogue would already be made for the normal mode.
    void startReview() {
        options.platform = Platform::Ios;
        startWithRecord(*this);
        // Before the shop's catalogue is first made, which follows the mode of that moment.
        app->cdnStatus = false;
        calls = recordNativeCalls();
    }

    std::vector<server::HttpRequest> receipts() { return server.web().received("/pay/kmplios/payCallback.php"); }

    // Plays the App Store's part: it runs the callback that the client passed with the given
    // native call. A refused purchase carries an empty receipt.
    void answerPurchase(std::size_t call, bool purchased) {
        calls->at(call).callback(purchased, purchased ? R"({"product":"gold_1","transaction":1})" : "");
        player.wait(0.5);
    }
};

TEST_F(AppStore, AReviewBuysThroughTheAppStoreAndPostsItsReceipt) {
    startReview();
    viewManager->showView(SHOP_VIEW);
    player.wait(1);
    EXPECT_THAT(cards(), ElementsAre(107, 108, 109, 110, 111, 100));
    player.tap("item_107/buy_btn").waitFor([&] { return !calls->empty(); });
    EXPECT_EQ(calls->at(0).className, "StorePayHelper");
    EXPECT_THAT(calls->at(0).arguments, ElementsAre("gold_1"));
    const std::string order = payments().latest()->id;

    answerPurchase(0, true);
    ASSERT_EQ(receipts().size(), 1U);
    EXPECT_EQ(receipts()[0].number("itemId"), 107);
    EXPECT_EQ(receipts()[0].text("cpOrderId"), order);
    EXPECT_EQ(receipts()[0].number("roleId"), role().id);
    EXPECT_TRUE(receipts()[0].text("sign").empty());
    player.waitFor(AWARD_VIEW);
    EXPECT_EQ(payments().latest()->status, server::PaymentService::PAID);
    EXPECT_EQ(protectedStore().get("appStoreReceipts"), std::nullopt) << "an answered receipt is forgotten";
}

TEST_F(AppStore, EachPurchaseKeepsItsOwnIdsAndALostReceiptGoesAgainAfterLogin) {
    startReview();
    // Two orders for the same item, so that only the order id can tell the purchases apart.
    const std::string first = payments().open(role().id, 107, "aliPrepay");
    const std::string second = payments().open(role().id, 107, "aliPrepay");
    payForAppstore::iosPay(107, first);
    payForAppstore::iosPay(107, second);
    // The first post arrives at the server but gets no answer, so the client cannot know whether
    // it counted and has to keep the receipt.
    server.web().replyTo("/pay/kmplios/payCallback.php").hangUp().once();
    // The purchases are answered in reverse order. A client that remembered only one current order
    // would mix up the ids.
    answerPurchase(1, true);
    answerPurchase(0, false);
    EXPECT_TRUE(player.sees("The purchase failed."));
    ASSERT_EQ(receipts().size(), 1U);
    EXPECT_EQ(receipts()[0].text("cpOrderId"), second);
    EXPECT_TRUE(protectedStore().get("appStoreReceipts").has_value());

    // Logging in sends the kept receipt again. Only then is the second order paid, while the
    // refused first one stays unpaid.
    logInToLobby();
    player.wait(1);
    ASSERT_EQ(receipts().size(), 2U);
    EXPECT_EQ(receipts()[1].fields, receipts()[0].fields) << "the same form, once";
    EXPECT_EQ(protectedStore().get("appStoreReceipts"), std::nullopt);
    EXPECT_EQ(payments().find(second)->status, server::PaymentService::PAID);
    EXPECT_EQ(payments().find(first)->status, server::PaymentService::UNPAID);

    calls = recordNativeCalls();
    payForAppstore::iosPay(100, "third");
    player.wait(0.2);
    EXPECT_THAT(*calls, IsEmpty()) << "item 100 has no App Store product";
    EXPECT_TRUE(player.sees("The purchase failed."));
}

}  // namespace
}  // namespace reef::test
