/*
 * Checks what the battle screen shows for its seats: players, gold, cards, gun levels, barrel
 * angles, bubbles, pop-ups and banners, and what is drawn over what. The tests feed the client
 * with server pushes, taps or model events and then read the widgets or the battle model. The view
 * turns the server's seats so that the own one lies at the bottom, which is why a pushed pos and
 * the number of a panel can differ.
 */
#include <numbers>

#include "app/models/chat/chat_model.h"
#include "app/protocol/lobby.h"
#include "app/protocol/role.h"
#include "app/utils/table.h"
#include "hud_test.h"
#include "support/opening.h"

namespace reef::test {
namespace {

using testing::ElementsAre;
using Hud = HudTest;

constexpr int STRANGER = 7777;

double radians(double degrees) {
    return degrees / 180 * std::numbers::pi;
}

int shownFlashes(SeatPanel& seat) {
    return static_cast<int>(std::ranges::count_if(seat.gunEffect_layout().children(), &Node::isVisible));
}

TEST_F(Hud, SeatsShowWhoComesAndGoesTurnedSoThatTheOwnOneIsAtTheBottom) {
    // Server seat 2 is shown at position 4. The same half turn takes seat 3 to position 1 and seat
    // 1 to position 3, so position 2 is the one left waiting.
    battle.rules().seat = 2;
    role().treasure = 12;
    enterWith(1, 100);
    battle.push(M_CatchFish.handlePlayerEnter,
                {.roleId = STRANGER, .pos = 3, .nickname = "Marina", .gold = 640, .gunType = 1, .gunLevel = 20});
    battle.seatGuest(1);

    EXPECT_EQ(hud().getSelfPos(), 4);
    // The own panel lists gold and cards, the panel of another player gold and nickname.
    EXPECT_THAT(infoAt(4), ElementsAre("100,000", "12"));
    EXPECT_THAT(infoAt(1), ElementsAre("640", "Marina"));
    EXPECT_THAT(infoAt(3), ElementsAre("100,000", "Finn"));
    EXPECT_EQ(multiplierAt(1), "20");
    EXPECT_TRUE(player.seesWidget("playerLayout2/wait_layout"));
    EXPECT_TRUE(player.canTap("playerLayout4/btnAdd"));
    EXPECT_FALSE(hud().child("playerLayout3").child("btnAdd").isVisible());
    EXPECT_THAT(hud().toWorld(hud().getPoints()[4]), IsNear(Vec2{320, 150}, 1));
    EXPECT_THAT(hud().toWorld(hud().getPoints()[2]), IsNear(Vec2{724, 426}, 1));

    battle.push(M_CatchFish.handlePlayerGoldUpdate, {STRANGER, 900});
    battle.push(M_CatchFish.handleUpdateGun, {STRANGER, 1, 33});
    battle.push(M_Role.handleTreasureUpdate, 13);
    // With 5 gold left at gun level 100, canFire() has to turn false.
    battle.push(M_Role.handleGoldUpdate, 5);
    EXPECT_THAT(infoAt(1), ElementsAre("900", "Marina"));
    EXPECT_EQ(multiplierAt(1), "20") << "a level that no gun has";
    EXPECT_THAT(infoAt(4), ElementsAre("5", "13"));
    EXPECT_FALSE(Battle::model().canFire());

    battle.push(M_CatchFish.handlePlayerLeave, STRANGER);
    EXPECT_FALSE(player.sees("Marina"));
    EXPECT_FALSE(hud().getPlayer(1).gun().isShown());
    // The emptied seat falls back to a gold text of 0, so the next player does not start with the
    // 900 of the last one.
    EXPECT_EQ(infoAt(1).front(), "0");
    EXPECT_TRUE(player.seesWidget("playerLayout1/wait_layout"));

    Battle::model().setCatchType(CatchType::ARENA);
    battle.push(M_Role.handleGoldUpdate, 70000);
    EXPECT_EQ(Battle::model().me().gold, 5) << "a match's gold is not the balance";
}

TEST(GunLadder, WrapsBetweenTheTopAndTheRoomsMinimum) {
    Game game;
    game.startEmpty();
    // From 5000 with a minimum of 100 the way up wraps to 100, and from 100 the way down wraps to
    // 5000. Level 50 lies under its minimum, so down leads to the top as well. 33 is no rung: as a
    // minimum it lets the wrap land on 10, and as a level it gets the neighbours of 10, which are
    // 20 and 5000.
    const struct {
        int level, minimum, above, below;
    } cases[] = {{150, 100, 200, 100}, {5000, 100, 100, 4000}, {100, 100, 150, 5000},
                 {50, 100, 100, 5000}, {5000, 33, 10, 4000},   {33, 10, 20, 5000}};
    for (const auto& [level, minimum, above, below] : cases) {
        const GunLadder ladder(1, level, minimum);
        EXPECT_EQ(ladder.above(), above) << level;
        EXPECT_EQ(ladder.below(), below) << level;
    }
    // Gun type 99 has no levels, and both directions must say so with a result that tests as
    // false.
    EXPECT_FALSE(GunLadder(99, 10, 10).above());
    EXPECT_FALSE(GunLadder(99, 10, 10).below());
}

TEST_F(Hud, TheLevelButtonsAskOnceAndTheSeatChangesOnlyOnThePush) {
    enterWith(1, 10);
    // The refusal takes a second, so the second tap falls while the first request is still open
    // and must send nothing. It applies once, which leaves the later taps to be granted.
    server.game().replyTo(M_CatchFish.updateGun).refuse(CatchFishError::noHaveGunType).delay(1).once();
    player.tap("btnAdd").tap("btnAdd").wait(1.5);
    EXPECT_EQ(sent(M_CatchFish.updateGun).size(), 1U);
    EXPECT_EQ(multiplierAt(3), "10");

    // 10 is the lowest rung, so down wraps to 5000. Two steps up then lead over 10 to 20.
    player.tap("btnReduce");
    EXPECT_EQ(multiplierAt(3), "5000");
    EXPECT_EQ(hud().getSelfPlayer().gun().image(), "gun_03.png");
    player.tap("btnAdd").tap("btnAdd");
    EXPECT_EQ(multiplierAt(3), "20");
    EXPECT_EQ(modelOf<RoleCtrl>().getGunLevel(), 20);
}

TEST_F(Hud, EveryBarrelPointsTheWayOfItsShot) {
    enterWith(1, 100);
    const int top = battle.seatGuest(1);
    // Takes the direction between two points of the barrel in world coordinates, so that a turned
    // parent counts too. atan2 answers within -180 to 180 degrees, which is why 315 is compared as
    // -45 and 180 by its absolute value.
    const auto pointing = [](int seat) {
        const Node& barrel = hud().getPlayer(seat).gun();
        const Vec2 along = barrel.toWorld({0, 100}) - barrel.toWorld({});
        return std::atan2(along.y, along.x);
    };
    // Dispatches the fire event itself, so that any seat can shoot at an exact angle, and gives
    // the gun three frames to turn.
    const auto shoot = [&](int roleId, double degrees) {
        Battle::model().dispatchEvent(CatchFishModel::EVENT_FIRE, {.fireAngle = radians(degrees), .roleId = roleId});
        player.waitFrames(3);
    };

    shoot(role().id, 45);
    EXPECT_NEAR(pointing(3), radians(45), 0.01);
    EXPECT_EQ(shownFlashes(hud().getSelfPlayer()), 2) << "this level has twin barrels";
    shoot(role().id, 180);
    EXPECT_NEAR(std::abs(pointing(3)), radians(180), 0.01) << "a shot during the recoil still turns the gun";
    shoot(top, 315);
    EXPECT_NEAR(pointing(1), radians(-45), 0.01);
    // 225 degrees less the half turn of the room is 45, and a barrel that stands upright at rest
    // leans 45 degrees to point there.
    EXPECT_FLOAT_EQ(gunRotation(3, radians(225)), 45) << "the own shot from a turned room";

    player.wait(0.5);
    EXPECT_EQ(shownFlashes(hud().getSelfPlayer()), 0);
    EXPECT_EQ(hud().getSelfPlayer().gun().scale(), (Vec2{1, 1}));
}

TEST_F(Hud, APushThatSeatsAnotherRoleOnTheOwnSeatIsRefused) {
    // The own role sits on server seat 3, the very pos that the push below gives to the stranger.
    battle.rules().seat = 3;
    role().treasure = 12;
    enterWith(1, 100);
    const int own = hud().getSelfPos();
    const std::string ownPanel = fmt::format("myself_info_layout_{}", own);
    // Counts the matching log lines instead of looking for one, so that the accepted push further
    // down can be shown to add none.
    const auto refusals = [this] {
        return std::ranges::count_if(log(), [](const auto& line) { return line.starts_with("battle: refused"); });
    };
    battle.push(M_CatchFish.handlePlayerEnter,
                {.roleId = STRANGER, .pos = 3, .nickname = "Marina", .gold = 640, .gunType = 1, .gunLevel = 20});

    EXPECT_THAT(infoAt(own), ElementsAre("100,000", "12"));
    EXPECT_TRUE(player.seesWidget(ownPanel));
    EXPECT_TRUE(player.canTap(fmt::format("playerLayout{}/btnAdd", own)));
    EXPECT_FALSE(player.sees("Marina"));
    EXPECT_EQ(Battle::model().getPlayerInfo(STRANGER), nullptr);
    EXPECT_EQ(refusals(), 1);

    // The refused role may still sit down elsewhere. Server seat 1 has to go through
    // getViewPosOfPlayer() before its panel can be read.
    battle.push(M_CatchFish.handlePlayerEnter, {.roleId = STRANGER, .pos = 1, .nickname = "Marina", .gold = 640});
    EXPECT_THAT(infoAt(Battle::model().getViewPosOfPlayer(1)), ElementsAre("640", "Marina")) << "a free seat";
    EXPECT_EQ(refusals(), 1);
}

// A seat is taken by whoever the server seats there last: the one it held before counts as gone, so that its late leave
// or gold cannot empty or overwrite the seat of the one who sits there now.
TEST_F(Hud, ARoleSeatedWhereAnotherSitsTakesTheSeatFromIt) {
    enterWith(1, 100);
    const int held = battle.seatGuest(1);
    const int seat = Battle::model().getViewPosOfPlayer(1);
    battle.push(M_CatchFish.handlePlayerEnter, {.roleId = STRANGER, .pos = 1, .nickname = "Marina", .gold = 640});
    EXPECT_THAT(infoAt(seat), ElementsAre("640", "Marina"));
    EXPECT_EQ(Battle::model().getPlayerInfo(held), nullptr);

    // 900 is a sum that the seat never showed before, so it would give away a gold update that
    // reached the wrong player.
    battle.push(M_CatchFish.handlePlayerGoldUpdate, {held, 900});
    battle.push(M_CatchFish.handlePlayerLeave, held);
    EXPECT_THAT(infoAt(seat), ElementsAre("640", "Marina"));
    EXPECT_TRUE(hud().getPlayer(seat).gun().isShown());
    EXPECT_FALSE(player.seesWidget(fmt::format("playerLayout{}/wait_layout", seat)));
}

TEST_F(Hud, ATouchOnAGunOpensItsPopUpAndOneOnTheSeaClosesIt) {
    enterWith(1, 10);
    const std::string sly = "<img src=x />";
    // The nickname looks like markup and has to appear letter for letter. Avatar 99 is shown as
    // avatar_1.
    battle.push(M_CatchFish.handlePlayerEnter,
                {.roleId = STRANGER, .pos = 2, .nickname = sly, .avatar = 99, .gunType = 1, .gunLevel = 10});

    // Both pop-ups stay open side by side: the name belongs to the other player's, the change_gun
    // button to the own one.
    player.tap(hud().getPlayer(2).gun()).tap(hud().getSelfPlayer().gun());
    EXPECT_EQ(player.textOf("nameTxt"), sly);
    EXPECT_EQ(player.find<ImageView>("avatarImg").image(), "avatars/avatar_1.png");
    expectOpening(*this, SHOP_VIEW, [&] { player.tap("change_gun"); });
    EXPECT_TRUE(player.canTap("change_gun"));
    // The touches on the guns must not have counted as shots.
    EXPECT_TRUE(sent(M_CatchFish.fire).empty());

    // The tap in the middle of the screen meets the sea and closes both pop-ups at once.
    fire();
    EXPECT_FALSE(player.seesWidget("nameTxt"));
    EXPECT_FALSE(player.seesWidget("change_gun"));

    player.tap(hud().getSelfPlayer().gun()).tap("btnChat").waitFor(CHAT_VIEW);
    EXPECT_FALSE(player.seesWidget("change_gun"));
}

TEST_F(Hud, OnlyAKnownMessageOfASeatedPlayerGetsABubble) {
    enterWith(1, 10);
    const int top = battle.seatGuest(1);
    // The first message has an unknown id but a seated sender, the second a known id but a sender
    // without a seat. Either fault alone must keep the bubble away.
    battle.push(M_Chat.handleSpeakToWorld, {.msgId = 999, .sender = top});
    battle.push(M_Chat.handleSpeakToWorld, {.msgId = 21, .sender = STRANGER});
    EXPECT_FALSE(player.seesWidget("chatBubble"));

    battle.push(M_Chat.handleSpeakToWorld, {.msgId = 21, .sender = top});
    EXPECT_THAT(player.textsIn("chatBubble"), ElementsAre(_CONFIG<ChatRow>().at(21).content));
    // Seat 1 lies at the top and y grows upwards, so the bubble has to hang more than 50 below the
    // seat's point.
    EXPECT_LT(player.find("chatBubble").bounds().y, hud().getPoints()[1].y - 50);
    player.wait(2.5);
    EXPECT_FALSE(player.seesWidget("chatBubble"));
}

/// The order in which a tree is drawn.
std::vector<const Node*> inDrawingOrder(const Node& root) {
    std::vector<const Node*> order;
    // A lambda has no name to call itself by, so it is handed to itself as the first argument.
    // Children with a negative z order come before their parent and the others after it. Siblings
    // keep the order of children(), so the result holds only while that list is sorted by z order.
    const auto visit = [&order](const auto& self, const Node& node) -> void {
        for (const auto& child : node.children()) {
            if (child->localZOrder() < 0) self(self, *child);
        }
        order.push_back(&node);
        for (const auto& child : node.children()) {
            if (child->localZOrder() >= 0) self(self, *child);
        }
    };
    visit(visit, root);
    return order;
}

TEST_F(Hud, AFishTideRunsBeneathTheAwardBannersWhereItUsedToBe) {
    enterWith(1, 10);
    const Vec2 centre = hud().toWorld({});
    Battle::model().dispatchEvent(CatchFishModel::EVENT_PLAY_AWARD, {1, 40000});
    battle.push(M_CatchFish.handleFishStrikes);
    const Node& tide = player.find("yuchaolailin");
    // A position is relative to the parent, so the parent converts it. The tide has to stand 50
    // above the origin of the screen.
    EXPECT_THAT(tide.parent()->toWorld(tide.position()) - centre, IsNear(Vec2{0, 50}, 0.1));
    // The list holds plain pointers and one moment's order, so it is taken after both effects are
    // up and used before any more frames run.
    const auto order = inDrawingOrder(hud());
    // The place in the drawing order: a smaller number lies beneath a larger one. A node outside
    // the tree would get the size of the list.
    const auto drawn = [&order](const Node& node) { return std::ranges::find(order, &node) - order.begin(); };
    for (int seat = 1; seat <= SEAT_COUNT; ++seat) {
        EXPECT_LT(drawn(tide), drawn(hud().getPlayer(seat).gun_layout().parent()->child("award_layout"))) << seat;
    }
}

TEST_F(Hud, AHalvedShotIsToldOverTheOwnAwardBanner) {
    enterWith(1, 10);
    Battle::model().dispatchEvent(CatchFishModel::EVENT_PLAY_AWARD, {hud().getSelfPos(), 40000});
    battle.push(M_CatchFish.handleJieNeng);
    const Node& halved = player.find("txt_halved");
    const Node& gun = hud().getSelfPlayer().gun_layout();
    // Measured right after the push, while the text is still where it starts.
    EXPECT_TRUE(gun.worldBounds().contains(halved.parent()->toWorld(halved.position()))) << "it drifts off the gun";
    const auto order = inDrawingOrder(hud());
    const auto drawn = [&order](const Node& node) { return std::ranges::find(order, &node) - order.begin(); };
    EXPECT_GT(drawn(halved), drawn(gun.parent()->child("award_layout")));
}

TEST_F(Hud, ASecondAwardRestartsTheBannerButASecondBossNotTheWarning) {
    enterWith(1, 10);
    Battle::model().dispatchEvent(CatchFishModel::EVENT_PLAY_AWARD, {3, 3000});
    hud().createBossComing();
    player.wait(2);
    // The second award comes at 2 s. When the texts are read at 5.2 s it is 3.2 s old and still
    // shown, and at 5.7 s it is gone. The warning begun at 0 s is gone at 3.2 s although it was
    // called again at 2 s, whereas a fresh one is still there after 2 s.
    Battle::model().dispatchEvent(CatchFishModel::EVENT_PLAY_AWARD, {3, 4500});
    hud().createBossComing();
    player.wait(1.2);
    EXPECT_FALSE(player.seesWidget("bossComing"));
    hud().createBossComing();
    player.wait(2);
    EXPECT_TRUE(player.seesWidget("bossComing"));
    EXPECT_EQ(player.textOf("txtGoldAward"), "4,500");
    player.wait(0.5);
    EXPECT_FALSE(player.seesWidget("award_layout"));
}

TEST_F(Hud, TheTitleAndTheSignsFollowTheirFeatures) {
    enterWith(1, 10);
    battle.push(M_LOBBY.syncLobbyInfo, {.classicsRoomPlayer = 42});
    EXPECT_EQ(player.textOf("txtInfo"), "42 players fishing");
    Battle::model().setVipRoomId(808);
    // The new count of 43 must not replace the title of the VIP room.
    battle.push(M_LOBBY.syncLobbyInfo, {.classicsRoomPlayer = 43});
    EXPECT_EQ(player.textOf("txtInfo"), "VIP room 808");

    // The boss event runs in the hour after noon.
    player.waitForText(_LANG("ACTIVITY_BOSS_DOING"), 1.1).wait(2);
    // Two hours lead out of the event's hour from whatever minute the test began in. The wait then
    // lets the sign catch up.
    skipTime(2 * 3600);
    player.wait(1.1);
    EXPECT_FALSE(player.sees(_LANG("ACTIVITY_BOSS_DOING")));
}

TEST_F(Hud, AShotThatTimesOutEndsAutomaticFireAndLeavesAimingOff) {
    enterWith(1, 10);
    player.tap("btnAuto");
    ASSERT_TRUE(Battle::model().isAutoFire());
    Battle::model().dispatchEvent(CatchFishModel::EVENT_FIRE_TIMEOUT);
    EXPECT_FALSE(Battle::model().isAutoFire());
    EXPECT_FALSE(Battle::model().isToAim());

    // The timeout ends aiming as well, and must not switch automatic fire on in its place.
    player.tap("btnAim");
    Battle::model().dispatchEvent(CatchFishModel::EVENT_FIRE_TIMEOUT);
    EXPECT_FALSE(Battle::model().isAutoFire());
    EXPECT_FALSE(Battle::model().isToAim());
}

TEST_F(Hud, AReviewerSeesNoCardsAndNoWayToTheShop) {
    // Set before the battle is entered, so that the screen is built with it.
    options.switches.IS_SUBMIT = true;
    enterWith(1, 10);
    player.tap(hud().getSelfPlayer().gun());
    EXPECT_EQ(player.textOf("txtInfo"), "Fishing Grounds");
    EXPECT_THAT(infoAt(3), ElementsAre("100,000", "Ace Angler"));
    // The fixed name begins 20 points right of the count's place and stays on its plate.
    const Rect name = player.find("Ace Angler").worldBounds();
    Node& plate = player.find("card_bg_img");
    const Node& count = plate.child("card_txt");
    // The count's position is relative to its plate, so the plate converts it before the two are
    // compared.
    EXPECT_NEAR(name.x, plate.toWorld(count.position()).x + 20, 0.5);
    EXPECT_LE(name.right(), plate.worldBounds().right());
    EXPECT_FALSE(player.seesWidget("change_gun"));
    // Without the shop button beside it, the chat button moves to the middle above the own seat.
    EXPECT_FLOAT_EQ(player.find("btnChat").worldBounds().center().x, hud().toWorld(hud().getPoints()[3]).x);
    EXPECT_FALSE(player.find("btnChat").worldBounds().intersects(hud().getSelfPlayer().gun().worldBounds()))
        << "the chat button, alone above the gun, leaves its muzzle free";
}

TEST_F(Hud, BubblesAndPopUpsOfTheTopSeatsHangClearOfTheIconsAlongTheTop) {
    enterWith(1, 10);
    for (const int seat : {1, 2})
        battle.push(M_Chat.handleSpeakToWorld, {.msgId = 21, .sender = battle.seatGuest(seat)});
    player.tap(hud().getPlayer(1).gun());
    std::vector<const Node*> above{player.find("avatarImg").parent()};
    // Both bubbles bear the same name and find() returns a single node, so they are gathered from
    // the children.
    for (const auto& node : hud().children()) {
        if (node->name() == "chatBubble") above.push_back(node.get());
    }
    // One pop-up and two bubbles. With one of them absent the loops below would pass without
    // having compared it.
    ASSERT_EQ(above.size(), 3U);
    for (const std::string icon : {"Online", "Activity", "Fund", "Exchange"}) {
        const Node& button = player.find("btn" + icon);
        // A hidden button would make the comparison meaningless, so each icon has to be shown
        // first.
        ASSERT_TRUE(button.isShown()) << icon;
        for (const Node* node : above)
            EXPECT_FALSE(node->worldBounds().intersects(button.worldBounds())) << node->name() << " over " << icon;
    }
}

}  // namespace
}  // namespace reef::test
