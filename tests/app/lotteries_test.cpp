/*
 * Tests the prize boards, from a tap through the server's answer to the lamps, award windows and
 * record lists. The lamp arithmetic is checked first without a game, then laid-out texts are
 * measured against their tiles in two languages, and last the draws are played with results fixed
 * on the server. A result has to be fixed before the tap that sends the draw, and the waits that
 * follow are matched to the length of a lamp run, which depends on the won slot.
 */
#include <functional>
#include <map>
#include <set>

#include "app/controllers/fund_ctrl.h"
#include "app/controllers/lottery_ctrl.h"
#include "app/controllers/lucky_bag_ctrl.h"
#include "app/controllers/lucky_ticket_ctrl.h"
#include "app/controllers/wishwell_ctrl.h"
#include "app/models/catalogues.h"
#include "app/protocol/lottery.h"
#include "app/protocol/lucky_bag.h"
#include "app/protocol/pot.h"
#include "app/protocol/wish_pool.h"
#include "app/utils/table.h"
#include "app/views/common_view/html_label.h"
#include "app/views/common_view/lamp_board.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/text/text_layout.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "server/draws.h"
#include "server/lucky_bag.h"
#include "support/game_test.h"
#include "support/opening.h"
#include "support/role_record.h"
#include "support/scripted_test.h"

namespace reef::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A run takes four full laps plus the way to the won slot: 4 * 14 + 1 = 57 steps for slot 1 of 14,
// and 4 * 18 + 18 = 90 for slot 18 of 18. Its time is six seconds plus the slot's share of a lap,
// so the last slot takes seven.
TEST(LampBoard, RunsFourLapsAndStopsOnTheWonSlot) {
    const struct {
        int slot, slots;
        double seconds;
        int steps;
    } runs[] = {{1, 14, 6 + 1 / 14.0, 57}, {14, 14, 7, 70}, {1, 18, 6 + 1 / 18.0, 73}, {18, 18, 7, 90}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.slot);
        EXPECT_DOUBLE_EQ(LampBoard::runSeconds(run.slot, run.slots), run.seconds);
        EXPECT_EQ(LampBoard::runSteps(run.slot, run.slots), run.steps);
        EXPECT_EQ(LampBoard::litSlot(0, run.slot, run.slots), 1);
        // The won slot is already lit just before the end, so the light does not jump when the run
        // stops.
        EXPECT_EQ(LampBoard::litSlot(run.seconds - 0.01, run.slot, run.slots), run.slot);
        EXPECT_EQ(LampBoard::litSlot(run.seconds, run.slot, run.slots), run.slot);
    }
    // Halfway it has passed half the steps, at its fastest.
    EXPECT_EQ(LampBoard::litSlot(3.5, 14, 14), 35 % 14 + 1);
}

using PrizeNames = GameTest;

/// The lines of a text as it was laid out, each with the characters that it shows.
std::vector<std::u32string> shownLines(const std::string& text, const TextLayout& laid) {
    // A glyph names its character by its place among the decoded characters, not among the bytes,
    // so Chinese text has to be decoded before it is indexed.
    const std::u32string characters = decodeUtf8(text);
    // Glyphs of one line share the same baseline, which serves as the key. The descending order
    // puts the upper line first, since y grows upwards.
    std::map<float, std::u32string, std::greater<>> byBaseline;
    for (const PlacedGlyph& glyph : laid.glyphs) byBaseline[glyph.pen.y] += characters.at(glyph.character);
    std::vector<std::u32string> lines;
    for (auto& [baseline, line] : byBaseline) lines.push_back(std::move(line));
    return lines;
}

/// Whether every line but the last ends where a word does, so that no word or number is cut in two.
bool breaksBetweenWords(const std::string& text, const TextLayout& laid) {
    const std::u32string characters = decodeUtf8(text);
    std::map<float, std::size_t, std::greater<>> lastByBaseline;
    for (const PlacedGlyph& glyph : laid.glyphs) {
        std::size_t& last = lastByBaseline[glyph.pen.y];
        // Keeps the highest character index of the line, whatever order the glyphs come in.
        last = std::max(last, glyph.character);
    }
    // A text without glyphs has no line to cut, and stepping back from the end of an empty map
    // would be undefined.
    if (lastByBaseline.empty()) return true;
    // The last line ends with the text itself, so no break follows it that could be judged.
    lastByBaseline.erase(std::prev(lastByBaseline.end()));
    return std::ranges::all_of(lastByBaseline, [&](const auto& line) {
        // For "Phone Credit" broken after "Phone" the last glyph is character 4 and character 5 is
        // a blank, which passes; broken after "Pho" the next one is "n", which fails. This relies
        // on the layout placing no glyph for the blank at the break.
        const std::size_t next = line.second + 1;
        return next < characters.size() && (characters[next] == U' ' || characters[next] == U'\n');
    });
}

// A long name takes a second line inside its slot's rim rather than shrink out of reading, spill over the frame or
// part what its brackets hold.
TEST_F(PrizeNames, TakeTwoLinesInsideTheirSlotsRimInBothLanguages) {
    constexpr float LEAST_SIZE = 14;
    // The panel of a slot, inside its gold rim, and the room that its letters leave on either side of them.
    constexpr Rect INSIDE_RIM{8, 10, 92, 90};
    // Taken off on both sides, this leaves the well's letters 92 - 2 * 8 = 76 in width.
    constexpr float BESIDE_RIM = 8;
    // Each language comes with a slot of the well whose name must take two lines, so that the
    // wrapping is really exercised and the limits below are not met by short names alone.
    for (const auto& [language, twoLines] : {std::pair{"cn", "pnlItem_4"}, {"English", "pnlItem_1"}}) {
        SCOPED_TRACE(language);
        setLanguage(language);
        startConnected();
        for (const auto& [board, slots] : {std::pair<const ViewKey*, int>{&WISHWELL, 18}, {&LOTTERY_VIEW, 14}}) {
            viewManager->showView(*board);
            for (int slot = 1; slot <= slots; ++slot) {
                const std::string named = "pnlItem_" + std::to_string(slot);
                const auto& name = Player::find<Node>(named).child<Text>("txtName");
                SCOPED_TRACE(name.text());
                // Lays the text out again from the node's own text, style and box, which yields
                // the line count, font size and glyphs to measure.
                const TextLayout shown = layOutText(name.text(), name.style(), name.box());
                if (board == &WISHWELL && named == twoLines) {
                    EXPECT_EQ(shown.lineCount, 2);
                }
                // The well writes its names larger, which brought their letters up against the rim.
                if (board == &WISHWELL) {
                    EXPECT_LE(shown.textSize.width, INSIDE_RIM.width - 2 * BESIDE_RIM);
                }
                // Chinese sets no blanks between words, so this rule can be asked of English
                // alone.
                if (std::string_view(language) == "English") {
                    EXPECT_TRUE(breaksBetweenWords(name.text(), shown));
                }
                EXPECT_LE(shown.lineCount, 2);
                EXPECT_GE(shown.fontSize, LEAST_SIZE);
                EXPECT_FALSE(name.overflows());
                const Rect box = name.bounds();
                EXPECT_TRUE(INSIDE_RIM.contains(box.origin()) && INSIDE_RIM.contains({box.right(), box.top()}));
                for (const std::u32string& line : shownLines(name.text(), shown)) {
                    // A line that opens a bracket must close it too: equal counts on each line
                    // mean that no bracketed part is split over two lines.
                    EXPECT_EQ(std::ranges::count(line, U'('), std::ranges::count(line, U')'));
                }
            }
            viewManager->close(*board);
        }
        // Ends this language's game, so that the next round starts a new one with its texts in the
        // other language.
        stop();
    }
}

// A tile's picture is that of the prize its caption names, and its caption keeps clear of the tile's rims.
TEST_F(PrizeNames, TheLuckyBagsTilesShowTheirOwnPrizeInsideTheirRims) {
    constexpr float RIM = 6, LEAST_SIZE = 14;
    for (const char* language : {"cn", "English"}) {
        SCOPED_TRACE(language);
        setLanguage(language);
        startConnected();
        viewManager->showView(LUCKY_BAG);
        player.wait(0.2);
        for (const Ref<Node>& tile : Player::find<ListView>("listAwards").items()) {
            const auto& name = tile->child<Text>("txtName");
            SCOPED_TRACE(name.text());
            const TextLayout shown = layOutText(name.text(), name.style(), name.box());
            EXPECT_GE(shown.fontSize, LEAST_SIZE);
            EXPECT_FALSE(name.overflows());
            const Rect box = name.bounds();
            EXPECT_GE(box.x, RIM);
            EXPECT_LE(box.x + box.width, tile->size().width - RIM);
            const std::string& picture = tile->child<ImageView>("imgIcon").image();
            // Goes back from the picture to the prize: any row whose large icon is the file shown
            // must carry the name that the caption shows.
            for (const PrizeRow& prize : _CONFIG<PrizeRow>()) {
                if (iconFile(prize.iconBig) == picture) {
                    EXPECT_EQ(name.text(), prize.name) << picture;
                }
            }
        }
        stop();
    }
}

// A list of wins ends a line before a prize's name or after it, never inside it.
TEST_F(PrizeNames, ARecordOfAWinKeepsThePrizeOnOneLine) {
    setLanguage("English");
    startConnected();
    viewManager->showView(LOTTERY_VIEW);
    player.wait(0.5);
    // Puts the record straight into the model, without a draw, so that a long winner's name stands
    // before a prize of three words.
    modelOf<LotteryCtrl>().setInfo({.sysRecords = {{"深海里的老船长", "100 Gift Card"}}});
    const auto& label = dynamic_cast<const HTMLLabel&>(*Player::find<ListView>("listRecord").items().at(0));
    std::vector<std::string> lines;
    for (const HTMLLabel::Line& line : label.getElements()) {
        std::string shown;
        for (const auto& element : line) {
            // A line may hold elements that are not text; they are passed over and the pieces of
            // text are joined as they stand.
            if (const auto* text = dynamic_cast<const Text*>(element.node.get())) shown += text->text();
        }
        lines.push_back(shown);
    }
    // The winner and the prize take two lines, and the prize's words stand together.
    EXPECT_EQ(lines.size(), 2U);
    // "Gift" on exactly one line, and below a line that has all three words, together show that
    // "100 Gift Card" was not parted.
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return line.find("Gift") != line.npos; }), 1);
    EXPECT_TRUE(std::ranges::any_of(lines, [](const std::string& line) {
        return line.find("Gift") != line.npos && line.find("100") != line.npos && line.find("Card") != line.npos;
    }));
}

// The board's pot is an amount like those on its tiles: English sets its thousands apart, when opened and after a draw.
TEST_F(PrizeNames, TheHuntsPotIsWrittenAsTheLanguageWritesAmounts) {
    const struct {
        const char* language;
        const char *opened, *drawn;
    } cases[] = {{"cn", "5030000", "5040000"}, {"English", "5,030,000", "5,040,000"}};
    for (const auto& [language, opened, drawn] : cases) {
        SCOPED_TRACE(language);
        setLanguage(language);
        startConnected();
        viewManager->showView(LOTTERY_VIEW);
        player.wait(0.5);
        modelOf<LotteryCtrl>().setInfo({.totalAward = 5030000});
        EXPECT_EQ(Player::find<Text>("txtAwardGold").text(), opened);
        // A draw brings its own new total, which has to pass through the same formatting as the
        // one set on opening.
        modelOf<LotteryCtrl>().openSuc({.data = {1}, .totalAward = 5040000});
        EXPECT_EQ(Player::find<Text>("txtAwardGold").text(), drawn);
        stop();
    }
}

/// A player with cards and a delivery address.
class Lotteries : public ScriptedTest {
protected:
    // The cards are set before the start so that the game receives them with the role's record.
    // The address is needed because the hunt refuses to draw without one.
    Lotteries() {
        role().treasure = 500;
        startWithRecord(*this);
        modelOf<FundCtrl>().setAddressInfo({.phoneNum = "13800000000", .address = "7 Coral Lane"});
    }

    // Queues results for the named draw. One list may serve several requests in turn: {18, 5}
    // answers two single wishes, and twenty entries answer two wishes of ten.
    void fix(const std::string& draw, std::vector<int> results) {
        server.feature<server::Draws>().fixNext(draw, std::move(results));
    }

    // Reads the visible list, not the model, and throws if an item is no HTMLLabel.
    static std::vector<std::string> shownRecords() {
        std::vector<std::string> texts;
        for (const auto& item : Player::find<ListView>("listRecord").items()) {
            texts.push_back(dynamic_cast<const HTMLLabel&>(*item).getString());
        }
        return texts;
    }

    static bool isLit(int slot) {
        return Player::find<Node>("pnlItem_" + std::to_string(slot)).child("imgSelect").isVisible();
    }
};

TEST_F(Lotteries, TheHuntModelKeepsTenRecordsAndNeedsNoStateToDraw) {
    LotteryModel& lottery = modelOf<LotteryCtrl>();
    std::vector<LotteryModel::NewRecords> heard;
    int draws = 0;
    lottery.addEventListener(LotteryModel::EVENT_LOTTERY_RECORDS, [&](const auto& added) { heard.push_back(added); });
    lottery.addEventListener(LotteryModel::EVENT_LOTTERY_SUC, [&](const LotteryModel::Drawn& drawn) {
        // Stands in for the board, which would run the drawn callback when its lamps have stopped.
        ++draws;
        drawn.callback();
    });

    // Before any state: a push is ignored, a draw still records and adds its gun.
    push(M_Lottery.handleSysLottery, {"Other", "Gold"});
    lottery.openSuc({.data = {4, 99}, .totalAward = 7});
    EXPECT_FALSE(lottery.getInfo());
    ASSERT_EQ(heard.size(), 1U);
    // Two prizes were drawn but 99 has no row, so a single record is announced, that of prize 4.
    EXPECT_EQ(heard[0].records.size(), 1U);
    EXPECT_EQ(draws, 1);
    EXPECT_THAT(modelOf<RoleCtrl>().getGuns(), testing::Contains(11));

    lottery.setInfo({.sysRecords = std::vector<BoardRecord>(10, {"Old", "Old"}),
                     .selfRecords = std::vector<BoardRecord>(8, {"Old", "Old"})});
    // Ten new records join the eight old ones and the list is cut back to ten, so all the old ones
    // drop out. The latest draw stands in front: 14 first, 1 last.
    lottery.openSuc({.data = {1, 1, 5, 5, 5, 9, 9, 9, 9, 14}});
    const auto& own = lottery.getInfo()->selfRecords;
    ASSERT_EQ(own.size(), 10U);
    EXPECT_EQ(own.front().goodsName, _LANG("LOTTERY_CONFIG_CONTENT_14"));
    EXPECT_EQ(own.back().goodsName, _LANG("LOTTERY_CONFIG_CONTENT_1"));
    // Tells the listeners that older records were dropped, so that a shown list can shorten itself
    // as well.
    EXPECT_TRUE(heard.back().remove);

    // An eleventh record for everybody's list pushes out its oldest, and the size stays at ten.
    lottery.addRecord({"New", "Gold"});
    EXPECT_EQ(lottery.getInfo()->sysRecords.size(), 10U);
    EXPECT_EQ(lottery.getInfo()->sysRecords.front().nickname, "New");
    EXPECT_TRUE(heard.back().remove);
}

TEST_F(Lotteries, WithoutAnAddressTheBoardAsksForOneAndSendsNothing) {
    // Clears the address that the fixture has set.
    modelOf<FundCtrl>().setAddressInfo({});
    viewManager->showView(LOTTERY_VIEW);
    player.tap("btnOpen1").waitForText(_LANG("FUND_ADDRESS_EMPTY"));
    expectOpening(*this, EXCHANGE_CONTACT_VIEW, [&] { player.tap(_LANG("CONFIRM")); });
    EXPECT_THAT(server.game().received(M_Lottery.lottery), IsEmpty());
}

TEST_F(Lotteries, ASingleDrawRunsTheLightOntoTheServersSlotThenShowsThePrizeAndRecordsItOnce) {
    viewManager->showView(LOTTERY_VIEW);
    player.tap("chkMyRecords");
    // The last slot gives the longest run, seven seconds. One and five seconds of waiting leave
    // the award window still closed, and the wait after them catches it as the run ends.
    fix("lottery", {14});
    player.tap("btnOpen1").wait(1);
    EXPECT_FALSE(Player::find<Widget>("btnOpen2").isTouchEnabled());
    // Switching tabs during the run shows the new record from the model, and the end adds it no second time.
    player.tap("chkAllRecords").tap("chkMyRecords").wait(5);
    EXPECT_FALSE(viewManager->isOpen(AWARD_VIEW));
    player.waitFor(AWARD_VIEW, 1);
    EXPECT_TRUE(isLit(14));
    // Neither the first slots nor the neighbour that the light passed last may stay lit.
    EXPECT_EQ(std::ranges::count_if(std::array{1, 2, 3, 13}, isLit), 0);
    EXPECT_EQ(shownRecords().size(), 1U);
    EXPECT_TRUE(player.sees(_LANG("LOTTERY_CONFIG_CONTENT_14")));
    // One request for one draw, although the tabs were switched while it ran.
    EXPECT_THAT(server.game().received(M_Lottery.lottery), ElementsAre(1));
    EXPECT_LT(role().treasure, 500);
}

TEST_F(Lotteries, TenDrawsBlinkAndLightEachWonSlotOnceAndReachEverybodysListAfterwards) {
    viewManager->showView(LOTTERY_VIEW);
    // Ten results on four different slots: the repeats must not matter to the lamps, while each of
    // them still counts as a record of its own.
    fix("lottery", {1, 1, 5, 5, 5, 9, 9, 9, 9, 14});
    player.tap("btnOpen2").wait(1);
    // The list of all wins does not give the result away while the lamps flash.
    EXPECT_THAT(shownRecords(), IsEmpty());
    player.waitFor(AWARDS_VIEW, 1.5);
    for (int slot = 1; slot <= 14; ++slot) EXPECT_EQ(isLit(slot), slot == 1 || slot == 5 || slot == 9 || slot == 14);
    EXPECT_TRUE(Player::find<Widget>("btnOpen1").isTouchEnabled());
    player.wait(0.5);
    EXPECT_EQ(shownRecords().size(), 10U);
}

TEST_F(Lotteries, PrizesWithoutARowAreNotAnimatedAndFreeTheBoard) {
    viewManager->showView(LOTTERY_VIEW);
    player.wait(0.5);
    // Neither 0 nor 15 is a slot of this board of 14. With nothing to run to, no award window may
    // open, and the buttons locked for the draw have to come back.
    server.game().replaceReply(M_Lottery.lottery, {{0, 15}, 1}).once();
    player.tap("btnOpen1").wait(1);
    EXPECT_FALSE(viewManager->isOpen(AWARD_VIEW) || viewManager->isOpen(AWARDS_VIEW));
    EXPECT_TRUE(Player::find<Widget>("btnOpen1").isTouchEnabled());
    EXPECT_TRUE(Player::find<Widget>("pnlClose").isTouchEnabled());
}

TEST_F(Lotteries, NicknamesOfOtherPlayersShowAsWritten) {
    // An empty list says so until its first record.
    viewManager->showView(LOTTERY_VIEW);
    player.wait(0.5);
    EXPECT_TRUE(player.sees(_LANG("DRAW_RECORDS_NONE")));
    // The records are drawn from marked-up text, so a nickname that looks like markup has to be
    // escaped or it would end the label's own font tag and vanish from view.
    push(M_Lottery.handleSysLottery, {"</font><font color=#ff0000 >Boss", "Gold"});
    EXPECT_TRUE(player.sees("</font><font color=#ff0000 >Boss"));
    EXPECT_FALSE(player.sees(_LANG("DRAW_RECORDS_NONE")));
    viewManager->close(LOTTERY_VIEW);

    server.feature<server::LuckyBagGame>().giveBags(role().id, 1);
    viewManager->showView(LUCKY_BAG);
    player.wait(0.5);
    player.tap("chkMyRecords");
    EXPECT_TRUE(player.sees(_LANG("DRAW_RECORDS_NONE")));
    player.tap("chkAllRecords");
    push(M_LuckyBag.handleSysBagOpen, {.nickname = "</font>", .goodsName = "Gold"});
    // The bag's list builds its records from markup as well and has to show the name just as
    // literally. Its first record also removes the text for an empty list.
    EXPECT_TRUE(player.sees("</font>"));
    EXPECT_FALSE(player.sees(_LANG("LUCKY_BAG_LUCKY_NONE")));
}

TEST_F(Lotteries, TheRankingFillsThePlayersOwnRowOnlyWhenRanked) {
    // Collects the four cells of the player's own row from left to right.
    const auto ownRow = [] {
        std::vector<std::string> cells;
        for (int i = 1; i <= 4; ++i) {
            cells.push_back(Player::find<Node>("pnlMyItem").child<Text>("txtContent" + std::to_string(i)).text());
        }
        return cells;
    };
    viewManager->showView(LOTTERY_RANK);
    player.wait(0.5);
    EXPECT_THAT(ownRow(), ElementsAre("-", role().nickname, "0", _LANG("TXT_NOT_RANKED")));
    viewManager->close(LOTTERY_RANK);

    // The reply carries no places: the player's record is the third in the list, which gives "3",
    // and its last number becomes "300Coin". It is found by the role's id, so the name shown is
    // "Me" from the record.
    server.game()
        .replaceReply(M_Lottery.getRank, {{{9, "Coral", 90, 5}, {8, "Reef", 70, 4}, {role().id, "Me", 50, 300}}})
        .once();
    viewManager->showView(LOTTERY_RANK);
    player.wait(0.5);
    EXPECT_THAT(ownRow(), ElementsAre("3", "Me", "50", "300Coin"));
}

TEST_F(Lotteries, TheWellDropsUnknownPrizesAndRefreshesItsPool) {
    viewManager->showView(WISHWELL);
    player.wait(0.5);
    // The well has 18 slots, so 0 and 19 are both unknown. The pool is asked for all the same,
    // which makes two requests with the one on opening, and the window can be closed again.
    server.game().replaceReply(M_WishPool.makeWish, {{0, 19}}).once();
    player.tap("btnOpen1").wait(1);
    EXPECT_EQ(server.game().received(M_WishPool.getInfo).size(), 2U);
    EXPECT_TRUE(Player::find<Widget>("btnClose").isTouchEnabled());

    fix("wishwell", {18});
    player.tap("btnOpen1").wait(2);
    // The run to slot 18 lasts seven seconds. Two seconds in, the own awards are locked, while the
    // rules may still be opened and closed without disturbing the run.
    EXPECT_FALSE(Player::find<Widget>("btnMyAwards").isTouchEnabled());
    player.tap("btnRule").waitFor(RULE_VIEW);
    viewManager->close(RULE_VIEW);
    player.waitFor(AWARD_VIEW, 6).wait(0.3);
    EXPECT_TRUE(isLit(18));
    EXPECT_TRUE(player.sees(formatText(_LANG("WISHWELL_LEFT_AWARD_NUM"), 119)));
    // The draw that succeeded has asked for the pool once more.
    EXPECT_EQ(server.game().received(M_WishPool.getInfo).size(), 3U);
}

// Two wishes sent before the first answer: the second answer comes while the lamps run for the first. Each ends on
// its own slot and shows its own award.
TEST_F(Lotteries, AWishAnsweredDuringAnotherDrawEndsOnItsOwnSlotWithItsAward) {
    viewManager->showView(WISHWELL);
    player.wait(0.5);
    const std::int64_t gold = role().gold;
    fix("wishwell", {18, 5});
    player.tap("btnOpen1").wait(2);
    // Goes through the controller, as a second wish is wanted while the first one's lamps are
    // still running.
    controller<WishwellCtrl>()->makeWish(1);
    player.waitFor(AWARD_VIEW, 9);
    EXPECT_THAT(Player::textsIn("AWARD_VIEW"), testing::Contains(_LANG("WISH_WELL_CONFIG_CONTENT_18")));
    // Nobody taps here: the award window closes by itself, and the run for the second wish can
    // then end on slot 5.
    player.waitForClosed(AWARD_VIEW, 5).waitFor(AWARD_VIEW, 9);
    EXPECT_THAT(Player::textsIn("AWARD_VIEW"), testing::Contains(_LANG("WISH_WELL_CONFIG_CONTENT_5")));
    EXPECT_TRUE(isLit(5));
    EXPECT_FALSE(isLit(18));
    // Both prizes are paid out, 1,000,000 and 20,000, whatever the order in which they are shown.
    EXPECT_EQ(role().gold, gold + 1000000 + 20000);
}

// Two ten-wishes sent at once: the second ten wait until the first ten's awards have been closed, since an award
// window that is open already shows no further awards.
TEST_F(Lotteries, TwoTenWishesAnsweredTogetherEachShowTheirAwards) {
    viewManager->showView(WISHWELL);
    player.wait(0.5);
    role().treasure = 200;
    // The first ten results are 1 to 10 and the second ten are 11 to 18, then 11 and 12. Prize 2
    // therefore marks the first window and prize 12 the second.
    fix("wishwell", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 11, 12});
    player.tap("btnOpen2");
    controller<WishwellCtrl>()->makeWish(10);
    const auto prize = [](int id) { return _CONFIG<WishWellRow>().find(id)->content; };
    player.waitFor(AWARDS_VIEW, 5);
    EXPECT_THAT(Player::textsIn("AWARDS_VIEW"), testing::Contains(prize(2)));
    player.waitForClosed(AWARDS_VIEW, 5).waitFor(AWARDS_VIEW, 5);
    EXPECT_THAT(Player::textsIn("AWARDS_VIEW"), testing::Contains(prize(12)));
    // Finding prize 12 is not enough: the first ten's awards must also be gone, or the windows
    // could have been merged.
    EXPECT_THAT(Player::textsIn("AWARDS_VIEW"), testing::Not(testing::Contains(prize(2))));
    // The lamps show the second ten as well: 13 belongs to it, while 1 was won in the first ten
    // and has to be dark again.
    EXPECT_TRUE(isLit(13));
    EXPECT_FALSE(isLit(1));
}

TEST_F(Lotteries, BagsHeldPayBeforeCards) {
    role().treasure = 0;
    // Three bags and no cards: whatever can be opened has to be paid with bags, so the cost in
    // cards for a single opening is hidden while the one for ten stays.
    server.feature<server::LuckyBagGame>().giveBags(role().id, 3);
    const std::int64_t gold = role().gold;
    viewManager->showView(LUCKY_BAG);
    player.wait(0.5);
    EXPECT_FALSE(Player::seesWidget("pnlCost1"));
    EXPECT_TRUE(Player::seesWidget("pnlCost2"));

    fix("lucky_bag", {18});
    player.tap("btnOpen1").waitFor(AWARD_VIEW);
    EXPECT_TRUE(player.sees("x10,000"));
    viewManager->close(AWARD_VIEW);
    // Not a lucky record: everybody's list says what it holds, and the own list shows the win.
    EXPECT_TRUE(player.sees(_LANG("LUCKY_BAG_LUCKY_NONE")));
    player.tap("chkMyRecords");
    EXPECT_FALSE(player.sees(_LANG("DRAW_RECORDS_NONE")));
    player.tap("chkAllRecords");
    // Two bags are left, too few for ten, and there are no cards to make up for them. The game
    // refuses this by itself, so the server has heard of the single opening alone.
    player.tap("btnOpen2").waitForText(_LANG("FUND_JOIN_NOT_ENOUGH"));
    EXPECT_THAT(server.game().received(M_LuckyBag.open), ElementsAre(1));
    EXPECT_EQ(role().gold, gold + 10000);
}

// A server may tell of the count only after the opening's reply: the window follows the push, so the cost under Open 1
// shows before the opening that takes cards.
TEST_F(Lotteries, TheBagCountFollowsAPushThatComesAfterTheOpeningsReply) {
    server.feature<server::LuckyBagGame>().giveBags(role().id, 2);
    // Replaces the server's own handling with a bare reply that neither takes a bag nor reports a
    // count, so that the count can change through the push below and nothing else.
    server.game().on(M_LuckyBag.open, [](server::Role&, int) { return msg::lucky_bag::Drawn{.data = {18}}; });
    viewManager->showView(LUCKY_BAG);
    player.wait(0.5);
    for (const int left : {1, 0}) {
        SCOPED_TRACE(left);
        player.tap("btnOpen1").waitFor(AWARD_VIEW);
        viewManager->close(AWARD_VIEW);
        push(M_LuckyBag.handleBagNumUpdate, left);
        EXPECT_EQ(Player::find<Text>("txtBagNum").text(), std::to_string(left));
        // With one bag left the next opening is still free of cards; at zero the cost appears.
        EXPECT_EQ(Player::seesWidget("pnlCost1"), left == 0);
    }
}

// The window lists other amounts in each language: 50 to 200 gift cards, 30 and 50 phone credit and 10,000 to 100,000
// gold in English; 100 to 500, 50 and 100, and 20,000 to 250,000 in Chinese. The gun comes from the bags too.
TEST_F(Lotteries, BagsGiveOnlyWhatTheirListNamesInTheServersLanguage) {
    // Enough cards that no opening is refused for want of them.
    role().treasure = 1000000;
    std::vector<std::string> won;
    modelOf<LuckyBagCtrl>().addEventListener(LuckyBagModel::EVENT_LUCKY_BAG_RECORDS, [&](const auto& added) {
        for (const auto& record : added.records) won.push_back(record.goodsName);
    });
    // Gold is named in ten thousands: "160,000 Gold" is 16.
    const auto amounts = [&won](std::string_view unit, int per = 1) {
        // stoi stops at the first character that is no digit: "100 Gift Card" gives 100. "10,000
        // Gold" ends with "0,000 Gold" and gives 10, which divided by 10 is 1.
        std::set<int> found;
        for (const std::string& name : won) {
            if (name.ends_with(unit)) found.insert(std::stoi(name) / per);
        }
        return found;
    };
    const struct {
        const char* language;
        std::set<int> cards, credits;
        int leastGold, mostGold;
    } lists[] = {{"English", {50, 100, 200}, {30, 50}, 1, 10}, {"cn", {100, 300, 500}, {50, 100}, 2, 25}};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.language);
        // The switch is made on the server while the game runs on, so the names keep the endings
        // that are searched for here.
        server.setLanguage(list.language);
        won.clear();
        for (int opening = 0; opening < 40; ++opening) {
            const std::size_t before = won.size();
            // Every fourth opening is a single one: 10 singles and 30 tens come to 310 bags for
            // each language.
            controller<LuckyBagCtrl>()->open(opening % 4 == 0 ? 1 : 10);
            player.waitFor([&] { return won.size() > before; });
        }
        // Checked one way: whatever was won must be on the list, but a listed amount may fail to
        // turn up in a random run.
        for (const int card : amounts(" Gift Card")) EXPECT_TRUE(list.cards.contains(card)) << card;
        for (const int credit : amounts(" Phone Credit")) EXPECT_TRUE(list.credits.contains(credit)) << credit;
        const std::set<int> gold = amounts("0,000 Gold", 10);
        // Guards the two lines below, which read the smallest and largest element of the sorted
        // set and need at least one.
        ASSERT_FALSE(gold.empty());
        EXPECT_GE(*gold.begin(), list.leastGold);
        EXPECT_LE(*gold.rbegin(), list.mostGold);
    }
}

TEST_F(Lotteries, TheTicketTakesBetsUntilTheDrawAndReopensWithTheNextRound) {
    LuckyTicketModel& ticket = modelOf<LuckyTicketCtrl>();
    std::vector<bool> news;
    ticket.addEventListener(LuckyTicketModel::EVENT_GUESS_SUC,
                            [&](const auto& guessed) { news.push_back(guessed.isNew); });
    // Without a round record pushes change nothing, and a bet is reported but never new.
    push(M_Pot.handleCodeOpen, {"12345", 60});
    // With no round to look the code up in, the bet still reaches the listener, as the first false
    // in the list checked below.
    ticket.betSuc({"00001", 1});
    EXPECT_FALSE(ticket.getInfo());

    viewManager->showView(LUCKY_TICKET);
    player.tap("btnGuess").waitFor(LUCKY_GUESS);
    // Each row breaks one rule: four digits where five are needed, a letter among the digits, and
    // a proper code with more bets than 500 cards can pay.
    const struct {
        const char* code;
        int adds;
        const char* refusal;
    } refused[] = {{"0012", 0, "LUCKY_TICKET_CODE_COUNT_ERROR"},
                   {"0a123", 0, "LUCKY_TICKET_CODE_FORMAT_ERROR"},
                   {"00123", 100, "LUCKY_TICKET_NOT_ENOUGH"}};
    for (const auto& [code, adds, refusal] : refused) {
        Player::find<TextField>("editCode").setText(code);
        for (int i = 0; i < adds; ++i) player.tap("btnAdd");
        player.tap("btnGuess").waitForText(_LANG(refusal));
        // Takes the added bets back, so that the next try starts from the same number.
        for (int i = 0; i < adds; ++i) player.tap("btnReduce");
    }
    Player::find<TextField>("editCode").setText("00123");
    player.tap("btnAdd").tap("btnGuess").waitForClosed(LUCKY_GUESS);
    player.tap("btnGuess").waitFor(LUCKY_GUESS);
    Player::find<TextField>("editCode").setText("00123");
    player.tap("btnAdd").tap("btnGuess").waitForClosed(LUCKY_GUESS);
    // The first false comes from the bet without a round. The first bet on 00123 is new, and the
    // second on the same code adds to it and is not.
    EXPECT_THAT(news, ElementsAre(false, true, false));
    // The refused tries cost nothing; the two accepted bets together took 20 of the 500 cards.
    EXPECT_EQ(role().treasure, 480);

    // The number 123 is shown and kept as "00123": the leading zeros belong to the code, so the
    // first digit reads "0".
    server.feature<server::Draws>().fixNext("lucky_ticket", {123});
    skipTime(600);
    player.waitFor([] { return Player::seesWidget("txtNum5"); });
    EXPECT_EQ(Player::find<Text>("txtNum1").text(), "0");
    // Betting stays closed between the draw and the next round, which opens after the further 120
    // seconds skipped below.
    EXPECT_FALSE(Player::find<Widget>("btnGuess").isTouchEnabled());
    EXPECT_EQ(ticket.getInfo()->list.front().code, "00123");
    skipTime(120);
    player.waitFor([] { return Player::find<Widget>("btnGuess").isTouchEnabled(); });
    EXPECT_EQ(ticket.getInfo()->curRound, 2);
}

}  // namespace
}  // namespace reef::test
