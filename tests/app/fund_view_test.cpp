/*
 * Plays the treasure hunt's windows as a player does, with taps and typed text, against a test
 * server that runs the hunt itself. Results are read from widget texts and bounds, from the
 * requests the server received and from the model. The player's cards, address and canned replies
 * are set before open(), since the first data is fetched when the window appears. A round is drawn
 * some time after its last entry is taken, so tests fix the winner, fill the round and then wait
 * for DRAW_DELAY. Server and client share one clock through player.wait, which is also what lets
 * an unwanted request show up before a check that none came.
 */
#include "app/controllers/fund_ctrl.h"
#include "app/models/buried/buried_const.h"
#include "app/protocol/fund.h"
#include "app/utils/display_text.h"
#include "app/views/common_view/html_label.h"
#include "app/views/common_view/loading_bar.h"
#include "app/views/fund/fund_panels.h"
#include "engine/base/format.h"
#include "engine/system/crypto.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "server/delivery_addresses.h"
#include "server/fund_service.h"
#include "server/wallet.h"
#include "support/game_test.h"
#include "support/role_record.h"

namespace reef::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int PHONE = 1, BARS = 2, CARD = 7;

class FundWindow : public GameTest {
protected:
    server::FundService& hunt() { return server.feature<server::FundService>(); }

    void withAddress() {
        server.feature<server::DeliveryAddresses>().set(role().id, {{"phoneNum", "13800138000"},
                                                                    {"address", "7 Coral Lane"},
                                                                    {"name", "Marina"},
                                                                    {"province", "河北省"},
                                                                    {"city", "石家庄市"},
                                                                    {"qq", "10001"}});
    }

    /// The player takes 4 of the 10 entries of a card round, which Nemo fills, and the draw makes the player its
    /// winner.
    void winACardRoundThatNemoFills() {
        // The winner is fixed before the round fills, because the draw follows from the last
        // entry.
        hunt().fixWinner(role().id);
        controller<FundCtrl>()->join(CARD, 1, 4, 10);
        player.wait(0.5);
        // The whole round size can be passed although 4 entries are taken: filling stops when the
        // round is full, so Nemo gets the other 6.
        hunt().fill(CARD, 10, "Nemo");
        player.wait(server::FundService::DRAW_DELAY + 1);
    }

    void open(FundViewParams params = {}) {
        // A test that has already started the game, for example in the lobby, keeps its session.
        // Others are started here, after they have set up the role and the server.
        if (!viewManager) startWithRecord(*this);
        viewManager->showView(FUND_VIEW, params);
        player.wait(0.5);
    }

    std::size_t calls(std::string_view method) { return server.web().received(method).size(); }
    std::vector<msg::fund::Join> joins() { return server.game().received(M_Fund.join); }
    static std::string textOf(const char* target) { return Player::textOf(target); }

    /// Whether the drop-down shows none of its entries cut at its edge.
    static bool showsWholeEntries(const char* list) {
        const auto& view = Player::find<ListView>(list);
        const Rect shown = view.worldBounds();
        return std::ranges::all_of(view.items(), [&](const Ref<Node>& entry) {
            const Rect at = entry->worldBounds();
            // An entry passes if it lies wholly inside, with half a unit of slack above and below,
            // or wholly outside. With a view from 100 to 200, an entry from 99.6 to 130 passes and
            // one from 90 to 120 is cut.
            const bool inside = at.x >= shown.x && at.right() <= shown.right() && at.y >= shown.y - 0.5f &&
                                at.top() <= shown.top() + 0.5f;
            return inside || !at.intersects(shown);
        });
    }

    /// The texts of the list's rows that stand on one another, by name.
    static std::vector<std::string> crowdedTexts(const char* list) {
        std::vector<std::string> crowded;
        for (const Ref<Node>& row : Player::find<ListView>(list).items()) {
            std::vector<const Text*> texts;
            // The lambda gets itself as an argument so that it can recurse. A hidden node ends the
            // descent, so texts below it are left out even if they are visible themselves, and
            // empty texts are left out because they cover nothing.
            const auto collect = [&](const auto& self, const Node& node) -> void {
                if (!node.isVisible()) return;
                if (const auto* text = dynamic_cast<const Text*>(&node); text != nullptr && !text->text().empty())
                    texts.push_back(text);
                for (const Ref<Node>& child : node.children()) self(self, *child);
            };
            collect(collect, *row);
            // Compares each pair once, and only within one row; texts of neighbouring rows are not
            // held against each other.
            for (std::size_t i = 0; i < texts.size(); ++i)
                for (std::size_t j = i + 1; j < texts.size(); ++j)
                    if (texts[i]->worldBounds().intersects(texts[j]->worldBounds()))
                        crowded.push_back(texts[i]->name() + " on " + texts[j]->name());
        }
        return crowded;
    }
};

TEST_F(FundWindow, AJoinFromATileRaisesTheCountThatTileAndPanelShare) {
    role().treasure = 20;
    withAddress();
    open();
    EXPECT_EQ(calls("getShopItems"), 1U);
    player.waitFor([] { return Player::seesWidget("pnlShopItem1/imgItem"); });
    EXPECT_FALSE(Player::seesWidget("pnlShopItem1/imgLoading"));
    EXPECT_EQ(textOf("pnlShopItem1/txtPercent"), "7/10");

    player.tap("pnlShopItem1").waitFor([&] { return calls("getHistoryRounds") == 1; });
    EXPECT_FALSE(Player::seesWidget("btn_help"));
    // The count starts at 1, so one tap on the plus button makes it 2, and the tile goes from 7 to
    // 9 of 10.
    player.tap("btnAdd").tap("btnBuy").waitForText(_LANG("FUND_JOIN_SUC"));
    ASSERT_EQ(joins().size(), 1U);
    EXPECT_EQ(std::tie(joins()[0].itemId, joins()[0].round, joins()[0].joinNum), std::tuple(PHONE, 1, 2));
    // After the join the count is back at 1. The remainder shown already subtracts the chosen
    // count: 10 - 9 leaves 1 open entry, and 1 - 1 shows 0.
    EXPECT_EQ(textOf("editNum"), "1");
    EXPECT_EQ(textOf("txtRemainNum"), formatText(_LANG("FUND_REMAIN_JOIN"), 0));
    player.tap("back_btn");
    EXPECT_EQ(textOf("pnlShopItem1/txtPercent"), "9/10");
    EXPECT_TRUE(Player::seesWidget("btn_help"));
    // The steps are gathered while the window is open and sent in one request when it closes.
    player.tap("btnClose").waitForClosed(FUND_VIEW).wait(0.3);
    ASSERT_EQ(calls("accountStepLog"), 1U);
    const auto log = server.web().received("accountStepLog").at(0);
    EXPECT_EQ(log.number("type"), static_cast<int>(BuriedConst::idList::FUND));
    std::map<std::pair<int, int>, int> counts;
    const Json steps = Json::parse(log.text("data")).value();
    // Steps are keyed by their value and prize, with 0 where a step has no prize. Comparing whole
    // maps also catches a step that should not have been logged.
    for (const Json& step : steps)
        counts[{step["val"].asInt(), step.has("id") ? step["id"].asInt() : 0}] = step["num"].asInt();
    using Step = BuriedConst::fund;
    const std::map<std::pair<int, int>, int> expected{{{Step::CLICK_ICON, 0}, 1},
                                                      {{Step::FUND_SHOP, 0}, 1},
                                                      {{Step::CLICK_ITEM, PHONE}, 1},
                                                      {{Step::CLICK_ITEM_CONFIRM, PHONE}, 1},
                                                      {{Step::CLOSE, 0}, 1}};
    EXPECT_EQ(counts, expected);

    // The cache outlives the run.
    launch();
    startWithRecord(*this);
    // Requests are forgotten before the window opens, and a later tile's picture is awaited, which
    // gives a download of the first picture time to show up.
    server.web().forgetReceived();
    open();
    player.waitFor([] { return Player::seesWidget("pnlShopItem7/imgItem"); });
    EXPECT_THAT(server.web().received("/content/prizes/prize_01.png"), IsEmpty());
}

TEST_F(FundWindow, BackOnThePrizeTabTheGridAndItsHelpShowEvenIfTheFetchFails) {
    open();
    player.tap("pnlShopItem1").waitFor([] { return Player::seesWidget("FUND_SHOP_DETAIL"); });
    // The refusal is set after the first fetch has filled the grid, so it meets the second fetch,
    // made on the way back. The tiles must then come from the earlier reply.
    server.web().replyTo("getShopItems").refuse(1);
    player.tap("guide_fund_records").tap("tabItem1/item_btn").wait(0.5);
    EXPECT_EQ(calls("getShopItems"), 2U);
    EXPECT_FALSE(Player::seesWidget("FUND_SHOP_DETAIL"));
    EXPECT_TRUE(Player::seesWidget("pnlShopItem1"));
    EXPECT_TRUE(Player::seesWidget("btn_help"));
}

TEST_F(FundWindow, TheJoinPanelKeepsItsCountWithinTheOpenEntriesAndTheCards) {
    role().treasure = 5;
    withAddress();
    open();
    const auto count = [] { return textOf("editNum"); };
    // Phone: 7 of 10 taken, so 3 are open.
    player.tap("pnlShopItem1").waitFor([] { return Player::seesWidget("FUND_SHOP_DETAIL"); });
    player.tap("btnSelectAll");
    EXPECT_EQ(count(), "3");
    EXPECT_EQ(textOf("txtRemainNum"), formatText(_LANG("FUND_REMAIN_JOIN"), 0));
    // 3 of 10 entries make a chance of 30.00 percent.
    EXPECT_EQ(textOf("txtProbability"), formatText(_LANG("FUND_REWARD_RATE"), "30.00"));
    player.tap("btnAdd");
    EXPECT_EQ(count(), "3") << "no more than the open entries";
    // Typed text is reduced to its digits: the minus sign is dropped, a word without digits reads
    // as 0, and 99 is cut to the 3 open entries.
    for (const auto& [typed, read] : {std::pair{"-2", "2"}, {"two", "0"}, {"99", "3"}}) {
        player.type("editNum", typed);
        EXPECT_EQ(count(), read) << typed;
    }
    // Three taps from 3 would reach 0, but the button stops at 1; a 0 can come from typing alone.
    player.tap("btnReduce").tap("btnReduce").tap("btnReduce");
    EXPECT_EQ(count(), "1");

    // Bars: 12 of 50 taken, more open than the 5 cards.
    player.tap("back_btn").tap("pnlShopItem2");
    // Starting from 1, four taps reach the 5 cards the player has. A fifth is refused with a
    // message although 38 entries are open.
    for (int n = 0; n < 4; ++n) player.tap("btnAdd");
    EXPECT_EQ(count(), "5");
    player.tap("btnAdd").waitForText(_LANG("FUND_JOIN_NOT_ENOUGH"));
    EXPECT_EQ(count(), "5");
    player.tap("btnReduce").tap("btnSelectAll").waitForText(_LANG("FUND_JOIN_NOT_ENOUGH_ALERT")).tap("btnOk");
    EXPECT_EQ(count(), "5");
    // A typed count above the player's cards is refused when buying, at the latest. The wait gives
    // a join sent by mistake time to reach the server before the check that none did.
    player.type("editNum", "9").tap("btnBuy").waitForText(_LANG("FUND_JOIN_NOT_ENOUGH"));
    player.wait(0.5);
    EXPECT_THAT(joins(), IsEmpty());
}

TEST_F(FundWindow, AJoinPanelOnAFullRoundRefusesWhateverTheCount) {
    role().treasure = 5;
    // The round is full and has no leftTime, so its row still offers the button that opens the
    // join panel, now with no entry left to take.
    server.web().replaceReply("getRoleRunRounds", *Json::parse(R"([
        {"itemId": 1, "round": "1", "title": "A", "joinNum": 2, "maxJoinNum": 10, "leftNum": 0}])"));
    open({FundConst::FundTab::FUND_RECORDS});
    player.tap("btn_plus").waitFor([] { return Player::seesWidget("FUND_SHOP_DETAIL"); });
    player.tap("btnBuy").waitForText(_LANG("FUND_JOIN_FULL"));
    player.wait(0.5);
    EXPECT_THAT(joins(), IsEmpty());
}

TEST_F(FundWindow, OnlyTheShownPrizesPastRoundsFillTheWinnerList) {
    withAddress();
    // The bars are filled and drawn before the window opens, which gives them exactly one past
    // round, while the phone has none.
    hunt().fill(BARS, 50, "Nemo");
    player.wait(server::FundService::DRAW_DELAY + 1);
    open();
    // The delay is used up by the phone's request, the first one. The bars' own reply therefore
    // arrives before it, and the wait of 2.5 seconds outlasts the delay.
    server.web().replyTo("getHistoryRounds").delay(2).once();
    player.tap("pnlShopItem1").tap("back_btn").tap("pnlShopItem2");
    player.wait(2.5);
    // The phone's empty list comes last, and is not the panel's.
    EXPECT_EQ(Player::find<ListView>("winner_name").items().size(), 1U);
}

TEST_F(FundWindow, WithoutAnAddressTheFormTakesOneThenTheJoinGoesThrough) {
    // In Chinese the province and the city are picked from lists; the English form has text boxes
    // for them.
    setLanguage("cn");
    role().treasure = 5;
    open();
    player.tap("pnlShopItem1").tap("btnBuy").waitForText(_LANG("FUND_ADDRESS_EMPTY")).tap("btnOk");
    player.waitFor([] { return Player::seesWidget("FUND_CONTACT_VIEW"); });

    // The spaces around the phone number are trimmed, as the saved request shows.
    player.type("pnlPhoneNumber/box", " 13800138000 ").type("pnlAddress/box", "7 Coral Lane");
    player.type("pnlName/box", "Marina").type("pnlQQ/box", "10001");
    // Province and city are still missing, so the form refuses by itself and sends nothing.
    player.tap("btnSubmit").waitForText(_LANG("FUND_CONTACT_SUBMIT_FAILED"));
    EXPECT_EQ(calls("saveAddressInfo"), 0U);

    player.tap("pnlProvince");
    EXPECT_TRUE(showsWholeEntries("listProvince"));
    player.tap("河北省").tap("pnlCity");
    EXPECT_TRUE(showsWholeEntries("listCity"));
    // The second tap closes the list without a choice. Picking the province has already put one of
    // its cities into the field.
    player.tap("pnlCity");
    EXPECT_EQ(textOf("txtCity"), "石家庄市");
    player.tap("btnSubmit").waitForText(_LANG("FUND_CONTACT_SUBMIT_SUCCESS"));
    const auto saved = server.web().received("saveAddressInfo").at(0);
    EXPECT_EQ(saved.text("phoneNum"), "13800138000");
    EXPECT_EQ(saved.text("province"), "河北省");
    EXPECT_EQ(saved.text("city"), "石家庄市");

    player.tap("tabItem1/item_btn").tap("pnlShopItem1").tap("btnBuy").waitForText(_LANG("FUND_JOIN_SUC"));
}

TEST_F(FundWindow, AnOpenAreaListShowsItsChoiceInViewAndKeepsOffSave) {
    setLanguage("cn");
    withAddress();
    open();
    player.tap("tabItem4/item_btn");
    // An entry counts as seen if it has the highlight colour and overlaps the visible part of its
    // list, with no entry cut at the edge.
    const auto chosenIsSeen = [](const char* list, const char* name) {
        const auto& entry = Player::find<Text>(std::string(list) + "/" + name);
        const Rect shown = Player::find<ListView>(list).worldBounds();
        return entry.style().color == Color::rgb(0xffe27a) && entry.worldBounds().intersects(shown) &&
               showsWholeEntries(list);
    };
    const Rect save = Player::find<Node>("btnSubmit").worldBounds();
    // Each pass opens the province list on the choice left by the pass before: Hebei from the
    // saved address, Hebei again, then Guangdong. Macau, picked last, is checked through its city
    // list.
    for (const char* province : {"河北省", "广东省", "澳门"}) {
        SCOPED_TRACE(province);
        player.tap("pnlProvince");
        EXPECT_TRUE(chosenIsSeen("listProvince", textOf("txtProvince").c_str()));
        EXPECT_FALSE(Player::find<Node>("pnlListProvince").worldBounds().intersects(save));
        player.tap(std::string("listProvince/") + province).tap("pnlCity");
        EXPECT_TRUE(chosenIsSeen("listCity", textOf("txtCity").c_str()));
        EXPECT_FALSE(Player::find<Node>("pnlListCity").worldBounds().intersects(save));
        player.tap("pnlCity");
    }
}

TEST_F(FundWindow, TheEnglishFormRefusesAnAddressWithAFieldMissingAsTheChineseOneDoes) {
    open();
    player.tap("tabItem4/item_btn").tap("btnSubmit").waitForText(_LANG("FUND_CONTACT_SUBMIT_FAILED"));
    player.type("pnlPhoneNumber/box", "13800138000").type("pnlAddress/box", "7 Coral Lane");
    player.type("pnlName/box", "Marina").type("pnlQQ/box", "10001").type("pnlProvince/box", " Hebei ");
    // Everything but the city is filled in by now, so this one gap is enough to keep the request
    // from being sent.
    player.tap("btnSubmit").wait(0.5);
    EXPECT_EQ(calls("saveAddressInfo"), 0U);

    player.type("pnlCity/box", "Shijiazhuang").tap("btnSubmit").waitForText(_LANG("FUND_CONTACT_SUBMIT_SUCCESS"));
    const auto saved = server.web().received("saveAddressInfo").at(0);
    EXPECT_EQ(saved.text("province"), "Hebei");
    EXPECT_EQ(saved.text("city"), "Shijiazhuang");
}

TEST_F(FundWindow, ASoldOutRoundIsOfferedItsRemainderAndThePanelMovesOnToTheNextRound) {
    role().treasure = 20;
    withAddress();
    open();
    player.tap("pnlShopItem2");
    // 12 entries were taken at the start and 35 more are added, which makes 47 of 50. The open
    // panel still accepts a count of 5, so the refusal has to come from the server.
    hunt().fill(BARS, 50 - 12 - 3);
    player.type("editNum", "5")
        .tap("btnBuy")
        .waitForText("Only 3 entries are left in this round. Take them?")
        .tap("btnOk");
    // The first join is the refused one for 5, the second the accepted one for the remaining 3. It
    // completes round 1, so the panel goes on to round 2.
    player.waitFor([&] { return joins().size() == 2; });
    EXPECT_EQ(joins()[1].joinNum, 3);
    player.waitForText(formatText(_LANG("FUND_ROUND"), 2));
    EXPECT_TRUE(Player::seesWidget("FUND_SHOP_DETAIL"));
}

TEST_F(FundWindow, AWinIsAnnouncedMarkedNewAndReadOnceBothListsAreSeen) {
    role().treasure = 20;
    withAddress();
    startInLobby();
    open({FundConst::FundTab::FUND_RECORDS});
    hunt().fixWinner(role().id);
    controller<FundCtrl>()->join(CARD, 1, 4, 10);
    player.wait(0.5);
    hunt().fill(CARD, 10);
    viewManager->close(FUND_VIEW);
    open({FundConst::FundTab::FUND_RECORDS});
    EXPECT_TRUE(Player::seesWidget("pnlLeftTime"));
    // Counted just before the draw, so that the result can be shown to cause exactly one more
    // fetch of the running list, however many came from opening the window.
    const std::size_t before = calls("getRoleRunRounds");
    player.wait(server::FundService::DRAW_DELAY + 0.5);
    EXPECT_EQ(calls("getRoleRunRounds"), before + 1);

    player.waitFor(CONGRATULATION_VIEW).tap("btn_confirm").waitFor([] { return Player::seesWidget("new_tip"); });
    // Confirming the congratulation leads to the won list, which reports itself as read with a 2.
    // The finished list has not been opened yet, so the dot stays lit until its tab is tapped.
    player.waitFor([&] { return server.game().received(M_Fund.readFundRecord) == std::vector<std::int32_t>{2}; });
    EXPECT_TRUE(controller<FundCtrl>()->getModel().checkRedPoint());
    player.tap("recordTab2/item_btn").waitFor([] { return !controller<FundCtrl>()->getModel().checkRedPoint(); });
    EXPECT_TRUE(Player::seesWidget("new_tip") && Player::seesWidget("img_winner"));
}

// The player waits on the finished list for the draw: the result comes into that list as its dot lights, without a
// second tap, while a list on a hidden page is left for the player to open.
TEST_F(FundWindow, ARoundDrawnWhileItsListIsShownComesIntoThatList) {
    setLanguage("cn");
    role().treasure = 20;
    withAddress();
    startInLobby();
    open({FundConst::FundTab::FUND_RECORDS});
    player.tap(_LANG("FUND_RECORDS_TAB_FINISH")).wait(0.5);
    EXPECT_TRUE(Player::seesWidget("txtNullTip"));
    // Another player wins, so no congratulation covers the list that is being watched.
    hunt().fixWinner(server::FundService::OTHERS);
    controller<FundCtrl>()->join(CARD, 1, 4, 10);
    player.wait(0.5);
    hunt().fill(CARD, 10, "Nemo");
    player.waitFor([] { return Player::seesWidget("pnlItemFinish"); }, server::FundService::DRAW_DELAY + 2);
    EXPECT_TRUE(Player::seesWidget("new_tip"));
    // One fetch came from opening the tab and one from the draw.
    EXPECT_EQ(calls("getRoleFinishRounds"), 2U);

    // The next result comes while the latest rounds are in view: nothing is fetched or marked read behind them.
    player.tap("tabItem3/item_btn").wait(0.5);
    // Reads are counted from here because the finished list, while it was shown, has already
    // confirmed results of its own.
    const std::size_t reads = server.game().received(M_Fund.readFundRecord).size();
    controller<FundCtrl>()->join(PHONE, 1, 2, 10);
    player.wait(0.5);
    hunt().fill(PHONE, 10, "Nemo");
    player.waitFor([] { return controller<FundCtrl>()->getModel().checkRedPoint(); },
                   server::FundService::DRAW_DELAY + 2);
    // The dot lights as soon as the result is in; the extra wait leaves room for a fetch or a
    // confirmation that should not follow.
    player.wait(0.5);
    EXPECT_EQ(calls("getRoleFinishRounds"), 2U);
    EXPECT_EQ(server.game().received(M_Fund.readFundRecord).size(), reads);
}

TEST_F(FundWindow, ResultsNotYetSeenAreToldAgainAtTheNextLogin) {
    role().treasure = 20;
    withAddress();
    startInLobby();
    controller<FundCtrl>()->join(CARD, 1, 4, 10);
    player.wait(0.5);
    // A winner without a phone would be reminded to bind one in every lobby.
    hunt().fixWinner(server::FundService::OTHERS);
    hunt().fill(CARD, 10);
    player.wait(server::FundService::DRAW_DELAY + 1);
    EXPECT_TRUE(controller<FundCtrl>()->getModel().checkRedPoint());

    // No list was opened before the client starts anew, so nothing has confirmed the result as
    // read, and the login has to light the dot again for the same prize and round.
    launch();
    logInToLobby();
    player.waitFor([] { return controller<FundCtrl>()->getModel().checkRedPoint(); });
    EXPECT_TRUE(controller<FundCtrl>()->getModel().checkFinishItemNew({.itemId = CARD, .round = 1}));
}

TEST_F(FundWindow, EveryRowOfTheRecordsAndTheLatestDrawsKeepsItsTextsApart) {
    role().treasure = 20;
    withAddress();
    startWithRecord(*this);
    // The two joins give every tab a row: 2 more entries leave the phone round running at 9 of 10,
    // and the won card round appears among both the finished and the won ones.
    controller<FundCtrl>()->join(PHONE, 1, 2, 10);
    winACardRoundThatNemoFills();
    open({FundConst::FundTab::FUND_RECORDS});
    for (const char* tab : {"recordTab1", "recordTab2", "recordTab3"}) {
        player.tap(std::string(tab) + "/item_btn").wait(0.5);
        // An empty list has no crowded texts either, so it must not get as far as the next check.
        ASSERT_FALSE(Player::find<ListView>("listRoleRecords").items().empty()) << tab;
        EXPECT_THAT(crowdedTexts("listRoleRecords"), IsEmpty()) << tab;
    }
    player.tap("recordTab2/item_btn").tap("pnlItemFinish");
    EXPECT_TRUE(Player::sees("Round 1 50 Phone Credit")) << "the title of the numbers";
    player.tap("btnOk").tap("tabItem3/item_btn").wait(0.5);
    EXPECT_THAT(crowdedTexts("listLatest"), IsEmpty());
}

TEST_F(FundWindow, AListOfAnotherSubTabIsNotDrawn) {
    open({FundConst::FundTab::FUND_RECORDS});
    // The running list is asked for first and answered a second late, when the third tab is
    // already shown. That tab has no rows, so a running row there could come only from the late
    // reply.
    server.web().replyTo("getRoleRunRounds").delay(1).once();
    player.tap("guide_fund_records");
    player.tap("recordTab1/item_btn").tap("recordTab3/item_btn").wait(1.5);
    EXPECT_TRUE(Player::seesWidget("txtNullTip"));
    EXPECT_FALSE(Player::seesWidget("pnlItemRunning"));
}

TEST_F(FundWindow, FullRunningRoundsCountDownToTheirDrawAndFetchTheListOnce) {
    // Two countdowns end in one tick; the third round came with its countdown over.
    server.web().replaceReply("getRoleRunRounds", *Json::parse(R"([
        {"itemId": 1, "round": "3", "title": "A", "joinNum": 1, "maxJoinNum": 10, "leftNum": 0, "leftTime": 2},
        {"itemId": 2, "round": "4", "title": "B", "joinNum": 1, "maxJoinNum": 10, "leftNum": 0, "leftTime": 2},
        {"itemId": 3, "round": "5", "title": "C", "joinNum": 1, "maxJoinNum": 10, "leftNum": 0, "leftTime": 0}])"));
    open({FundConst::FundTab::FUND_RECORDS});
    // Counts the countdown labels on screen that show exactly this many seconds.
    const auto counting = [](int seconds) {
        return std::ranges::count(Player::texts(), formatText(_LANG("FUND_LATEST_LEFT_TIME"), formatLeftTime(seconds)));
    };
    EXPECT_EQ(counting(2), 2);
    // The third round is as full as the others, but with its countdown at 0 it shows the append
    // label instead of a time.
    EXPECT_EQ(std::ranges::count(Player::texts(), _LANG("APPEND")), 1);
    player.wait(1);
    EXPECT_EQ(counting(1), 2);
    EXPECT_EQ(calls("getRoleRunRounds"), 1U);
    player.wait(1);
    // Both countdowns reach 0 together and must share one fetch, which makes 2 calls in all and
    // not 3.
    EXPECT_EQ(calls("getRoleRunRounds"), 2U);
    // The list fetched again counts down anew; the round that came at 0 never fetches.
    player.wait(1);
    // The canned reply gives the two rounds 2 seconds again, so one second later both show 1 and
    // no further fetch is due.
    EXPECT_EQ(calls("getRoleRunRounds"), 2U);
    EXPECT_EQ(counting(1), 2);
}

TEST_F(FundWindow, TheLatestRoundsCountDownToTheirResultAndShowHowItWasDrawn) {
    withAddress();
    hunt().fill(CARD, 10, "Nemo");
    open({FundConst::FundTab::FUND_LATEST});
    EXPECT_EQ(server.web().received("getLastFinishRounds").at(0).text("flag"), "true");
    EXPECT_TRUE(Player::seesWidget("pnlLeftTime"));
    // Requests are forgotten while the countdown runs. The list after the draw must show the
    // winner without asking the web server again.
    server.web().forgetReceived();
    player.wait(server::FundService::DRAW_DELAY + 1);
    EXPECT_TRUE(Player::seesWidget("txtWinName"));
    EXPECT_THAT(server.web().received(), IsEmpty());

    player.tap("btnPast").tap("btnCalInfo").waitFor([] { return Player::seesWidget("FUND_FORMULA"); });
    for (const char* block : {"pnlCal1/txtResult", "pnlCal3/txtResult", "pnlCal4/txtResult"})
        EXPECT_THAT(textOf(block), testing::StartsWith("= ")) << block;
    player.tap("pnlShow");
    EXPECT_TRUE(Player::seesWidget("pnlRecordTitle"));
    const auto& rows = Player::find<Node>("pnlRecords").children();
    // At least one number among the unfolded rows has to stand out in this colour. Rows without a
    // number, such as titles, are passed over.
    EXPECT_TRUE(std::ranges::any_of(rows, [](const Ref<Node>& row) {
        const Node* number = row->findChild("txtNumber");
        return number != nullptr && dynamic_cast<const Text&>(*number).style().color == Color{0xff, 0x4a, 0x3a};
    }));

    // A reply without a detail leaves out the entries and D; a later detail brings both back.
    server.web().replaceReply("getLuckyCardCalDetail", {}).once();
    player.tap("back_btn").tap("btnCalInfo").wait(0.3);
    // A height scale of 0 means the block is folded away, although the node still exists and can
    // be found.
    EXPECT_EQ(Player::find<Node>("pnlCal4").scale().y, 0);
    player.tap("back_btn").tap("btnCalInfo").wait(0.3);
    EXPECT_EQ(Player::find<Node>("pnlCal4").scale().y, 1);
}

TEST_F(FundWindow, TheFirstDrawAddsUpFiveEntriesAndAChosenLuckyNumberStillFollowsTheFormula) {
    role().treasure = 20;
    withAddress();
    startWithRecord(*this);
    // The hunt's first draw: besides these entries, only those of other players that it opened with.
    winACardRoundThatNemoFills();
    open({FundConst::FundTab::FUND_LATEST});
    player.tap("btnPast").tap("btnCalInfo").waitFor([] { return Player::seesWidget("FUND_FORMULA"); });

    // Cuts the leading "= " off a result before reading the number, so a text without that prefix
    // would be read wrongly or throw.
    const auto value = [](const char* block) { return std::stoll(textOf(block).substr(2)); };
    const std::int64_t sum = value("pnlCal1/txtResult"), size = value("pnlCal3/txtResult");
    const std::int64_t lucky = value("pnlCal4/txtResult");
    // The remainder of the sum by the round's size is added to the first ticket number: with 10
    // entries, a sum ending in 7 would give the first ticket plus 7. The player joined first and
    // is the fixed winner, so the remainder has to be 0 here.
    EXPECT_EQ(lucky, sum % size + server::FundService::FIRST_TICKET);
    EXPECT_EQ(lucky, server::FundService::FIRST_TICKET) << "the player's first ticket";
    player.tap("pnlShow");
    std::int64_t terms = 0;
    int count = 0;
    // Adds up the numbers on the page itself, so the displayed entries must account for the
    // displayed sum. Rows without a number are skipped in both the sum and the count.
    for (const Ref<Node>& row : Player::find<Node>("pnlRecords").children()) {
        if (const Node* number = row->findChild("txtNumber")) {
            terms += std::stoll(dynamic_cast<const Text&>(*number).text());
            ++count;
        }
    }
    EXPECT_EQ(terms, sum);
    EXPECT_EQ(count, 5) << "the page adds up the last five entries";
}

TEST_F(FundWindow, AnAppendOpensTheRunningRoundAndItsJoinRaisesItsOwnCount) {
    role().treasure = 20;
    withAddress();
    startWithRecord(*this);
    // The phone goes from 7 to 8 of 10, so 2 are open, and with the preset count of 1 the panel
    // shows 1 remaining. The purchase brings it to 9 of 10 and the remainder to 0.
    controller<FundCtrl>()->join(PHONE, 1, 1, 10);
    open({FundConst::FundTab::FUND_RECORDS});
    player.tap("btn_plus").waitFor([] { return Player::seesWidget("FUND_SHOP_DETAIL"); });
    // The panel opens from the running round's own data; the shop is not fetched until the player
    // goes back to the grid.
    EXPECT_EQ(calls("getShopItems"), 0U);
    EXPECT_EQ(textOf("txtRemainNum"), formatText(_LANG("FUND_REMAIN_JOIN"), 1));

    player.tap("btnBuy").waitForText(_LANG("FUND_JOIN_SUC"));
    EXPECT_EQ(textOf("txtRemainNum"), formatText(_LANG("FUND_REMAIN_JOIN"), 0));
    player.tap("back_btn").waitFor([&] { return calls("getShopItems") == 1; });
    player.waitForText("9/10");
}

TEST_F(FundWindow, APictureThatIsNoPictureKeepsItsSpinnerQuietly) {
    server.web().route("/junk.png", [](const server::HttpRequest&) { return server::HttpResponse{.body = "abc"}; });
    Json item = *Json::parse(R"({"itemId": 9, "title": "Pearl", "round": 1, "maxJoinNum": 3})");
    // The digest fits the body, so the download itself succeeds and is not repeated. The failure
    // comes later, when the bytes turn out not to be a picture, and the spinner simply stays.
    item.set("image", server.web().url() + "junk.png").set("md5", md5("abc"));
    server.web().replaceReply("getShopItems", Json::array({item}));
    open();
    player.wait(1);
    EXPECT_EQ(server.web().received("/junk.png").size(), 1U);
    EXPECT_TRUE(Player::seesWidget("pnlShopItem1/imgLoading"));
    EXPECT_FALSE(Player::seesWidget("pnlShopItem1/imgItem"));
}

TEST_F(FundWindow, APictureOfAnotherDigestDoesNotReplaceAPrizesOwn) {
    startWithRecord(*this);
    std::map<int, std::string> digests;
    // Registered before the window opens, so the digests of pictures already in the cache are
    // recorded as well.
    modelOf<FundCtrl>().addEventListener(FundModel::EVENT_DOWNLOAD_IMAGE, [&](const FundImageRequest& picture) {
        if (picture.itemId) digests[*picture.itemId] = picture.md5;
    });
    // The phone's own picture is held back well beyond the length of the test, so if its tile
    // shows a picture, it is the wrong one.
    server.web().replyTo("/content/prizes/prize_01.png").delay(30).once();
    open();
    player.tap("pnlShopItem1").waitFor([&] { return digests.contains(BARS); });
    // A late picture under the phone's id but another digest, as the exchange shop's own could be.
    modelOf<FundCtrl>().downloadImage({.itemId = PHONE, .md5 = digests[BARS]});
    player.waitFrames();
    EXPECT_TRUE(Player::seesWidget("FUND_SHOP_DETAIL/imgLoading"));
    EXPECT_FALSE(Player::seesWidget("FUND_SHOP_DETAIL/imgItem"));
    player.tap("back_btn");
    EXPECT_TRUE(Player::seesWidget("pnlShopItem1/imgLoading"));
    // The bars' tile does show its picture, so the digest sent under the phone's id belongs to a
    // picture that is ready to draw; the mismatch alone keeps it off the phone's tile.
    EXPECT_FALSE(Player::seesWidget("pnlShopItem1/imgItem"));
    EXPECT_TRUE(Player::seesWidget("pnlShopItem2/imgItem"));
}

TEST_F(FundWindow, AnExchangeCellTakesOnlyAPictureOfItsOwnDigest) {
    // Goods 106 and 105 are the sixth and the fifth cell of the exchange window. Both ids are
    // needed, since the event is sent under one id with the other's digest.
    constexpr int PHONE_GOODS = 106, BARS_GOODS = 105;
    startWithRecord(*this);
    std::map<int, std::string> digests;
    modelOf<FundCtrl>().addEventListener(FundModel::EVENT_DOWNLOAD_IMAGE, [&](const FundImageRequest& picture) {
        if (picture.itemId) digests[*picture.itemId] = picture.md5;
    });
    server.web().replyTo("/content/prizes/prize_01.png").delay(30).once();
    viewManager->showView(EXCHANGE_VIEW);
    player.waitFor([&] { return digests.contains(BARS_GOODS); });
    modelOf<FundCtrl>().downloadImage({.itemId = PHONE_GOODS, .md5 = digests[BARS_GOODS]});
    player.waitFrames();
    EXPECT_TRUE(Player::seesWidget("pnlExchangeItem6/imgLoading"));
    EXPECT_FALSE(Player::seesWidget("pnlExchangeItem6/imgItem"));
    EXPECT_TRUE(Player::seesWidget("pnlExchangeItem5/imgItem"));
}

TEST_F(FundWindow, PastRoundRowsArePooled) {
    startWithRecord(*this);
    auto& panel = viewManager->getScene().addChild(create<FundDetailRecords>([] {}));
    // Fills the list with this many rounds and returns the rows shown and the rows kept for reuse.
    const auto show = [&](int rounds) {
        panel.updateDetailRecords({.itemId = PHONE, .title = "Phone"},
                                  std::vector<FundPastRound>(rounds, {.round = 1}));
        return std::pair(Player::find<ListView>("listRecords").items().size(), panel.pooledRows());
    };
    EXPECT_EQ(show(5), std::pair(std::size_t{5}, std::size_t{0}));
    // Going from 5 rows to 2 puts 3 in the pool. The next call for 6 takes those 3 back and
    // creates one more, and an empty list returns all 6.
    EXPECT_EQ(show(2), std::pair(std::size_t{2}, std::size_t{3}));
    EXPECT_EQ(show(6), std::pair(std::size_t{6}, std::size_t{0}));
    EXPECT_EQ(show(0), std::pair(std::size_t{0}, std::size_t{6}));
}

TEST_F(FundWindow, AWinnersNicknameIsShownLetterForLetter) {
    startWithRecord(*this);
    auto& panel = viewManager->getScene().addChild(create<FundShopDetail>([] {}));
    // The label understands markup, so a nickname passed on as it is would lose its tags and turn
    // red. The text shown must contain the tags as typed.
    const std::string typed = "<font color='#ff0000'>Nemo</font>";
    panel._updateRewardList({{.round = 3, .nickname = typed, .count = 2, .logTime = "2025-06-11 12:00:00"}});
    const auto& winners = Player::find<ListView>("winner_name").items();
    ASSERT_EQ(winners.size(), 1U);
    EXPECT_THAT(dynamic_cast<const HTMLLabel&>(*winners[0]).shownText(), testing::HasSubstr(typed));
}

TEST_F(FundWindow, APastWinnersLineWrapsInsideItsList) {
    startWithRecord(*this);
    auto& panel = viewManager->getScene().addChild(create<FundShopDetail>([] {}));
    panel._updateRewardList(
        {{.round = 12, .nickname = "Marina of the Reef", .count = 400, .logTime = "2025-06-11 21:05:33"}});
    const auto& list = Player::find<ListView>("winner_name");
    ASSERT_EQ(list.items().size(), 1U);
    const auto& line = dynamic_cast<const HTMLLabel&>(*list.items()[0]);
    EXPECT_THAT(line.shownText(), testing::HasSubstr("400"));
    // Name, count and time are long enough together to need more than one line; without wrapping,
    // the label would grow wider than the list.
    EXPECT_LE(line.size().width, list.size().width);
}

TEST_F(FundWindow, ARoundWithoutSizeShowsNoShare) {
    // The reply leaves out joinNum and maxJoinNum, so both read as 0. The bar and the chance must
    // then show 0 and not the result of dividing by zero.
    server.web().replaceReply("getShopItems", *Json::parse(R"([{"itemId": 9, "title": "Pearl", "round": 1}])"));
    open();
    EXPECT_EQ(textOf("pnlShopItem1/txtPercent"), "0/0");
    player.tap("pnlShopItem1");
    EXPECT_EQ(Player::find<LoadingBar>("barJoin").getPercent(), 0);
    EXPECT_EQ(textOf("txtProbability"), formatText(_LANG("FUND_REWARD_RATE"), "0.00"));
}

TEST_F(FundWindow, TheShopSellsForCardsAndItsBalanceFollowsThePlayerRecord) {
    role().treasure = 100;
    withAddress();
    startWithRecord(*this);
    viewManager->showView(EXCHANGE_VIEW);
    // The second costs 115 cards, the third 100.
    player.tap("pnlExchangeItem2/btnBuy").waitForText(_LANG("FUND_JOIN_NOT_ENOUGH"));
    // The price of 115 is above the 100 cards, so the purchase ends with a message and no dialog
    // asks for confirmation.
    EXPECT_FALSE(Player::seesWidget("btnOk"));

    player.tap("pnlExchangeItem3/btnBuy").waitForText("Trade 100 treasure cards for 100 Q Coins?").tap("btnOk");
    player.waitForText(_LANG("EXCHANGE_ITEM_SUCCESS"));
    EXPECT_THAT(server.game().received(M_Fund.exchange), ElementsAre(103));
    const auto balanceReads = [](const char* amount) {
        // Looks for the amount between the angle brackets of the label's markup. A bare 0 would
        // already match the old balance of 100.
        return [amount] { return Player::find<HTMLLabel>("txtBalance").getString().find(amount) != std::string::npos; };
    };
    player.waitFor(balanceReads(">0<"));
    // The player record's own push rewrites it too.
    server.feature<server::Wallet>().addTreasure(role(), 7);
    player.waitFor(balanceReads(">7<"));

    player.tap("btnRecord").waitFor(EXCHANGE_RECORDS_VIEW).waitForText("100 Q Coins");
    viewManager->close(EXCHANGE_RECORDS_VIEW);
    // The records window has to be gone before the tap near the corner, so that the tap lands
    // outside the exchange window and closes it. Closing it sends the gathered steps once.
    player.waitForClosed(EXCHANGE_RECORDS_VIEW).tapAt({8, 8}).waitForClosed(EXCHANGE_VIEW);
    EXPECT_EQ(calls("accountStepLog"), 1U);
}

}  // namespace
}  // namespace reef::test
