/*
 * Presses, drags and releases a joystick with a scripted finger and checks where the stick stands
 * and what its listener hears. The listener turns a report into text such as "moved 1.57", with
 * the angle in radians or "-" when there is none. A joystick without a parent stays at a fixed
 * place, while one inside a panel moves to the finger.
 */
#include "app/views/legacy/joystick.h"

#include <numbers>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "support/game_test.h"

namespace reef::legacy::test {
namespace {

using reef::test::GameTest;
using testing::ElementsAre;

constexpr const char* GROUND = "common/box_2_bg.png";
constexpr const char* STICK = "common/red_point.png";

class Joysticks : public GameTest {
protected:
    Joysticks() { startEmpty(); }

    Joystick& fixed(JoystickParams params = {}) {
        params.normal = STICK;
        params.background = GROUND;
        params.listener = [this](TouchPhase phase, std::optional<float> angle) {
            // Indexed by the phase's number, so the names must stand in the order of TouchPhase.
            constexpr const char* PHASES[] = {"began", "moved", "ended", "cancelled"};
            heard.push_back(
                fmt::format("{} {}", PHASES[static_cast<int>(phase)], angle ? fmt::format("{:.2f}", *angle) : "-"));
        };
        if (Widget* parent = params.parent) return parent->add<Joystick>(std::move(params));
        auto& stick = engine().scene()->add<Joystick>(std::move(params));
        stick.setPosition(400, 300);
        return stick;
    }
    static Vec2 restOf(const Joystick& stick) { return stick.toWorld(stick.size().center()); }

    std::vector<std::string> heard;
};

TEST_F(Joysticks, AFixedOneReportsTheDragsDirectionWithTheStickOnItsRim) {
    auto& stick = fixed();
    const float radius = stick.size().width / 2 - stick.getStickWidget().size().width;
    EXPECT_FLOAT_EQ(stick.maxStickRadius(), radius);
    EXPECT_EQ(stick.opacity(), 0);
    const Vec2 rest = restOf(stick);

    player.press(rest);
    // The stick goes out to the full radius however short the drag: below, 5 pixels up already put
    // it on the rim at pi / 2, heard as 1.57. The shift of 6 to the left is the same in both
    // directions.
    EXPECT_EQ(stick.getStickWidget().position(), (stick.size().center() + Vec2{radius - 6, 0}));
    EXPECT_EQ(stick.opacity(), Node::OPAQUE);
    player.moveTo(rest + Vec2{0, 5});
    EXPECT_EQ(stick.getStickWidget().position(), (stick.size().center() + Vec2{-6, radius}));
    player.release();
    EXPECT_EQ(stick.getStickWidget().position(), stick.size().center());
    EXPECT_EQ(stick.opacity(), 0);
    EXPECT_THAT(heard, ElementsAre("began 0.00", "moved 1.57", "ended -"));
    EXPECT_EQ(stick.getWidgetByName("btnStick"), &stick.getStickWidget());
    EXPECT_EQ(stick.getWidgetByName(""), nullptr);
}

TEST_F(Joysticks, MovesTooSoonAndMovesThatMayNotMoveTheStickAreToldSo) {
    auto& stick = fixed({.canMove = false, .minInterval = 0.1});
    const Vec2 rest = restOf(stick);
    // Two moves follow, one at once and one after 0.2 seconds, yet a single "moved -" is heard,
    // and the second does not shift the stick.
    player.press(rest + Vec2{-5, 0}).moveTo(rest + Vec2{0, 5});
    const Vec2 jumped = stick.getStickWidget().position();
    player.wait(0.2).moveTo(rest + Vec2{5, 0});
    EXPECT_EQ(stick.getStickWidget().position(), jumped);
    // The touch is over as soon as the joystick is disabled; together with the release below it
    // gives a single "ended -".
    stick.setEnabled(false);
    EXPECT_FALSE(stick.isTouching());
    player.release();
    EXPECT_FALSE(stick.handleTouch(TouchPhase::began, Vec2{}));
    EXPECT_THAT(heard, ElementsAre("began 3.14", "moved -", "ended -"));
}

TEST_F(Joysticks, AFloatingOneComesToTheFingerButStaysClearOfTheLowerLeftEdges) {
    auto& area = engine().scene()->add<Panel>(Size{600, 400});
    area.setPosition(100, 100);
    auto& stick = fixed({.parent = &area});

    player.press({110, 110});
    // The finger is at (10, 10) within the area, too near the corner, so the joystick stops where
    // its own lower left corner meets the area's.
    EXPECT_EQ(stick.position(), stick.size().center());
    player.moveTo(restOf(stick) + Vec2{0, 40}).release();
    player.press({500, 400});
    // (500, 400) in the world less the area's (100, 100) is (400, 300).
    EXPECT_EQ(stick.position(), (Vec2{400, 300}));
    EXPECT_THAT(heard, ElementsAre("began -", "moved 1.57", "ended -", "began -"));
}

}  // namespace
}  // namespace reef::legacy::test
