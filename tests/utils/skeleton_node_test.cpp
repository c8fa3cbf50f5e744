/*
 * Checks SkeletonNode by playing small animations on it and comparing what its listeners report
 * and what is drawn. The fixture writes its own image, atlas and skeleton, loads the skeleton
 * through the cache, and make() places a node whose listeners append one line per event to a
 * shared list. Each test then advances time and compares that list, in order, with the expected
 * one.
 */
#include "utils/skeleton_node.h"

#include "support/picture_test.h"

namespace reef::test {
namespace {

using testing::ElementsAre;

/// A skeleton of one red region, with a looping dive that makes a sound halfway.
class Skeletons : public PictureTest {
protected:
    Skeletons() {
        writeImage("eel.png", {{RED}});
        writeFile("eel.atlas", R"({"regions": {"body": {"x": 0, "y": 0, "width": 20, "height": 20}}})");
        writeFile("eel.skel", R"({"bones": [{"name": "root"}, {"name": "body", "parent": "root", "x": 30}],
            "slots": [{"name": "skin", "bone": "body", "region": "body"}],
            "animations": {"dive": {"duration": 1, "events": [{"time": 0.5, "name": "sound", "string": "splash"}]},
                           "rest": {"duration": 0.4}, "hide": {"duration": 1, "slots": ["none"]}}})");
        skeleton = cache.loadSkeleton("eel.skel", "eel.atlas");
    }
    ~Skeletons() override { cache.releaseSkeleton("eel.skel"); }

    SkeletonNode& make() {
        auto& node = place<SkeletonNode>({100, 100}, skeleton, "eel.png");
        for (const auto type : {SkeletonEvent::Type::start, SkeletonEvent::Type::end, SkeletonEvent::Type::complete,
                                SkeletonEvent::Type::event}) {
            node.setListener(type, [this](const SkeletonEvent& event) {
                std::string note = fmt::format("{} {}", event.type, event.trackIndex);
                if (event.kind == SkeletonEvent::Type::complete) note += fmt::format(" x{}", event.loopCount);
                if (event.eventData) note += " " + event.eventData->name + ":" + event.eventData->stringValue;
                heard.push_back(note);
            });
        }
        return node;
    }

    // Declared before the skeleton pointer, so it is destroyed after it.
    AnimationCache cache;
    SkeletonPtr skeleton;
    std::vector<std::string> heard;
};

TEST_F(Skeletons, PlayTracksAndTellOfStartsPassesEventsAndEnds) {
    SkeletonNode& node = make();
    EXPECT_TRUE(node.hasAnimation("dive"));
    // The skeleton has no "fly". The refusal leaves no trace in the list either, which opens with
    // the start of "dive".
    EXPECT_FALSE(node.setAnimation(0, "fly", true));
    ASSERT_TRUE(node.setAnimation(0, "dive", true));
    ASSERT_TRUE(node.setAnimation(1, "rest", false));
    // Just over two passes of the one-second "dive": its sound falls at 0.5 and 1.5 and its passes
    // complete at 1 and 2. "rest" lasts 0.4, so it completes and ends before the first sound.
    run(2.05);
    EXPECT_EQ(node.animationOn(1), std::nullopt);
    EXPECT_EQ(node.animationOn(0), "dive");
    node.clearTracks();
    EXPECT_THAT(heard, ElementsAre("start 0", "start 1", "complete 1 x1", "end 1", "event 0 sound:splash",
                                   "complete 0 x1", "event 0 sound:splash", "complete 0 x2", "end 0"));
}

TEST_F(Skeletons, AreDrawnFromTheirAtlasAndStandStillWhilePausedOrStopped) {
    SkeletonNode& node = make();
    shoot();
    const Vec2 body = node.toWorld({30, 0});
    EXPECT_EQ(at(body.x, body.y), RED);
    node.setAnimation(2, "hide", true);
    shoot();
    EXPECT_NE(at(body.x, body.y), RED);
    // Undoes what "hide" did to the slot. The list is emptied after the tracks are cleared, so
    // nothing from "hide" is left in the comparisons below.
    node.setSlotsToSetupPose();
    node.clearTracks();
    heard.clear();

    node.setAnimation(0, "dive", false);
    node.pauseUpdates();
    run(2);
    EXPECT_THAT(heard, ElementsAre("start 0"));
    node.resumeUpdates();
    node.setTimeScale(2);
    // At double speed 0.55 seconds cover 1.1 seconds of animation, enough to pass the sound at 0.5
    // and the end at 1.
    run(0.55);
    EXPECT_THAT(heard, ElementsAre("start 0", "event 0 sound:splash", "complete 0 x1", "end 0"));
}

}  // namespace
}  // namespace reef::test
