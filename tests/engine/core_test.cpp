/*
 * Exercises timers, events, the node tree, actions, the clock and text helpers by stepping a real
 * engine by hand. The fixture runs an empty scene, and callbacks made by note() append their text
 * to one shared list, so a test proves both what ran and in which order. Engine errors land in
 * that same list through the error hook. Time moves when a test calls step() or run(), which makes
 * frame counts exact. The last two tests need no engine and call the text functions directly.
 */
#include <gmock/gmock.h>

#include "engine/actions/actions.h"
#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/time/device_clock.h"

namespace reef::test {
namespace {

using testing::ElementsAre;

class EngineCore : public testing::Test {
protected:
    EngineCore() {
        // note() builds a callback, and the trailing parentheses run it at once. The message is
        // copied into a string, since the hook gets just a view of it.
        diagnostics().errorHook = [this](std::string_view message, std::string_view) { note(std::string(message))(); };
        engine_.runScene(scene);
    }

    // The text moves into the callback, which may run many times and therefore copies it into the
    // list instead of moving it out.
    std::function<void()> note(std::string text) {
        return [this, text = std::move(text)] { notes.push_back(text); };
    }

    void run(int frames) {
        while (frames-- > 0) engine_.step(Engine::DEFAULT_FRAME_INTERVAL);
    }

    // Members die in reverse order: the scene first, then the engine, then this list. A callback
    // that runs while the engine shuts down still finds the list alive.
    std::vector<std::string> notes;
    Engine engine_;
    Ref<Node> scene = create<Node>();
};

// One step of 1 s makes the timers at 0.1, 0.2, 0.25 and 0.3 due together. They must run by due
// time, though "late" was registered first. The repeating timer ticks once here, not ten times.
TEST_F(EngineCore, TimersDueInOneSlowFrameRunByDueTimeAndSurviveErrors) {
    scheduler().after(0.3, note("late"));
    const TimerHandle doomed = scheduler().after(0.25, note("cancelled"));
    // At 0.2 this cancels the timer due at 0.25, which is already due in the same step and must
    // still stay silent. Both requests come before the error and must outlast it. The nextFrame
    // callback has to wait for the following step.
    scheduler().after(0.2, [&] {
        scheduler().cancel(doomed);
        scheduler().nextFrame(note("next frame"));
        fail("broken");
    });
    scheduler().every(0.1, note("tick"));

    engine_.step(1);
    EXPECT_THAT(notes, ElementsAre("tick", "broken", "late"));
    run(1);
    EXPECT_EQ(notes.back(), "next frame");
}

// Sixty frames make a second. After 119 frames one tick has come, and the 120th brings the second,
// so the interval must not restart late or lose a frame to rounding.
TEST_F(EngineCore, AnIntervalKeepsItsPaceAndCanCancelItself) {
    int ticks = 0;
    // The handle is captured by reference because it gets its value after every() returns.
    // Cancelling from inside the third tick leaves the count at 3, although 300 more frames cover
    // another five seconds.
    TimerHandle timer = scheduler().every(1, [&] {
        if (++ticks == 3) scheduler().cancel(timer);
    });
    run(119);
    EXPECT_EQ(ticks, 1);
    run(1);
    EXPECT_EQ(ticks, 2);
    run(300);
    EXPECT_EQ(ticks, 3);
}

// The first listener removes the second before its turn comes, so "removed" is not noted. On the
// second dispatch it removes the same handle again, which must do no harm.
TEST_F(EngineCore, ListenersMayChangeOrDestroyTheirDispatcher) {
    constexpr Event<int> SCORE{"score"};
    auto dispatcher = std::make_unique<EventDispatcher>();
    ListenerHandle second{};
    dispatcher->addEventListener(SCORE, [&] { dispatcher->removeEventListener(second); });
    second = dispatcher->addEventListener(SCORE, note("removed"));
    // Registered under other capitals than the dispatched event, this listener is still called.
    // Score 1 stops the dispatch; score 2 destroys the dispatcher in the middle of its own loop.
    // Either way the listener after it must not run.
    dispatcher->addEventListener(
        Event<int>{"SCORE"},
        [&](int score, Dispatch& dispatch) {
            notes.push_back(fmt::format("{} {} {}", dispatch.name, dispatch.tag, score));
            score == 1 ? dispatch.stop() : dispatcher.reset();
        },
        "tag");
    dispatcher->addEventListener(SCORE, note("never reached"));

    dispatcher->dispatchEvent(SCORE, 1);
    dispatcher->dispatchEvent(SCORE, 2);
    EXPECT_THAT(notes, ElementsAre("SCORE tag 1", "SCORE tag 2"));
}

// Removing the window must silence what its child button started: listener, timer, guarded reply
// and the rest of the running sequence. The button itself must stay usable until the callback has
// finished, hence the setName after the removal.
TEST_F(EngineCore, RemovingANodeSilencesItsSubtreeAndKeepsItToTheEndOfTheFrame) {
    constexpr Event<> PING{"ping"};
    EventDispatcher dispatcher;
    Node& window = scene->add<Node>();
    Node& button = window.add<Node>();
    // A weak pointer, so that the test does not keep the button alive itself.
    const std::weak_ptr<Node> alive = button.ref();
    button.listen(dispatcher, PING, note("listener"));
    button.after(0.1, note("timer"));
    auto reply = button.guard(note("reply"));
    button.runAction(act::sequence({act::call([&] {
                                        window.removeFromParent();
                                        button.setName("still here");
                                        dispatcher.dispatchEvent(PING);
                                        reply();
                                    }),
                                    act::call(note("action"))}));
    // Half a second, well past the 0.1 s at which the timer would have fired.
    run(30);
    EXPECT_THAT(notes, ElementsAre());
    EXPECT_TRUE(alive.expired());
}

TEST_F(EngineCore, ChildrenStandByZThenArrival) {
    for (const auto& [name, z] : {std::pair{"a", 0}, {"b", -1}, {"c", 0}, {"d", 1}}) {
        scene->addChild(create<Node>(), z).setName(name);
    }
    // The order before this is b, a, c, d. Moving b to 0 puts it behind a and c, which already
    // stand there, as if it had just arrived.
    scene->child("b").setLocalZOrder(0);
    for (const auto& child : scene->children()) notes.push_back(child->name());
    EXPECT_THAT(notes, ElementsAre("a", "c", "b", "d"));
    EXPECT_THROW(scene->child("e"), Error);
}

TEST_F(EngineCore, PointsConvertThroughAnchorClockwiseTurnAndMirroring) {
    Node& node = scene->add<Node>();
    node.setSize({40, 20});
    node.setAnchor(anchor::CENTER);
    node.setPosition(100, 100);
    node.setRotation(90);
    node.setScale({-2, 1});
    // The corner lies (20, 10) from the centre anchor. Scaling makes that (-40, 10), a clockwise
    // quarter turn (10, 40), and the position (110, 140).
    EXPECT_LT(distance(node.toWorld({40, 20}), {110, 140}), 1e-3);
    EXPECT_LT(distance(node.toLocal({110, 140}), {40, 20}), 1e-3);
    // A node scaled to nothing has no inverse transform. Even the world point at its anchor must
    // map outside its bounds, so that nothing can hit it.
    node.setScale(0);
    EXPECT_FALSE(node.localBounds().contains(node.toLocal({100, 100})));
}

// The 50 moves of 0.01 s are shorter than a frame, so time left over from one must flow into the
// next. They fill 30 frames, the spawn another 30, and "done" must come on frame 60, not on 59.
TEST_F(EngineCore, ChainedActionsLoseNoTimeAndEndOnTarget) {
    Node& node = scene->add<Node>();
    node.setRotation(350);
    node.runAction(act::sequence({act::repeat(act::moveBy(0.01f, {1, 0}), 50),
                                  act::spawn({act::jumpTo(0.5f, {0.1f, 333.3f}, 80, 3, ease::backOut()),
                                              act::rotateTo(0.25f, 10), act::fadeOut(0.2f)}),
                                  act::call(note("done"))}));
    run(30);
    EXPECT_NEAR(node.position().x, 50, 0.01);
    run(7);
    // The turn from 350 to 10 takes the short way through 0. After 7 frames, 0.117 of 0.25 s, it
    // has covered about 9.3 of the 20 degrees.
    EXPECT_NEAR(node.rotation(), 0, 1);
    run(22);
    EXPECT_THAT(notes, ElementsAre());
    run(1);
    EXPECT_THAT(notes, ElementsAre("done"));
    // Compared exactly: the end value must be the target itself, not a sum of small steps.
    EXPECT_EQ(node.position(), (Vec2{0.1f, 333.3f}));
    EXPECT_EQ(node.opacity(), 0);
    EXPECT_FALSE(node.hasActions());
}

TEST_F(EngineCore, EasingsShapeTheWayButNotTheEnds) {
    // Positions at half time on a way of 100 points. For example, in(2) gives 0.5 squared, or 25,
    // and out(2) the square root of 0.5, or 70.71. The back easings leave the range, below 0 or
    // above 100.
    const std::pair<Easing, float> halfWay[] = {
        {ease::in(2), 25},          {ease::out(2), 70.71f},     {ease::inOut(3), 50},
        {ease::sineIn(), 29.29f},   {ease::sineOut(), 70.71f},  {ease::backIn(), -8.77f},
        {ease::backOut(), 108.77f}, {ease::bounceIn(), 23.44f}, {ease::bounceOut(), 76.56f},
    };
    for (const auto& [easing, x] : halfWay) {
        Node& node = scene->add<Node>();
        node.runAction(act::moveTo(1, {100, 0}, easing));
        run(30);
        EXPECT_NEAR(node.position().x, x, 0.05);
        // One frame more than the second half needs, after which the end must be exact for
        // overshooting easings too.
        run(31);
        EXPECT_EQ(node.position().x, 100);
    }
}

TEST_F(EngineCore, ABlinkEndsAsVisibleAsItBegan) {
    Node& node = scene->add<Node>();
    node.runAction(act::blink(1, 3));
    int vanishings = 0;
    for (int frame = 0; frame < 70; ++frame) {
        const bool wasVisible = node.isVisible();
        run(1);
        // Counts changes from visible to hidden, not hidden frames, so the result does not depend
        // on how long a blink lasts.
        vanishings += wasVisible && !node.isVisible();
    }
    EXPECT_EQ(vanishings, 3);
    EXPECT_TRUE(node.isVisible());
}

// A node outside the scene does not act, so the first five frames note nothing. Afterwards an
// action without duration gets one round per frame; repeating it within a frame would never end.
TEST_F(EngineCore, ActionsWaitForTheSceneAndAnEndlessInstantOneDoesNotHang) {
    const auto node = create<Node>();
    node->runAction(act::repeatForever(act::call(note("round"))));
    run(5);
    scene->addChild(node);
    run(2);
    EXPECT_THAT(notes, ElementsAre("round", "round"));
}

TEST_F(EngineCore, AHandDrivenClockMovesWithTheFrames) {
    // Set before timeOf, so that building the time and formatting it use the same offset.
    deviceClock().setUtcOffset(8 * 3600);
    deviceClock().set(static_cast<double>(deviceClock().timeOf({2024, 2, 29, 23, 59, 59})));
    engine_.step(1.5);
    EXPECT_EQ(deviceClock().formatDate("%Y.%m.%d %H:%M", deviceClock().seconds()), "2024.03.01 00:00");
    // The largest second count must be held at the last year of the calendar, without overflowing
    // when the offset is added.
    EXPECT_EQ(deviceClock().localDate(INT64_MAX).year, 9999);
}

TEST(FormatText, SurvivesTextsThatDisagreeWithTheirArguments) {
    // The argument's own type counts, not the letter: 30.9 prints as 30 for d, and the integer 2
    // as 2.0 for f.
    EXPECT_EQ(formatText("%02d:%02d %s %.1f%%", 7, 30.9, std::string("x"), 2), "07:30 x 2.0%");
    EXPECT_EQ(formatText("%d and %s and %s.", "text", 1.5), "text and 1.5 and .");
    // Unknown conversions, huge widths and stray percent signs stay in the text as they are, and
    // the arguments go unused.
    EXPECT_EQ(formatText("%n %999999d 100% sure %", 1, 2), "%n %999999d 100% sure %");
    EXPECT_EQ(formatText("%03d %s", -5, "%s"), "-05 %s");
}

TEST(Strings, CountCharactersAndTolerateBrokenUtf8) {
    // Positions and lengths count characters. Both Chinese ones take three bytes, so counting
    // bytes would cut them apart.
    EXPECT_EQ(utf8Substring("a捕鱼b", 1, 2), "捕鱼");
    EXPECT_EQ(utf8Substring("ab", 5), "");
    // The invalid byte and the lead byte without its followers become one replacement character
    // apiece.
    EXPECT_EQ(decodeUtf8("a\xff\xe6"), U"a\ufffd\ufffd");
}

}  // namespace
}  // namespace reef::test
