/*
 * Checks how a character picks and mirrors its animation by angle, reports its actions through
 * hooks, and carries effects and a name. A subclass records the hooks, so the order of events can
 * be compared.
 */
#include <numbers>

#include "app/views/legacy/character_sprite.h"
#include "engine/base/error.h"
#include "engine/engine.h"
#include "engine/text/label.h"
#include "support/game_test.h"

namespace reef::legacy::test {
namespace {

using reef::test::GameTest;
using std::numbers::pi;
using testing::ElementsAre;

/// Notes what the hooks hear.
class Diver : public Sprite {
public:
    using Sprite::Sprite;
    std::vector<std::string> heard;

protected:
    void onActionComplete(const std::string& name) override { heard.push_back("complete " + name); }
    void onPlayAction(const std::string& name, const std::string& event, const std::string& text) override {
        heard.push_back(name + " " + event + ":" + text);
    }
};

class Characters : public GameTest {
protected:
    Characters() { startEmpty(); }
    Diver& make(int id = 1) {
        auto& diver = engine().scene()->add<Diver>(id);
        diver.setPosition(400, 200);
        return diver;
    }
};

TEST_F(Characters, FaceTheirSectorMirroredWestAndFinishAOneShotAction) {
    Diver& diver = make();
    // West has no pictures of its own: it uses set 3 flipped by a scale of -1.
    diver.play(Action::STAND, pi);
    EXPECT_EQ(diver.getAnim(), diver.getAnims().at("3"));
    EXPECT_FLOAT_EQ(diver.getAnim()->scale().x, -1);
    const AnimationSp* side = diver.getAnim();
    diver.play(Action::STAND, pi + 0.3);
    // A small turn stays within the same sector, so the same animation object is kept.
    EXPECT_EQ(diver.getAnim(), side);

    diver.play(Action::ATTACK, 3 * pi / 2);
    EXPECT_EQ(diver.getAnim(), diver.getAnims().at("1"));
    // Long enough for the attack to end. The hit is heard before the completion, and afterwards no
    // action is current.
    player.wait(0.7);
    EXPECT_EQ(diver.getAnimName(), std::nullopt);
    EXPECT_THAT(diver.heard, ElementsAre("attack hit:harpoon", "complete attack"));
    // No action is current now: turning only keeps the angle, and loading only loads.
    diver.turn(pi);
    EXPECT_DOUBLE_EQ(diver.angle(), pi);
    diver.reloadAnim(3);
    EXPECT_EQ(diver.getAnims().size(), 2u);

    diver.play(Action::MOVE, 0, 0);
    diver.setTimeScale(2);
    // The last argument starts the running action anew, which also resets the doubled speed to 1.
    diver.play(Action::MOVE, 0, 0, true);
    EXPECT_EQ(diver.getAnim()->getTimeScale(), 1);
    // Now an action is current, so turning flips the picture at once.
    diver.turn(pi);
    EXPECT_FLOAT_EQ(diver.getAnim()->scale().x, -1);
    EXPECT_THROW(diver.play("", 0), Error);
}

TEST_F(Characters, CarryEffectsWhereTheirRowsPutThem) {
    Diver& diver = make();
    diver.play(Action::STAND, pi);
    // The offset of 20 is given for a character facing east; facing west it becomes -20.
    Effect* top = diver.addEffectById(9002, 20);
    ASSERT_NE(top, nullptr);
    // An effect already carried is not added twice, and the second call returns null.
    EXPECT_EQ(diver.addEffectById(9002), nullptr);
    EXPECT_FLOAT_EQ(top->position().y, 130);
    EXPECT_FLOAT_EQ(top->position().x, -20) << "mirrored for the west";
    EXPECT_FLOAT_EQ(diver.addEffectById(9003)->position().y, 45);
    EXPECT_FLOAT_EQ(diver.addEffectById(9001, 0, 7.0f)->position().y, 7);
    player.wait(1);
    EXPECT_FALSE(diver.getEffects().contains(9001)) << "a one-shot effect removes itself";
    EXPECT_TRUE(diver.removeEffectById(9003));
    EXPECT_FALSE(diver.removeEffect(nullptr));

    // Clearing a name before one was set must do no harm.
    diver.setName(std::nullopt);
    diver.setName("Nemo");
    EXPECT_FALSE(diver.nameLabel().isVisible());
    EXPECT_EQ(diver.nameLabel().text(), "Nemo");
    EXPECT_THROW(engine().scene()->add<Sprite>(99), Error);
}

}  // namespace
}  // namespace reef::legacy::test
