/*
 * Presses two skill buttons and an attack button wired to a faked map and player, then checks what
 * the fakes recorded and what the buttons show. The fixture puts the screen into the scene first
 * and hands its panel, a widget lookup and the map to SkillNode. Taps travel through the node to
 * the player, while map events and hand-fed ticks come back to the cells. Cool-down times are
 * plain fields of the fake skills, so a test must set them before the event or tick that reads
 * them.
 */
#include "app/views/legacy/skill_node.h"

#include "app/views/legacy/cool_down.h"
#include "app/views/view_base.h"
#include "engine/engine.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "support/game_test.h"
#include "utils/filter/filters.h"

namespace reef::legacy::test {
namespace {

using reef::test::GameTest;

// Declared ahead because a skill refers to its owner while the owner holds its skills by value.
class FakePlayer;

class FakeSkill : public MapSkill {
public:
    FakeSkill(FakePlayer& owner, int id, std::string icon) : owner_(owner), id_(id), icon_(std::move(icon)) {}
    std::string getIcon() const override { return icon_; }
    int getSkillId() const override { return id_; }
    double getCd() const override { return cd; }
    double getCdTime() const override { return left; }
    // Defined after FakePlayer, since turning the owner into a MapPlayer needs the complete class.
    MapPlayer& getOwner() const override;

    // Nothing here counts down by itself: tests write the remaining time directly.
    double cd = 10;
    double left = 0;

private:
    FakePlayer& owner_;
    int id_;
    std::string icon_;
};

class FakePlayer : public MapPlayer {
public:
    // The null entry gives the third slot no skill, so the buttons must cope with an empty place.
    std::vector<MapSkill*> getSpecSkills() const override { return {&thunder, &frost, nullptr}; }
    void normalAttack() override { ++attacks; }
    Vec2 getUITop() const override { return {512, 400}; }
    // Keeps the id and ignores the three numbers. It starts no cool-down.
    void useSkill(MapSkill& skill, double, double, double) override { used.push_back(skill.getSkillId()); }
    double getAngle() const override { return 0; }
    double getX() const override { return 0; }
    double getY() const override { return 0; }

    // Mutable because the const getSpecSkills hands out non-const pointers to both skills.
    mutable FakeSkill thunder{*const_cast<FakePlayer*>(this), 11, "thunder"};
    mutable FakeSkill frost{*const_cast<FakePlayer*>(this), 12, "frost"};
    int attacks = 0;
    std::vector<int> used;
};

MapPlayer& FakeSkill::getOwner() const {
    return owner_;
}

class FakeMap : public MapModel {
public:
    int getSceneId() const override { return 1; }
    MapPlayer& getCtrlPlayer() override { return player; }
    WeatherInfo getWeatherInfo() const override { return {}; }
    int getWeatherSeason() const override { return 1; }
    std::pair<double, bool> getNextDayNightTime() const override { return {0, false}; }
    bool isNight() const override { return false; }

    FakePlayer player;
};

/// A fight screen of the map, which hands its layout to the skill buttons.
class SkillButtons : public GameTest {
protected:
    SkillButtons() {
        startEmpty();
        auto screen = create<ViewBase>("legacy_skill_panel");
        screen->setPosition(SCREEN_CENTER);
        view = &engine().scene()->addChild(screen);
        // The cast throws if the root of the layout is not a Panel, so a wrong layout stops every
        // test of the fixture here.
        skills.emplace(
            dynamic_cast<Panel&>(*view->getUINode()), [this](std::string_view name) { return view->getUIChild(name); },
            map);
        player.waitFrames();
    }

    // Slots count from 1, as in pnlSkill_1, while the array counts from 0.
    SkillCellExtend& cell(int slot) { return *skills->cells()[slot - 1]; }
    bool grey(int slot) { return isGray(cell(slot).panel().child<Node>("spIcon")); }
    void tick(double dt) { skills->update(dt); }

    // Declared before skills and so destroyed after it, which keeps the map alive as long as the
    // node that was given it.
    FakeMap map;
    ViewBase* view = nullptr;
    std::optional<SkillNode> skills;
};

TEST_F(SkillButtons, ATapUsesTheSkillOnceAndTheOthersWaitForThePublicCoolDown) {
    EXPECT_TRUE(cell(3).cover().isVisible());
    player.tap("pnlSkill_1");
    // No cool-down has been reported yet, but the second tap must already be refused: one id is
    // recorded, and a message appears.
    player.tap("pnlSkill_1");
    EXPECT_EQ(map.player.used, std::vector<int>{11});
    EXPECT_TRUE(player.sees("The skill is still cooling down"));

    map.player.thunder.left = 2.3;
    map.dispatchEvent(MapModel::EVENT_USE_SKILL_RESULT, {.skillId = 11});
    tick(0.1);
    // The label rounds up, so 2.3 reads 3, and the cover shows 2.3 of 10, which is 23 percent.
    EXPECT_EQ(cell(1).label().text(), "3");
    EXPECT_NEAR(cell(1).cover().getPercentage(), 23, 0.01);
    EXPECT_FALSE(grey(1)) << "its flag was cleared by the tap already";
    EXPECT_TRUE(grey(2));
    // This skill has no time of its own left; the 1 is the shared wait that follows the use of the
    // other skill.
    EXPECT_EQ(cell(2).label().text(), "1");

    map.player.thunder.left = 0.5;
    // With the earlier 0.1 this makes 1.1 seconds since the event, enough to end the shared wait.
    // The first skill's own 0.5 still rounds up to 1.
    tick(1);
    EXPECT_EQ(cell(1).label().text(), "1");
    EXPECT_FALSE(grey(2));
    EXPECT_TRUE(cell(2).isEnabled());
    map.player.thunder.left = 0;
    tick(0.1);
    EXPECT_FALSE(cell(1).cover().isVisible());
    EXPECT_EQ(cell(1).label().text(), "");
    EXPECT_TRUE(cell(1).isEnabled());
}

TEST_F(SkillButtons, TheOwnerCanForbidSkillsAndTheAttackButtonAttacksOnlyWhenLetGoOnIt) {
    map.dispatchEvent(MapModel::EVENT_ENABLE_SKILL, {.enabled = false});
    EXPECT_TRUE(grey(1));
    EXPECT_TRUE(grey(2));
    EXPECT_TRUE(isGray(view->child<Node>("imgAttack")));
    player.tap("pnlSkill_2");
    EXPECT_TRUE(map.player.used.empty());
    map.dispatchEvent(MapModel::EVENT_ENABLE_SKILL, {.enabled = true});
    EXPECT_FALSE(grey(1));

    // The finger is lifted 200 away from the button, so no attack follows and the normal picture
    // must return.
    player.drag("btnAttack", {0, 200});
    EXPECT_EQ(map.player.attacks, 0);
    EXPECT_TRUE(view->child<Node>("imgAttack").isVisible());
    EXPECT_FALSE(view->child<Node>("imgPressed").isVisible());
    player.tap("btnAttack");
    EXPECT_EQ(map.player.attacks, 1);

    // A press that slides off must also bring the panel back to its normal scale.
    player.drag("pnlSkill_2", {0, -150});
    EXPECT_EQ(cell(2).panel().scale().x, 1);
    // After clearing, the event that greyed this button earlier no longer reaches it.
    skills->clearData();
    map.dispatchEvent(MapModel::EVENT_ENABLE_SKILL, {.enabled = false});
    EXPECT_FALSE(grey(1));
}

}  // namespace
}  // namespace reef::legacy::test
