/*
 * Checks how the arena's ranking, prize and record views turn server replies into text. Each test
 * scripts a reply first, then opens the view that asks for it, waits briefly and reads the widgets
 * back. The expected strings therefore depend on the scripted rows alone, apart from the player's
 * own nickname.
 */
#include "app/controllers/arena_ctrl.h"
#include "app/protocol/catch_fish.h"
#include "app/protocol/rank.h"
#include "support/scripted_test.h"

namespace reef::test {
namespace {

using msg::rank::Place;
using testing::ElementsAre;

class ArenaRanks : public ScriptedTest {
protected:
    ArenaRanks() { startInLobby(); }

    // The reply has to be in place before the view opens, since opening it sends the request; the
    // wait lets the rows be filled in.
    void showRanking(const msg::rank::Ranking& ranking) {
        server.game().replaceReply(M_Rank.getArenaDayInfo, ranking).once();
        viewManager->showView(ARENA_RANK_VIEW);
        player.wait(0.3);
    }
    static std::vector<std::string> ownRow() {
        return {Player::textOf("pnlMyRankItem/txtRank"), Player::textOf("pnlMyRankItem/txtName"),
                Player::textOf("pnlMyRankItem/txtScore"), Player::textOf("pnlMyRankItem/txtAward")};
    }
};

TEST_F(ArenaRanks, NamesAreShortenedByCharactersAndTheTopThreeStandApart) {
    showRanking({.list = {{1, "Coral", 900, "A"},
                          {2, "Barrac", 800, "B"},
                          {3, "海底捞月的", 700, "C"},
                          {4, "海底捞月的小王子", 600, "D"}},
                 .lastPos = 0});
    // Five characters stay and each further one becomes an asterisk: eight characters give five
    // and "***", six give "Barra*". Counting bytes would cut the Chinese names too early. The list
    // holds just the fourth place.
    EXPECT_THAT(player.textsIn("listRank"), ElementsAre("4", "海底捞月的***", "600", "D"));
    for (const char* name : {"Coral", "Barra*", "海底捞月的"}) EXPECT_TRUE(player.sees(name)) << name;
    EXPECT_TRUE(player.seesWidget("txtLastRank"));
    EXPECT_FALSE(player.seesWidget("pnlMyRankItem"));
}

TEST_F(ArenaRanks, TheOwnRowShowsTheOwnPlaceEvenWhenTheListMissesIt) {
    // A place beyond the top three among the first entries still shows the pictures of its place in the list.
    showRanking({.list = {{12, "Finnegan the Bold", 40, "JD ¥50"}}, .lastPos = 12});
    EXPECT_THAT(ownRow(), ElementsAre("12", "Finnegan the Bold", "40", "JD ¥50"));
    EXPECT_FALSE(player.seesWidget("pnlMyRankItem/imgRank"));

    server.game().replaceReply(M_Rank.getArenaWeekInfo, {.list = {{1, "Coral", 900, "A"}}, .lastPos = 30}).once();
    player.tap("tabItem2").tap("tabItem2");
    // The second tap on the tab already chosen sends no further request.
    EXPECT_THAT(server.game().received(M_Rank.getArenaWeekInfo), testing::SizeIs(1));
    // With place 30 absent from the list, the place comes from lastPos and the name from the role,
    // while score and award stay blank.
    EXPECT_THAT(ownRow(), ElementsAre("30", role().nickname, "", ""));
}

TEST_F(ArenaRanks, PrizeDatesAndRecordsShowWhatTheyCanAndNoMore) {
    server.game().replaceReply(M_Rank.getAwardInfo, {{{"2025-10-07", 1, 3, "Gold bar", 1}, {"soon", 2, 4, "JD", 2}}});
    viewManager->showView(ARENA_RANK_AWARD);
    player.wait(0.3);
    // A date that can't be parsed, such as "soon", is shown as it came.
    EXPECT_THAT(player.textsIn("listAward"), ElementsAre("07 Oct 2025", "Day, place 3", "Gold bar", "On its way",
                                                         "soon", "Week, place 4", "JD", "Delivered"));

    server.game().replaceReply(M_CatchFish.getArenaResults,
                               {{{2, 1, 2, Game::START_TIME, 0, 2}, {1, 1, 1, Game::START_TIME, 500, 77}}});
    viewManager->showView(ARENA_RECORD_VIEW);
    player.wait(0.3);
    // The second record names no kind of room and no goods: no name and no icon.
    const std::vector<std::string> cells = player.textsIn("listRank");
    // Four cells for the first record and three for the second, which lacks the name.
    ASSERT_EQ(cells.size(), 7U);
    EXPECT_EQ(cells[1], _LANG("ARENA_CONFIG_NAME_1"));
    // An amount of 0 reads as a dash, whereas 500 is printed.
    EXPECT_EQ(cells[3], "-");
    EXPECT_EQ(cells[5], "1");
    EXPECT_EQ(cells[6], "500");
    EXPECT_FALSE(player.seesWidget("imgIcon"));
}

}  // namespace
}  // namespace reef::test
