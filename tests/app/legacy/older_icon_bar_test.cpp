/*
 * Builds the older icon bar from a table of icons and checks which icons show, where they stand
 * and which tip bubbles appear. `show` starts the app if needed, loads the sprite sheets and then
 * adds the bar to the current scene; a test that wants its own table or a new role arranges that
 * first. Activity times and red points then reach the bar through the controllers' models.
 */
#include "app/views/catch_fish/legacy/older_icon_bar.h"

#include "app/controllers/activity_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/views/catch_fish/icons/tip_bubble.h"
#include "app/views/catch_fish/main_icon.h"
#include "engine/render/sprite_frame_cache.h"
#include "support/game_test.h"
#include "support/role_record.h"

namespace reef::legacy::test {
namespace {

using reef::test::GameTest;
namespace Ids = ActivityConst::ActivityIds;

/// Rows of the shipped table, given lobby groups, and every group from 1 to 8 holding one.
constexpr const char* GROUPED_TABLE = R"({"key": "name", "rows": [
  {"name": "Fruit", "id": 4, "icon": "fruit", "text": "fruit_txt", "displayRule": 1, "group": 1, "hallGroup": 1, "params": {}},
  {"name": "Help", "id": 12, "icon": "help", "text": "help_txt", "displayRule": 1, "group": 2, "hallGroup": 2, "params": {}},
  {"name": "First", "id": 5, "icon": "first", "text": "first_txt", "displayRule": 1, "group": 3, "hallGroup": 3, "params": {}},
  {"name": "Activity", "id": 21, "icon": "activity", "text": "activity_txt", "displayRule": 1, "group": 7, "hallGroup": 4, "params": {}},
  {"name": "Arena", "id": 20, "icon": "arena", "text": "arena_txt", "displayRule": 1, "group": 6, "hallGroup": 5,
   "params": {"effects": ["redPoint"], "tip": {"flip": [1, 1], "offset": [-50, 0], "content": "ICONS_CONFIG_TIPS_5", "isRemove": 10}}},
  {"name": "Lottery", "id": 30, "icon": "lottery", "text": "lottery_txt", "displayRule": 1, "group": 8, "hallGroup": 6, "params": {}},
  {"name": "Chongzhi", "id": 22, "icon": "chongzhi", "text": "chongzhi_txt", "displayRule": 1, "group": 7, "hallGroup": 7, "params": {}},
  {"name": "Bag", "id": 31, "icon": "bag", "text": "bag_txt", "displayRule": 1, "group": 8, "hallGroup": 8, "params": {}}
]})";

class OlderIconBar : public GameTest {
protected:
    void show() {
        // A test may have started the app already to change a model before the bar is built; a
        // second start is left out.
        if (app == nullptr) reef::test::startWithRecord(*this);
        for (const char* sheet : {"common/common", "catch_fish_ui/catch_fish_ui", "guide/guide", "anim/flash_icon"}) {
            spriteFrames().loadSheet(std::string(sheet) + ".plist");
        }
        modelOf<ActivityCtrl>().setOnlineInfo({});
        bar = &viewManager->getScene().addChild(create<CatchFishIcon>(), ViewManager::BACKGROUND_Z);
    }

    CatchFishIcon* bar = nullptr;
};

TEST_F(OlderIconBar, WithTheShippedTableItBuildsNothingAndStillTicksAndRelays) {
    show();
    EXPECT_TRUE(bar->children().size() <= 1) << "only the mask";
    // A little over a second, so that at least one tick of the bar falls within the wait.
    player.wait(1.1);
    modelOf<RoleCtrl>().pushRedPoint({"Arena", true});
    // The push named an icon that the shipped table did not build; the bar has to take it without
    // one.
    EXPECT_EQ(bar->getIconByName("Arena"), nullptr);
    bar->handleTouchMenu();
    EXPECT_FALSE(bar->isShowMenu());
}

TEST_F(OlderIconBar, AnActivityThatOpensShowsItsIconWithinASecondInItsLine) {
    installFile("src/config/icon_config.json", GROUPED_TABLE);
    show();
    MainIcon* wheel = bar->getIconByName("Chongzhi");
    ASSERT_NE(wheel, nullptr);
    // The icon is built at once but hidden, as its activity has not opened. The bar notices new
    // times on a tick, so the test waits before it looks again.
    EXPECT_FALSE(wheel->isVisible());
    modelOf<ActivityCtrl>().setActivityTimeInfo({.list = {{.activityId = Ids::RECHARGE_DISK, .status = true}}});
    player.wait(1.1);
    EXPECT_TRUE(wheel->isShown());
    EXPECT_EQ(wheel->position(), (Vec2{130, 441}));

    MainIcon* arena = bar->getIconByName("Arena");
    EXPECT_EQ(arena->position(), (Vec2{50, 115}));
    modelOf<RoleCtrl>().pushRedPoint({"Arena", true});
    EXPECT_TRUE(arena->hasLitRedPoint());
    EXPECT_FALSE(arena->hasTips()) << "bubbles are for new roles";
    bar->hideUIByTest();
    // The hiding takes the wheel away but leaves the arena in sight.
    EXPECT_FALSE(wheel->isVisible());
    EXPECT_TRUE(arena->isVisible());
}

TEST_F(OlderIconBar, ANewRoleGetsOneBubbleAnIconAndOneForItsCards) {
    installFile("src/config/icon_config.json", GROUPED_TABLE);
    reef::test::startWithRecord(*this);
    // Has to precede show(): the Arena bubble is expected as soon as the bar is built.
    modelOf<LoginCtrl>().setNewRole(true);
    show();
    EXPECT_TRUE(bar->getIconByName("Arena")->hasTips());
    const auto bubbles = [this] {
        // Counts visible bubbles that are direct children of the bar; one inside an icon would not
        // be found.
        return std::ranges::count_if(bar->children(), [](const auto& node) {
            return node->isVisible() && dynamic_cast<TipBubble*>(node.get());
        });
    };
    // Arena is the one row of the table with a tip.
    EXPECT_EQ(bubbles(), 1);
    auto& cards = bar->add<Panel>(Size{120, 40});
    bar->_addCardTip(cards, 1);
    EXPECT_EQ(bubbles(), 2);
    bar->_addCardTip(cards, 1);
    EXPECT_EQ(bubbles(), 2) << "a layer has one tip";
    // Arena's row gives 10 as isRemove, so 11 seconds outlast its bubble; the card's is gone by
    // then as well.
    player.wait(11);
    EXPECT_EQ(bubbles(), 0);
}

}  // namespace
}  // namespace reef::legacy::test
