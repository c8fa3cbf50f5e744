/*
 * Plays the private room screens from the lobby button on, against a test server whose replies and
 * records the tests can read and change. Each test acts through the player, waits until the client
 * has caught up, and then checks the client's model, the server's rooms or the requests that were
 * sent. Waiting comes first because replies arrive over time. Together the tests cover creating,
 * entering, refusing and listing rooms, and the log of steps sent for each opening.
 */
#include "app/controllers/catch_fish_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/error_code.h"
#include "app/global.h"
#include "app/models/buried/buried_const.h"
#include "engine/base/format.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "server/room_service.h"
#include "support/game_test.h"

namespace reef::test {
namespace {

using server::RoomTerms;
using testing::ElementsAre;

// Enters the lobby with a role that can pay for several rooms at 10,000 and whose gun level of
// 1000 is above the 500 that the tests ask for.
class VipRooms : public GameTest {
protected:
    VipRooms() {
        role().gold = 50000;
        role().gunLevel = 1000;
        startInLobby();
        // The post-login chain, with its daily wheel, would cover the room.
        modelOf<RoleCtrl>().setState({.disk = true, .activity = true, .back = true});
    }

    // The server's view of who sits where; roomOf() gives null for a role in no room. room() below
    // is the client's own model, which may lag behind, so tests wait on it before they compare.
    server::RoomService& rooms() { return server.feature<server::RoomService>(); }
    static CatchFishModel& room() { return modelOf<CatchFishCtrl>(); }
};

TEST_F(VipRooms, ACreatedRoomIsPaidForTrimmedAndLeftBackToTheList) {
    player.tap("Button_vip").waitFor(VIP_ROOM_VIEW).tap("btnCreate");
    // The price is written as every English amount of the game.
    EXPECT_EQ(player.textOf("txtCreateCost"), "10,000");
    player.type("boxPwd", " abc ").tap("pnlMinLevel");
    // The path is needed because the room list has a btnCreate of its own.
    player.tap("500").tap("pnlCreateRoom/btnCreate");
    // Both waits matter: the view's closing alone doesn't tell that the client is in the room, and
    // the room id read further down exists only once it is.
    player.waitForClosed(VIP_ROOM_VIEW).waitFor([] { return room().isVipRoom(); });

    const auto sentRooms = server.game().received(M_CatchFish.createVipRoom);
    ASSERT_EQ(sentRooms.size(), 1U);
    EXPECT_EQ(sentRooms[0].password, "abc");
    EXPECT_EQ(sentRooms[0].minGunLevel, 500);
    // 50,000 less the price of 10,000 leaves 40,000, charged once.
    EXPECT_EQ(role().gold, 50000 - Global::CREATE_VIP_ROOM_COST);
    player.waitForText(formatText(_LANG("VIP_ROOM_ID"), *room().getVipRoomId()));
    // A private room keeps its seats for the players who know of it: no robot takes one.
    player.wait(2);
    EXPECT_EQ(rooms().roomOf(role().id)->sitters().size(), 1U);

    player.tap("btnLeave").tap(_LANG("CONFIRM")).waitFor(VIP_ROOM_VIEW);
    // The room list is back on screen, and the server too must have let the role go.
    EXPECT_EQ(rooms().roomOf(role().id), nullptr);
}

TEST_F(VipRooms, TheOpenRateListShowsEveryChoiceWholeMarksTheChosenOneAndLeavesCreateInSight) {
    setLanguage("cn");
    player.tap("Button_vip").waitFor(VIP_ROOM_VIEW).tap("btnCreate");
    // Allows half a unit on each side for rounding. y is the lower edge and top() the upper one.
    const auto holds = [](const Rect& outer, const Rect& inner) {
        return inner.x >= outer.x - .5f && inner.right() <= outer.right() + .5f && inner.y >= outer.y - .5f &&
               inner.top() <= outer.top() + .5f;
    };
    const Rect screen = Player::find("pnlBg").worldBounds();
    const Rect create = Player::find("pnlCreateRoom/btnCreate").worldBounds();
    const Rect cost = Player::find("pnlCost").worldBounds();
    // The rounds depend on each other. In the first, no limit is chosen yet, so that row is
    // marked; it ends by picking 2000, which is the row the second round expects to find marked.
    for (const std::string& rate : {_LANG("VIP_ROOM_MIN_LEVEL_NO_LIMIT"), std::string("2000")}) {
        SCOPED_TRACE(rate);
        player.tap("pnlMinLevel");
        const Rect field = Player::find("pnlMinLevel").worldBounds();
        const Rect list = Player::find("pnlMinLevelList").worldBounds();
        EXPECT_FLOAT_EQ(list.x, field.x);
        EXPECT_FLOAT_EQ(list.width, field.width);
        EXPECT_TRUE(holds(screen, list));
        EXPECT_FALSE(list.intersects(create) || list.intersects(cost));
        const auto& shown = Player::find<ListView>("listMinLevel");
        // One row more than the level limits, for the choice without a limit.
        ASSERT_EQ(shown.items().size(), 1 + Global::VIP_ROOM_LEVEL_LIMIT.size());
        for (const Ref<Node>& entry : shown.items()) {
            const auto& text = dynamic_cast<const Text&>(*entry);
            EXPECT_TRUE(holds(shown.worldBounds(), text.worldBounds())) << text.text();
            // Each choice starts where the field's own text does.
            EXPECT_NEAR(text.worldBounds().x, Player::find("txtMinLevel").worldBounds().x, 1) << text.text();
            // Compares two conditions, so it fails both when the chosen row lacks the colour and
            // when another row has it.
            EXPECT_EQ(text.style().color == Color::rgb(0xffe27a), text.text() == rate) << text.text();
        }
        // A touch along a row, well right of its number, takes that row.
        player.tapAt({list.right() - 24, Player::find("listMinLevel/2000").worldBounds().center().y});
        EXPECT_EQ(Player::textOf("txtMinLevel"), "2000");
        EXPECT_FALSE(Player::seesWidget("pnlMinLevelList"));
    }
    // The first choice stands over the window's rim, and takes a touch there all the same.
    player.tap("pnlMinLevel").tap("listMinLevel/" + _LANG("VIP_ROOM_MIN_LEVEL_NO_LIMIT"));
    EXPECT_EQ(Player::textOf("txtMinLevel"), _LANG("VIP_ROOM_MIN_LEVEL_NO_LIMIT"));
    EXPECT_FALSE(Player::seesWidget("pnlMinLevelList"));
    EXPECT_TRUE(Player::seesWidget("pnlCreateRoom"));
}

TEST_F(VipRooms, ALockedRoomLetsInOnlyWithItsPassword) {
    // Opened on the server before the player asks for the list, so that the first reply already
    // contains it.
    server::Room& locked = rooms().open({.kind = RoomTerms::Kind::vip, .password = "reef", .minGunLevel = 500});
    locked.enter(server.roles().create({.nickname = "Host", .gunLevel = 500}));
    player.tap("Button_vip").waitFor(VIP_ROOM_VIEW);
    EXPECT_TRUE(player.sees(formatText(_LANG("VIP_ROOM_MIN_LEVEL"), 500)));

    // A wrong password leaves the panel and the typed text in place for another try, and that text
    // must not turn up in the log.
    player.tap("imgItemBg").type("boxPwd", "coral").tap("btnEnter").waitForText(errmsg(CatchFishError::passwordWrong));
    EXPECT_TRUE(player.seesWidget("pnlRoomPassword"));
    EXPECT_EQ(Player::find<EditBox>("boxPwd").getText(), "coral");
    EXPECT_THAT(log(), testing::Each(testing::Not(testing::HasSubstr("coral"))));

    // Typing replaces what the box held: "coral" was still in it, and only "reef" alone opens the
    // room.
    player.type("boxPwd", "reef").tap("btnEnter").waitForClosed(VIP_ROOM_VIEW);
    player.waitFor([&] { return rooms().roomOf(role().id) == &locked; });
    // One request for the whole test: the refused password did not fetch the list again.
    EXPECT_THAT(server.game().received(M_CatchFish.getVipRoomList), testing::SizeIs(1));
}

TEST_F(VipRooms, FromInsideAVipRoomTheOwnRoomIsRefusedAndAnotherAskedFirst) {
    player.tap("Button_vip").waitFor(VIP_ROOM_VIEW).tap("btnCreate").tap("pnlCreateRoom/btnCreate");
    player.waitFor([] { return room().isVipRoom(); });
    viewManager->showView(VIP_ROOM_VIEW);
    // The only room listed is the player's own. The refusal is decided on the client, so no enter
    // request reaches the server.
    player.tap("imgItemBg").waitForText(_LANG("VIP_ROOM_ALREADT_ENTER"));
    EXPECT_THAT(server.game().received(M_CatchFish.enterVipRoom), testing::IsEmpty());

    // From inside a room, creating another needs a confirmation first. After the cancel the panel
    // stays shut, and the one creation on record is the first.
    player.tap("VIP_ROOM_VIEW/btnCreate").waitForText(_LANG("VIP_ROOM_ALERT")).tap(_LANG("CANCEL"));
    EXPECT_FALSE(player.seesWidget("pnlCreateRoom"));
    EXPECT_THAT(server.game().received(M_CatchFish.createVipRoom), testing::SizeIs(1));
}

TEST_F(VipRooms, AListThatCouldNotBeHadIsNotTakenForAnEmptyOne) {
    // Three replies are tried in turn: refused, normal and withheld. Only the normal one, with no
    // rooms in it, may show the empty notice.
    server.game().replyTo(M_CatchFish.getVipRoomList).refuse(SystemError::timeout);
    player.tap("Button_vip").waitForText(_LANG("VIP_ROOM_LIST_FAILED"));
    EXPECT_FALSE(player.sees(_LANG("VIP_ROOM_EMPTY")));

    // An empty list that does come says so.
    server.game().replyTo(M_CatchFish.getVipRoomList).restore();
    player.tap("btnBack").waitForClosed(VIP_ROOM_VIEW).tap("Button_vip").waitForText(_LANG("VIP_ROOM_EMPTY"));
    player.tap("btnBack").waitForClosed(VIP_ROOM_VIEW);

    // Nor does a list still on its way.
    server.game().replyTo(M_CatchFish.getVipRoomList).withhold();
    player.tap("Button_vip").waitFor(VIP_ROOM_VIEW).wait(1);
    EXPECT_FALSE(player.sees(_LANG("VIP_ROOM_EMPTY")));
}

TEST_F(VipRooms, EachOpeningLogsItsOwnStepsWhenTheListCloses) {
    using Step = BuriedConst::vip;
    // Waits until n logs have arrived in all and reads the last one, so it has to be called once
    // per opening and in order. The "data" field is JSON held as text, a list of val and num
    // pairs; it becomes a map from step to count, in which the order of steps no longer matters.
    const auto nthLog = [&](std::size_t n) {
        player.waitFor([&] { return server.web().received("accountStepLog").size() >= n; });
        const auto sent = server.web().received("accountStepLog").back();
        EXPECT_EQ(sent.number("type"), BuriedConst::buriedConf(BuriedConst::idList::VIP));
        std::map<int, int> counts;
        const Json steps = Json::parse(sent.text("data")).value();
        for (const Json& step : steps) counts[step["val"].asInt()] = step["num"].asInt();
        return counts;
    };

    // A refused creation still counts as confirmed.
    role().gold = Global::CREATE_VIP_ROOM_COST - 1;
    player.tap("Button_vip").waitFor(VIP_ROOM_VIEW).tap("btnCreate").tap("pnlCreateRoom/btnCreate");
    player.waitForText(errmsg(GameError::goldNotEnough)).tapAt({5, 5}).tap("btnBack").waitForClosed(VIP_ROOM_VIEW);
    const std::map<int, int> refused{
        {Step::CLICK_ICON, 1}, {Step::CREATE_ROOM, 1}, {Step::CREATE_ROOM_CONFIRM, 1}, {Step::CLOSE, 1}};
    EXPECT_EQ(nthLog(1), refused);

    role().gold = 50000;
    player.tap("Button_vip").waitFor(VIP_ROOM_VIEW).tap("btnCreate").tap("pnlCreateRoom/btnCreate");
    player.waitForClosed(VIP_ROOM_VIEW);
    // CLOSE is absent because the view went away through the creation, not through btnBack.
    // CLICK_ICON is 1 again, not 2, as each opening counts from zero.
    const std::map<int, int> created{{Step::CLICK_ICON, 1}, {Step::CREATE_ROOM, 1}, {Step::CREATE_ROOM_CONFIRM, 1}};
    EXPECT_EQ(nthLog(2), created);
}

}  // namespace
}  // namespace reef::test
