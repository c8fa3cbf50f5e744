/*
 * Drives a head frame and an interaction panel with small models declared here. The head frame
 * finds its widgets by name in a loaded layout, takes the level from a record, and name and health
 * from a player. The panel asks the task and map models which action buttons to offer for an
 * object, and asks again when a task event names that object. The tests change the models' public
 * fields, then dispatch an event or set the data again, and read the widgets.
 */
#include "app/views/legacy/head_frame.h"

#include "engine/base/error.h"
#include "engine/engine.h"
#include "engine/scene/sprite.h"
#include "engine/ui/image_view.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace reef::legacy::test {
namespace {

using reef::test::GameTest;

struct Record : HeadFrameRecord {
    int getGender() const override { return gender; }
    int getVipLv() const override { return 3; }
    int getLv() const override { return level; }
    int gender = 1;
    int level = 7;
};

struct Hero : HeadFramePlayer {
    std::string getNickname() const override { return "Nemo"; }
    int getHp() const override { return hp; }
    int getHpMax() const override { return max; }
    int hp = 50;
    int max = 200;
};

class HeadFrames : public GameTest {
protected:
    HeadFrames() {
        startEmpty();
        auto screen = create<ViewBase>("legacy_head_frame");
        screen->setPosition(SCREEN_CENTER);
        view = &engine().scene()->addChild(screen);
    }

    SeekNode lookup() {
        return [this](std::string_view name) { return view->getUIChild(name); };
    }

    ViewBase* view = nullptr;
};

TEST_F(HeadFrames, ShowHealthAndTheFixedVitalityAndSetTheHeadOnce) {
    Record record;
    HeadFrame frame(lookup(), record);
    EXPECT_EQ(player.textOf("txtLevel"), "7");
    Hero hero;
    frame.setData(hero);
    EXPECT_EQ(player.textOf("txtName"), "Nemo");
    EXPECT_EQ(player.textOf("txtVip"), "3");
    EXPECT_EQ(player.textOf("txtHp"), "50/200");
    EXPECT_EQ(view->child<ProgressBar>("barHp").percent(), 25);
    // The player interface has no getter for this value here; 30/120, a quarter of the bar, is the
    // head frame's own fixed figure.
    EXPECT_EQ(player.textOf("txtMp"), "30/120");
    EXPECT_EQ(view->child<ProgressBar>("barMp").percent(), 25);
    const std::string head = view->child<ImageView>("imgHead").image();

    // The head picture is set by the first setData: a changed gender does not alter it, even when
    // setData runs again below. The level follows its event.
    record.gender = 2;
    record.level = 8;
    record.dispatchEvent(HeadFrameRecord::EVENT_LEVEL_CHANGED);
    EXPECT_EQ(player.textOf("txtLevel"), "8");
    // A maximum of 0 must not be divided by: the text shows 50/0 and the bar stands at 0.
    hero.max = 0;
    frame.setData(hero);
    EXPECT_EQ(view->child<ImageView>("imgHead").image(), head);
    EXPECT_EQ(player.textOf("txtHp"), "50/0");
    EXPECT_EQ(view->child<ProgressBar>("barHp").percent(), 0);

    int touches = 0;
    frame.onTouch([&](const TouchEvent& event) { touches += event.phase == TouchPhase::ended ? 1 : 0; });
    player.tap("pnlHeadTouch");
    EXPECT_EQ(touches, 1);
}

struct Npc : InteractObject {
    Npc(int id, int jobs = 0, std::vector<std::vector<int>> entries = {})
        : id(id), jobs(jobs), entries(std::move(entries)) {}
    int getType() const override { return MapConst::ObjectType::NPC; }
    int getConfigId() const override { return id; }
    std::optional<int> getHead() const override { return std::nullopt; }
    int getCarryJobs() const override { return jobs; }
    std::vector<std::vector<int>> getCarryJobsParams() const override { return entries; }
    int id = 0;
    int jobs = 0;
    std::vector<std::vector<int>> entries;
};

// Object 1 has task 10, received on map 5, which is the scene that Map reports; object 2 has task
// 20, received on map 6. Other objects get no list at all, which is not the same as an empty one.
struct Tasks : TaskModel {
    std::optional<std::vector<NpcTask>> getNpcTasks(int npcId) const override {
        if (npcId == 1) return std::vector<NpcTask>{{.taskId = 10}};
        if (npcId == 2) return std::vector<NpcTask>{{.taskId = 20}};
        return std::nullopt;
    }
    const std::map<int, TaskInfo>& getTaskInfoConfig() const override { return info; }
    const std::map<int, TaskReceive>& getTaskReceiveConfig() const override { return receive; }
    std::map<int, TaskInfo> info{{10, {"Find the pearl"}}, {20, {"Feed the turtle"}}};
    std::map<int, TaskReceive> receive{{10, {.receiveMap = 5}}, {20, {.receiveMap = 6}}};
};

struct Map : MapModel {
    int getSceneId() const override { return 5; }
    MapPlayer& getCtrlPlayer() override { fail("no player on this map"); }
    WeatherInfo getWeatherInfo() const override { return {}; }
    int getWeatherSeason() const override { return 1; }
    std::pair<double, bool> getNextDayNightTime() const override { return {0, false}; }
    bool isNight() const override { return false; }
};

TEST_F(HeadFrames, TheInteractionPanelOffersWhatTheNpcHas) {
    Map map;
    Tasks tasks;
    auto& panel = *create<InteractLayout>(&map, &tasks, InteractParams{.parent = engine().scene(), .pos = {300, 200}});
    Npc giver(1);
    Npc stranger(2);
    Npc postman(3, InteractLayout::NPC_SYSTEM_SCREEN, {{1, 9}, {3, 9}, {7}});
    Npc nobody(4, InteractLayout::NPC_SYSTEM_SCREEN, {{3, 1}});

    panel.setData(&giver);
    EXPECT_TRUE(panel.actionButton(1)->isVisible());
    EXPECT_TRUE(panel.actionButton(3)->isVisible());
    EXPECT_FALSE(panel.actionButton(2)->isVisible());
    // The expected error has to be announced before the tap that raises it.
    expectError("dialogue");
    player.tap("pnlAction_1");

    // Received on another map: no task button, though the last NPC had one.
    panel.setData(&stranger);
    EXPECT_FALSE(panel.actionButton(3)->isVisible());
    // The map now fits, but the panel does not look until an event concerns its object: receiveNpc
    // 9 is another one, submitNpc 2 is the one shown.
    tasks.receive[20].receiveMap = 5;
    tasks.dispatchEvent(TaskModel::EVENT_TASK_STEP, {.receiveNpc = 9});
    EXPECT_FALSE(panel.actionButton(3)->isVisible());
    tasks.dispatchEvent(TaskModel::EVENT_TASK_STEP, {.submitNpc = 2});
    EXPECT_TRUE(panel.actionButton(3)->isVisible());

    panel.setData(&postman);
    // The postman's list, which holds {1, 9}, leads button 1 to the help view; the list {{3, 1}}
    // alone leaves that button hidden.
    player.tap("pnlAction_1").waitFor(HELP_VIEW);
    viewManager->closeAll();
    panel.setData(&nobody);
    EXPECT_FALSE(panel.actionButton(1)->isVisible());
}

TEST_F(HeadFrames, AnEmptyPanelAndAPanelWithoutAnObjectIgnoreSetData) {
    Tasks tasks;
    auto& empty = engine().scene()->add<InteractLayout>(nullptr, &tasks);
    Npc giver(1);
    empty.setData(&giver);
    empty.setData();
    // Without InteractParams the panel builds no buttons, so setData has nothing to fill and must
    // return quietly.
    EXPECT_EQ(empty.actionButton(1), nullptr);
    auto& fresh = *create<InteractLayout>(nullptr, &tasks, InteractParams{.parent = engine().scene()});
    fresh.setData();
    // With no object set, an event for object 1 matches nothing and the button stays hidden.
    tasks.dispatchEvent(TaskModel::EVENT_TASK_STEP, {.receiveNpc = 1});
    EXPECT_FALSE(fresh.actionButton(1)->isVisible());
}

}  // namespace
}  // namespace reef::legacy::test
