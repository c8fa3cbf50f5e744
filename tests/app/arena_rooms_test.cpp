/*
 * Plays through the arena's room list, its create and password dialogs and, at the end, the VIP
 * room list, comparing what the screen shows with the requests that reached the test server. Tests
 * prepare lobbies, seats or replies on the server first and then call openList, because the list
 * is filled from what the server holds when the view opens. From there a simulated player taps and
 * types, and waits separate one reply from the next step. Cards are counted on the server's role
 * record, so a charge or refusal is checked where it takes effect.
 */
#include "app/controllers/role_ctrl.h"
#include "app/error_code.h"
#include "engine/base/format.h"
#include "engine/ui/check_box.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "support/arena_match.h"
#include "support/game_test.h"

namespace reef::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class ArenaRooms : public GameTest {
protected:
    // The cards are put on the server's role before the battle is entered, and the phone is bound
    // before the view opens, so the list starts from both. The wait accepts a room card or the
    // empty text, so it also ends when there are no rooms.
    void openList(std::int64_t cards, bool boundPhone) {
        role().treasure = cards;
        battle.enter();
        // A player who has seen the guides, which a new binding with cards in hand would start.
        modelOf<RoleCtrl>().getSetting().set("doGuide", true);
        if (boundPhone) modelOf<RoleCtrl>().setBindPhone(13800138000);
        viewManager->showView(ARENA_VIEW);
        player.waitFor([] { return Player::seesWidget("imgItemBg") || Player::seesWidget("txtEmpty"); });
    }

    server::ArenaService& arena() { return server.feature<server::ArenaService>(); }

    Battle battle{*this};
};

TEST_F(ArenaRooms, ACreatedRoomFillsCountsDownAndIsEnteredOnce) {
    openList(20, true);
    // Both the list and the dialog have a btnCreate. The last tap names its view because the two
    // are open together by then.
    player.tap("btnCreate").tap("btnLevel2").tap("ARENA_CREATE_VIEW/btnCreate");
    player.waitForText(_LANG("ARENA_JOIN_SUC")).waitForClosed(ARENA_CREATE_VIEW);
    EXPECT_TRUE(player.seesWidget("pnlMyPos"));
    EXPECT_TRUE(player.sees(_LANG("ARENA_CONFIG_NAME_2") + " 001 (1/4)"));
    EXPECT_EQ(server.game().received(M_CatchFish.createArena).at(0).level, 2);
    // Creating the room costs 10 of the 20 cards.
    EXPECT_EQ(role().treasure, 10);

    player.waitFor([] { return Player::sees("Match starts in 3 s"); }, 8);
    player.waitFor(ARENA_FISH_UI, 8);
    // The countdown and the change to the battle screen must lead to a single request to enter.
    EXPECT_THAT(server.game().received(M_CatchFish.enterArena), SizeIs(1));
}

TEST_F(ArenaRooms, ARoomOfNoKnownKindHasNoCardAndASeatBeyondTheFourthIsSkipped) {
    // Kind 9 has no configured name. The player is seated in this room, which makes it their own
    // when the list arrives.
    server::ArenaService::Lobby& odd = arena().openLobby(9, 9, "", 0);
    odd.seats.push_back({.roleId = role().id, .pos = 1, .nickname = role().nickname});
    arena().openLobby(2, 1, "", 1).seats.push_back({.pos = 7, .nickname = "Stray"});
    openList(20, true);
    // Waits until the model holds both rooms. Otherwise the missing card could just be one that
    // has not arrived yet.
    player.waitFor([] { return modelOf<ArenaCtrl>().getArenaList().size() == 2; });

    std::vector<std::string> shown;
    // Collects the title of each visible card followed by the numbers of its visible avatars. The
    // expected result is the second room with place 1 alone: the player at seat 7 adds no avatar
    // and disturbs no other.
    for (const Ref<Node>& card : Player::find<ScrollView>("listRoom").content().children()) {
        if (card->name() != "pnlItemRoom" || !card->isVisible()) continue;
        shown.push_back(card->child<Text>("txtName").text());
        for (int seat = 1; seat <= SEAT_COUNT; ++seat) {
            if (card->child("pnlAvatar" + std::to_string(seat)).isVisible()) shown.push_back(std::to_string(seat));
        }
    }
    EXPECT_THAT(shown, testing::ElementsAre(_LANG("ARENA_CONFIG_NAME_1") + " 002", "1"));
    // The own room, in which the player waited before the list opened, is named by its number alone; its start
    // changes no card.
    EXPECT_TRUE(player.sees("001 (1/4)"));
    // The start is announced for a room without a card, so the handler has to cope with finding
    // none.
    battle.push(M_CatchFish.handleArenaBegin, odd.roomId);
    EXPECT_FALSE(player.seesWidget("pnlBegan"));
}

TEST_F(ArenaRooms, GatesComeInTheirOrderAndSendNothing) {
    arena().openLobby(2, 1, "", 1);
    arena().openLobby(2, 3, "pearl", 1);
    // Nine cards are one short of the price of a room, and no phone is bound. Joining reports the
    // missing phone, while creating reports the missing cards, although the phone is missing there
    // too.
    openList(9, false);
    player.tap(_LANG("ARENA_CONFIG_NAME_1") + " 001").waitForText(_LANG("ARENA_JOIN_BIND_PHONE")).tap(_LANG("CANCEL"));
    player.tap("ARENA_VIEW/btnCreate").tap("ARENA_CREATE_VIEW/btnCreate");
    player.waitForText(formatText(_LANG("ARENA_CREATE_LIMIT"), 10));
    player.tap("pnlGold");
    // Tapping the gold panel leaves the treasure type selected.
    EXPECT_TRUE(Player::find<CheckBox>("chkTypeTreasure").isSelected());
    // A tap near the corner, outside the dialog, closes it. The list beneath must be free again
    // before the next tap.
    player.tapAt({40, 40}).waitForClosed(ARENA_CREATE_VIEW);

    // A locked room asks for its password first, whatever the cards and the phone.
    player.tap(_LANG("ARENA_CONFIG_NAME_3") + " 002").waitFor(ARENA_PWD_VIEW);
    // Checked at the end, so it covers the gates passed above: none of them let a request through.
    EXPECT_THAT(server.game().received(M_CatchFish.joinArena), IsEmpty());
    EXPECT_THAT(server.game().received(M_CatchFish.createArena), IsEmpty());
}

TEST_F(ArenaRooms, APasswordIsSentTrimmedAndOnlyTheServerJudgesIt) {
    arena().openLobby(2, 1, "pearl", 1);
    openList(20, true);
    // The spaces around the word are removed before sending. The wrong word itself still goes out,
    // since the error text awaited next comes from the server's refusal.
    player.tap("imgItemBg").type("boxPwd", "  coral ").tap("btnEnter");
    player.waitForText(errmsg(CatchFishError::passwordWrong));
    EXPECT_EQ(server.game().received(M_CatchFish.joinArena).at(0).password, "coral");
    // The dialog stays open after a refusal, so the second attempt needs no new tap on the room.
    EXPECT_TRUE(viewManager->isOpen(ARENA_PWD_VIEW));

    player.type("boxPwd", "pearl").tap("btnEnter").waitForClosed(ARENA_PWD_VIEW);
    // Tapping a room already joined gives a notice instead of asking for the password again.
    player.tap("imgItemBg").waitForText(_LANG("ARENA_ALREADT_ENTER"));
    player.tap("btnExit").waitForText(_LANG("ARENA_CANCEL_JOIN_SUC"));
    EXPECT_FALSE(player.seesWidget("pnlMyPos"));
    // Joining and then leaving must leave the cards as they were.
    EXPECT_EQ(role().treasure, 20);
}

// Players at seats 4 and 2 stand in the fourth and second places of the card, not closed up in the first two.
TEST_F(ArenaRooms, EachSeatedPlayerStandsInThePlaceOfTheirSeatOnBothLists) {
    server::ArenaService::Lobby& lobby = arena().openLobby(2, 1, "", 0);
    lobby.seats = {{.pos = 4, .nickname = "Four"}, {.pos = 2, .nickname = "Two"}};
    // The VIP list gets the same two seats, also with 4 before 2, so that order of arrival cannot
    // pass for order of seats there either.
    server.game().replaceReply(M_CatchFish.getVipRoomList, {{{.roomId = 7, .players = {{4, 1}, {2, 1}}}}});
    openList(20, true);
    player.waitFor([] { return Player::seesWidget("imgItemBg"); });
    const auto placesOnCard = [] {
        Node& card = *Player::find<Node>("imgItemBg").parent();
        // Positions are read for hidden avatars too, so the order of all four places can be
        // checked although two are empty.
        const auto xOf = [&card](int seat) { return card.child("pnlAvatar" + std::to_string(seat)).worldBounds().x; };
        std::vector<float> places{xOf(1), xOf(2), xOf(3), xOf(4)};
        std::vector<int> shown;
        for (int seat = 1; seat <= SEAT_COUNT; ++seat) {
            if (card.child("pnlAvatar" + std::to_string(seat)).isVisible()) shown.push_back(seat);
        }
        EXPECT_THAT(shown, testing::ElementsAre(2, 4));
        // Sorting accepts equal values, so the two strict comparisons below add that places 1 and
        // 2, and places 3 and 4, do not lie on top of each other. Places 2 and 3 may share an x.
        EXPECT_TRUE(std::ranges::is_sorted(places)) << testing::PrintToString(places);
        EXPECT_LT(places[0], places[1]);
        EXPECT_LT(places[2], places[3]);
    };
    placesOnCard();
    // Both views name their cards imgItemBg. The first must be closed, or the wait and the lookup
    // would find its card again.
    viewManager->close(ARENA_VIEW);
    viewManager->showView(VIP_ROOM_VIEW);
    player.waitFor([] { return Player::seesWidget("imgItemBg"); });
    placesOnCard();
}

}  // namespace
}  // namespace reef::test
