/*
 * Runs the real client against a test server and checks the battle's icon bar and its slide-in
 * menu by where their icons stand and what a tap on them opens. A test sets server switches first,
 * starts the client, feeds activity data into the models, and only then adds the bar to the scene.
 * It moves time on and taps through the player, then compares the bar's places, read back as
 * texts, with the expected ones. Some tests put up the menu or a single icon without the bar, and
 * the last ones enter a whole battle to follow the way out of a room.
 */
#include "app/controllers/activity_ctrl.h"
#include "app/controllers/catch_fish_ctrl.h"
#include "app/controllers/guide_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/views/catch_fish/battle_hud.h"
#include "app/views/catch_fish/catch_fish_icon.h"
#include "app/views/catch_fish/main_icon.h"
#include "app/views/catch_fish/menu_view.h"
#include "engine/base/strings.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/system/files.h"
#include "engine/ui/button.h"
#include "server/operator_service.h"
#include "support/battle.h"
#include "support/game_test.h"
#include "support/opening.h"
#include "support/role_record.h"

namespace reef::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;
namespace Ids = ActivityConst::ActivityIds;

/// The icon bar on an empty screen. No activity is open until a test opens it.
class IconBar : public GameTest {
protected:
    // Sets the switches on the server, so the tests call it before start() or showBar(), while the
    // client is not yet running.
    void turnOn(std::initializer_list<const char*> switches) {
        for (const char* name : switches) server.feature<server::OperatorService>().switches.set(name, true);
    }

    // The tests put the bar, the menu and single icons straight into the scene rather than opening
    // a view for them, so the sprite sheets are loaded here by hand. The default online record is
    // enough for the Online icon: after one tick it counts down from just under three minutes.
    void start() {
        startWithRecord(*this);
        for (const char* sheet :
             {"common/common", "catch_fish_ui/catch_fish_ui", "guide/guide", "anim/flash_icon", "anim/light"}) {
            spriteFrames().loadSheet(std::string(sheet) + ".plist");
        }
        activities().setOnlineInfo({});
    }

    void showBar() {
        // A test that has to prepare models before the bar exists calls start() itself; the check
        // keeps the client from being started a second time.
        if (app == nullptr) start();
        bar = &viewManager->getScene().addChild(create<CatchFishIcon>(), ViewManager::BACKGROUND_Z);
    }

    // A little over one second. The bar settles its icons in a later update and not when it is
    // created, so most tests tick before they read places.
    void tick() { player.wait(1.1); }
    static ActivityModel& activities() { return modelOf<ActivityCtrl>(); }
    // Reports a single activity as open. The end time is on the same clock as START_TIME, and
    // tests that are not about the end leave it at 0.
    static void open(int activityId, std::int64_t until = 0) {
        activities().setActivityTimeInfo({.list = {{.activityId = activityId, .status = true, .eTime = until}}});
    }

    /// Such as "Aim 50,115".
    static std::vector<std::string> shown() {
        // The icon table does not list the two leave icons, so they are named here by hand.
        std::vector<std::string> names{"Leave", "LeaveNormal"};
        for (const IconRow& row : iconRows()) names.push_back(row.name);
        std::vector<std::string> places;
        for (const std::string& name : names) {
            // The search covers the whole scene and so finds the icons of the bar and of the menu
            // alike. Positions are relative to the icon's parent: two icons in different menu rows
            // can both report 150,32.
            const Node* icon = viewManager->getScene().findChild("pnl" + name);
            if (icon == nullptr || !icon->isShown()) continue;
            places.push_back(fmt::format("{} {},{}", name, icon->position().x, icon->position().y));
        }
        return places;
    }

    // All bubbles share one name, so they are counted among the bar's direct children instead of
    // being looked up.
    int bubbles() const {
        return static_cast<int>(std::ranges::count_if(
            bar->children(), [](auto& node) { return node->name() == "pnlTip" && node->isVisible(); }));
    }

    // Owned by the scene; null until showBar() has run.
    CatchFishIcon* bar = nullptr;
};

TEST_F(IconBar, LinesUpAlongTheEdges) {
    showBar();
    EXPECT_THAT(shown(), IsSupersetOf({"WeekGift 974,351", "LeaveNormal 974,271"}));
    // The first update takes WeekGift away, as its activity is closed, and LeaveNormal moves up
    // one step of 80, from 271 to 351.
    tick();
    EXPECT_THAT(shown(), UnorderedElementsAre("Hide 50,441", "Recharge 50,361", "Aim 50,115", "Auto 50,195",
                                              "ChangeGun 50,275", "Exchange 884,441", "Fund 804,441",
                                              "Activity 130,441", "Online 210,441", "LeaveNormal 974,351"));
}

TEST_F(IconBar, ShowingEveryIconForTheGuideLeavesTheLinesAsTheyStand) {
    showBar();
    tick();
    const auto before = shown();
    // Nothing is folded away here, so showing everything must neither move an icon nor bring back
    // one whose activity is closed.
    bar->showAllBtn();
    EXPECT_THAT(shown(), UnorderedElementsAreArray(before));
}

TEST_F(IconBar, AnActivitysIconComesAndGoesWithItsWindowUnlessItsSwitchIsOn) {
    // This switch works against the icon: while it is on, WeekGift stays away even after its
    // activity opens below.
    turnOn({"weekGift"});
    start();
    // The window ends four seconds after START_TIME. While it lasts, Crazy takes 210 and pushes
    // Online to 290; the wait of five seconds passes the end, and Online moves back to 210.
    open(Ids::CRAZY_BOX, START_TIME + 4);
    showBar();
    tick();
    EXPECT_THAT(shown(), IsSupersetOf({"Crazy 210,441", "Online 290,441"}));
    player.wait(5);
    EXPECT_THAT(shown(), Contains("Online 210,441"));
    EXPECT_FALSE(player.seesWidget("pnlCrazy"));

    open(Ids::WEEK_GIFT);
    tick();
    EXPECT_FALSE(player.seesWidget("pnlWeekGift"));
    open(Ids::LUCKY_BAG);
    tick();
    EXPECT_FALSE(player.seesWidget("pnlBag")) << "it belongs to the hall";
}

TEST_F(IconBar, TheExchangeSwitchTakesFiveIconsOutOfTheBattle) {
    turnOn({"exchange"});
    start();
    // The same record makes the leave button offer the gift in a later test. With a gift pending,
    // SecondReward is missing because of the switch and not for want of a gift.
    activities().setMorrowGiftInfo({.day = 0, .lastDay = 1});
    showBar();
    // Asks for every icon, to show that not even this call overrides the switch.
    bar->showAllBtn();
    for (const char* name : {"Exchange", "Fund", "Activity", "SecondReward", "ChangeGun"}) {
        EXPECT_FALSE(bar->getIconByName(name)->isVisible()) << name;
    }
}

TEST_F(IconBar, HideAndBackRestoresExactlyWhatWasThere) {
    turnOn({"recharge", "fund", "activity"});
    showBar();
    tick();
    const auto before = shown();

    player.tap("btnHide");
    tick();
    // The folded bar keeps four icons, and they stay exactly where they stood before.
    EXPECT_THAT(shown(), UnorderedElementsAre("Hide 50,441", "Aim 50,115", "Auto 50,195", "ChangeGun 50,275"));
    EXPECT_FALSE(player.seesWidget("btnMenu"));
    EXPECT_TRUE(player.seesWidget("pnlHide/redPoint")) << "online awards are still to come";
    EXPECT_EQ(player.find<Button>("btnHide").image(), iconImage("more_icon"));

    player.tap("btnHide");
    // No tick comes before this check: unfolding puts the icons back at once, without waiting for
    // the next update.
    EXPECT_THAT(shown(), UnorderedElementsAreArray(before));
    EXPECT_FALSE(bar->getIconByName("Hide")->hasLitRedPoint());

    // Folds the bar, lets the guide show everything, and taps again. If showAllBtn() left the bar
    // marked as folded, this last tap would unfold it and btnMenu would still be seen.
    player.tap("btnHide");
    bar->showAllBtn();
    player.tap("btnHide");
    EXPECT_FALSE(player.seesWidget("btnMenu")) << "after the guide has shown the icons, the next tap hides them";
}

TEST_F(IconBar, TheOnlineIconCountsDownAndGoesWithTheLastAward) {
    showBar();
    tick();
    // Only the tens of seconds are compared, because the time spent on starting and ticking shifts
    // the last digit.
    EXPECT_THAT(player.textOf("txtLeftTime"), testing::StartsWith("00:02:5"));
    EXPECT_FALSE(player.seesWidget("txtOnline"));

    // The countdown began just under three minutes, so 200 seconds online are past the first
    // award: the timer gives way to the claim text and the dot lights.
    activities().setOnlineInfo({.onlineTimeLen = 200});
    tick();
    EXPECT_TRUE(player.seesWidget("txtOnline"));
    EXPECT_TRUE(bar->getIconByName("Online")->hasLitRedPoint());

    // The time is long enough for any award, and all twelve types are already taken. With nothing
    // left to wait for, the icon itself goes.
    activities().setOnlineInfo({.onlineTimeLen = 99999, .gotTypes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}});
    tick();
    EXPECT_FALSE(player.seesWidget("pnlOnline"));
}

TEST_F(IconBar, AReviewerGetsOnlyTheEssentials) {
    start();
    // Both settings are made before the bar is created. The new role matters because it would
    // otherwise bring bubbles, as another test shows, and here none may appear.
    app->cdnStatus = false;
    modelOf<LoginCtrl>().setNewRole(true);
    showBar();
    tick();
    player.tap("btnMenu").wait(0.3);
    // Hide is gone, so Recharge moves up from 361 to 441, the top place of the column. Neither
    // leave icon is left.
    EXPECT_THAT(shown(), UnorderedElementsAre("Recharge 50,441", "Aim 50,115", "Auto 50,195", "Setting 150,32",
                                              "Change 255,32"));
    EXPECT_FALSE(player.seesWidget("pnlIcons1"));
    EXPECT_EQ(bubbles(), 0);
}

TEST_F(IconBar, AimAndAutoToggleTheRoomsModes) {
    showBar();
    const CatchFishModel& room = modelOf<CatchFishCtrl>();
    player.tap("btnAim");
    EXPECT_TRUE(room.isToAim() && !room.isAutoFire());
    // The first tap turns aiming off again, so that automatic fire is seen switching on by itself.
    player.tap("btnAim").tap("btnAuto");
    EXPECT_TRUE(!room.isToAim() && room.isAutoFire());
}

TEST_F(IconBar, ANewRolesBubblesGoWithATapOrWithTime) {
    start();
    modelOf<LoginCtrl>().setNewRole(true);
    showBar();
    // Adds a bubble to those that the bar puts up for a new role.
    bar->showCardTip(bar->child("btnMenu"), 3);
    EXPECT_EQ(bubbles(), 4);
    // Eleven seconds outlast just one of the four bubbles; the other three wait for a tap.
    player.wait(11, 0.1);
    EXPECT_EQ(bubbles(), 3);

    // The tap does both things: it opens the window and takes one bubble away.
    expectOpening(*this, FUND_VIEW, [&] { player.tap("btnFund"); });
    tick();
    EXPECT_EQ(bubbles(), 2);
    // Folding and unfolding the bar clears the bubbles that are left, and none comes back with the
    // icons.
    player.tap("btnHide").tap("btnHide");
    EXPECT_EQ(bubbles(), 0);
}

TEST_F(IconBar, TheMenuSlidesInAndClosesOnAnyTapOnceItHasArrived) {
    turnOn({"help"});
    showBar();
    std::vector<std::string> guideSteps;
    modelOf<GuideCtrl>().addEventListener(GuideModel::EVENT_DO_NEXT,
                                          [&](const std::string& name) { guideSteps.push_back(name); });
    // The second tap lands on an empty spot while the menu is still sliding in. It must not close
    // the menu, and the guide hears of btnMenu only once the menu has arrived.
    player.tap("btnMenu").tapAt({60, 30});
    EXPECT_TRUE(bar->isShowMenu());
    EXPECT_THAT(guideSteps, Not(Contains("btnMenu")));
    player.wait(0.3);
    EXPECT_THAT(guideSteps, ElementsAre("btnMenu"));
    // Exchange_1 and Setting both stand at 255 because they belong to different rows of the menu.
    EXPECT_THAT(shown(), IsSupersetOf({"Fund_1 150,32", "Exchange_1 255,32", "Setting 255,32", "Customer 360,32"}));
    EXPECT_FALSE(player.seesWidget("pnlIcons3"));

    player.tapAt({60, 30});
    EXPECT_FALSE(bar->isShowMenu());
    // A tap on a menu icon counts as any other tap: it opens the icon's window and closes the menu
    // as well.
    player.tap("btnMenu").wait(0.4).tap("btnSetting").waitFor(SETTING_VIEW);
    EXPECT_FALSE(bar->isShowMenu());
}

TEST_F(IconBar, OnlyAMenuIconsDotLightsTheMenuButton) {
    showBar();
    const Node& dot = bar->child("btnMenu").child("redPoint");
    // Fund lights its own dot on the bar. None of these three names may reach the menu button,
    // which answers only for icons inside the menu.
    for (const char* name : {"Fund", "Mail", "Nothing"}) modelOf<RoleCtrl>().pushRedPoint({name, true});
    EXPECT_TRUE(bar->getIconByName("Fund")->hasLitRedPoint());
    EXPECT_FALSE(dot.isVisible());
    // Fund_1 is the menu's counterpart of Fund and keeps a dot of its own.
    modelOf<RoleCtrl>().pushRedPoint({"Fund_1", true});
    EXPECT_TRUE(dot.isVisible());
}

TEST_F(IconBar, EveryCaptionStandsClearOfEveryDiscAlongFullLines) {
    // The height of a caption's letters, outline included, in either language.
    constexpr float LETTERS = 19;
    showBar();
    msg::activity::Windows opened;
    // Opens many activities in one message, so that the lines are as full as possible and
    // neighbours stand close together.
    for (const int id : {Ids::RECHARGE_DISK, Ids::LUCKY_BAG, Ids::WISHWELL, Ids::BOWL, Ids::HUNT, Ids::COUPON,
                         Ids::CRAZY_BOX, Ids::BLESSING, Ids::INVITE, Ids::WEEK_GIFT})
        opened.list.push_back({.activityId = id, .status = true});
    activities().setActivityTimeInfo(opened);
    tick();
    std::vector<Node*> icons;
    for (const auto& node : bar->children()) {
        // The bar has other children too, such as the bubbles; the cast picks out the icons.
        if (dynamic_cast<MainIcon*>(node.get()) != nullptr && node->isShown()) icons.push_back(node.get());
    }
    // Without enough icons the loops below would pass without comparing anything that matters.
    ASSERT_GE(icons.size(), 12U);
    for (Node* icon : icons) {
        // Cuts off the prefix pnl: pnlFund gives Fund, and with it the caption txtFund and the
        // button btnFund.
        const std::string name = icon->name().substr(3);
        const Rect caption = icon->child("txt" + name).worldBounds();
        // The caption's box may be taller than its letters, so a band of 19 around its middle is
        // compared. With the middle at 100 it reaches from 90.5 to 109.5.
        const Rect letters{caption.x, caption.center().y - LETTERS / 2, caption.width, LETTERS};
        // The icon itself is among the others, so a caption must also keep clear of its own disc.
        for (Node* other : icons) {
            const Rect disc = other->child("btn" + other->name().substr(3)).worldBounds();
            // Two rectangles are apart when one lies wholly to the left, right, below or above the
            // other; edges that only touch still count as apart.
            const bool apart = letters.right() <= disc.x || disc.right() <= letters.x || letters.top() <= disc.y ||
                               disc.top() <= letters.y;
            EXPECT_TRUE(apart) << name << "'s caption and the disc of " << other->name();
        }
    }
}

TEST_F(IconBar, AMenuWithIconsOfItsOwnFollowsTheTableAloneOnBarsThatFitThem) {
    turnOn({"help", "fund"});
    start();
    auto& menu = viewManager->getScene().add<MenuView>();
    menu.updateIcons();
    menu.showMenu();
    // Icons stand 105 apart in each row. Help takes 360 here and Customer 465, whereas in the
    // bar's menu, with the same help switch on, Customer stands at 360.
    EXPECT_THAT(shown(), UnorderedElementsAre("Fund_1 150,32", "Exchange_1 255,32", "Regular 150,32", "Setting 255,32",
                                              "Help 360,32", "Customer 465,32", "Change 570,32"));
    // Each bar ends just after its last icon, and the captions stand below the discs.
    player.wait(1);
    for (const char* name : {"pnlIcons1", "pnlIcons2"}) {
        const Rect bar = player.find(name).worldBounds();
        float lastIcon = 0;
        for (const auto& icon : player.find(name).children()) {
            // The bar has to end after the last icon that can be seen, so hidden ones are not
            // measured.
            if (!icon->isVisible()) continue;
            lastIcon = std::max(lastIcon, icon->worldBounds().right());
            // The caption's letters stand below the disc's foot, inside the bar.
            const Rect caption = icon->child("txt" + icon->name().substr(3)).worldBounds();
            // Heights grow upwards, so y is the lower edge of a rectangle.
            EXPECT_LE(caption.center().y, icon->worldBounds().y) << icon->name();
            EXPECT_GE(caption.y, bar.y) << icon->name();
        }
        EXPECT_LE(bar.right(), SCREEN_SIZE.width) << name;
        EXPECT_LE(bar.right() - lastIcon, 60) << name;
    }
}

TEST_F(IconBar, AMenuRowOfManyIconsClosesUpRatherThanLeaveTheScreen) {
    // Every menu icon of the table in one row.
    std::string table = *readFile(packagePath() + "src/config/icon_config.json");
    // Moves the rows of groups 1 and 3 into group 2 and lifts the hiding flag. This works on the
    // raw text, so it depends on the table's exact spacing. The changed table is installed before
    // start(), so the client runs with it from the beginning.
    for (const char* group : {R"("group": 1,)", R"("group": 3,)"}) table = replaceAll(table, group, R"("group": 2,)");
    installFile("src/config/icon_config.json", replaceAll(table, R"("isHideByGame": 1)", R"("isHideByGame": 0)"));
    turnOn({"help", "fund"});
    start();
    auto& menu = viewManager->getScene().add<MenuView>();
    menu.updateIcons();
    menu.showMenu();
    player.wait(1);
    const Node& row = player.find("pnlIcons2");
    // Makes sure that the row is a long one. At the usual step of 105 a ninth icon would stand at
    // 150 + 8 * 105 = 990.
    ASSERT_GT(row.children().size(), 8U);
    for (const auto& icon : row.children()) {
        if (icon->isVisible()) {
            EXPECT_LE(icon->worldBounds().right(), SCREEN_SIZE.width) << icon->name();
        }
    }
    EXPECT_LE(row.worldBounds().right(), SCREEN_SIZE.width);
}

TEST_F(IconBar, EveryIconLeadsToItsScreen) {
    start();
    // Several icons may share a screen: Fund and Fund_1 open the same one, as do Recharge and
    // ChangeGun.
    const std::pair<const char*, const ViewKey&> doors[] = {{"Box", BOX_VIEW},
                                                            {"Fruit", FRUIT_VIEW},
                                                            {"First", FIRST_RECHARGE_VIEW},
                                                            {"Share", SHARE_VIEW},
                                                            {"Mail", MAIL_VIEW},
                                                            {"SuperVip", SUPER_VIP},
                                                            {"Regular", PLAY_GUIDE_VIEW},
                                                            {"Help", HELP_VIEW},
                                                            {"Customer", CUSTOMER_VIEW},
                                                            {"Online", ONLINE_AWARD},
                                                            {"Recharge", SHOP_VIEW},
                                                            {"Prize", SETTING_VIEW},
                                                            {"Exchange", EXCHANGE_VIEW},
                                                            {"Fund", FUND_VIEW},
                                                            {"Vip", VIP_ROOM_VIEW},
                                                            {"Arena", ARENA_VIEW},
                                                            {"Activity", ACTIVITY_VIEW},
                                                            {"Chongzhi", RECHARGE_DISK},
                                                            {"Coupon", COUPON_VIEW},
                                                            {"Treasure", BOWL_VIEW},
                                                            {"Crazy", CRAZY_BOX_VIEW},
                                                            {"Seven", SEVEN_LOGIN},
                                                            {"Lottery", LUCKY_TICKET},
                                                            {"Replace", REPLACE_PACKAGE_VIEW},
                                                            {"Bag", LUCKY_BAG},
                                                            {"Wishwell", WISHWELL},
                                                            {"Hunt", LOTTERY_VIEW},
                                                            {"Bless", BLESSING_VIEW},
                                                            {"Invite", INVITE_VIEW},
                                                            {"WeekGift", WEEKGIFT_VIEW},
                                                            {"Fund_1", FUND_VIEW},
                                                            {"Exchange_1", EXCHANGE_VIEW},
                                                            {"ChangeGun", SHOP_VIEW},
                                                            {"SecondReward", ACTIVITY_SECOND_REWARD}};
    for (const auto& [name, view] : doors) {
        SCOPED_TRACE(name);
        // The result is dereferenced unchecked, so every name above must have a row in the icon
        // table.
        IconRow row = *std::ranges::find(iconRows(), name, &IconRow::name);
        // Each icon is built alone from its row, so the bar's switches and activity windows have
        // no say. In the middle of the screen the tap is sure to reach it.
        auto& icon = viewManager->getScene().addChild(create<MainIcon>(row), ViewManager::BACKGROUND_Z);
        icon.setPosition(SCREEN_CENTER);
        expectOpening(*this, view, [&] { player.tap("btn" + row.name); });
        // Clears the screen and removes the icon, since the next one stands on the same spot and
        // must not be covered.
        viewManager->closeAll();
        icon.removeFromParent();
    }
}

TEST_F(IconBar, AnUrgedDownloadTakesThePlaceOfTheActivityCentre) {
    showBar();
    // Set after the bar is up: the button decides where to lead when it is tapped, not when it is
    // created.
    modelOf<LoginCtrl>().setDownType({.flag = DownType::Flag::REMIND});
    player.tap("btnActivity").waitFor(REPLACE_PACKAGE_VIEW).tap("btnClose").waitForClosed(REPLACE_PACKAGE_VIEW);
}

TEST_F(IconBar, LeavingAsksFirstAndAPendingGiftStepsInBeforeThat) {
    start();
    // With a VIP room set, leaving asks with the VIP alert.
    modelOf<CatchFishCtrl>().setVipRoomId(7);
    showBar();
    player.tap("btnLeave").waitForText(_LANG("VIP_ROOM_ALERT")).tap(_LANG("CANCEL"));
    // Cancelling must leave the server untouched, so no message about leaving may have been sent.
    EXPECT_THAT(server.game().receivedNames(), Not(Contains(testing::HasSubstr("leaveRoom"))));

    // The button is the same as before, but with a gift pending it opens the gift's window and the
    // alert does not appear.
    activities().setMorrowGiftInfo({.day = 0, .lastDay = 1});
    expectOpening(*this, ACTIVITY_SECOND_REWARD, [&] { player.tap("btnLeave"); });
    EXPECT_FALSE(player.sees(_LANG("VIP_ROOM_ALERT")));
}

TEST_F(IconBar, LeavingAVipRoomLeadsToTheListOfVipRooms) {
    Battle(*this).enter();
    // The display is closed and shown again so that it is built with the VIP room already set.
    viewManager->close(CATCH_FISH_UI);
    modelOf<CatchFishCtrl>().setVipRoomId(7);
    viewManager->showView(CATCH_FISH_UI, BattleHudParams{});
    player.tap("btnLeave");
    expectOpening(*this, VIP_ROOM_VIEW, [&] { player.tap(_LANG("CONFIRM")); });
    waitForLobby();
    // Checks the server's side as well: reaching the lobby on screen does not prove that the seat
    // was given up.
    EXPECT_EQ(server.feature<server::RoomService>().roomOf(role().id), nullptr);
}

TEST_F(IconBar, LeadsOutOfTheRoomAndOutOfTheAccount) {
    Battle(*this).enter();
    player.tap("btnLeaveNormal").tap(_LANG("CONFIRM"));
    waitForLobby();
    EXPECT_EQ(server.feature<server::RoomService>().roomOf(role().id), nullptr);

    // The first half has left the room, so the battle is entered anew. The wait of 0.4 lets the
    // menu arrive before its icon is tapped.
    Battle(*this).enter();
    player.tap("btnMenu").wait(0.4).tap("btnChange").waitFor(LOGIN_VIEW);
}

}  // namespace
}  // namespace reef::test
