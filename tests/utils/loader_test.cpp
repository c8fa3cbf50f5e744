/*
 * Exercises the batch loader together with the animation cache that its skeleton items go through.
 * Items are added in batches, `start` begins the run, and listeners hear a progress event as each
 * item finishes and a completion event at the end. The fixture writes both kinds of event into
 * `heard`, so the tests compare whole sequences. The later tests turn to the cache, which counts
 * loads of skeletons and atlases and drops them after as many releases.
 */
#include "utils/loader.h"

#include "engine/base/error.h"
#include "engine/render/texture_cache.h"
#include "engine/system/crypto.h"
#include "support/system_test.h"
#include "utils/skeleton_data.h"

namespace reef::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::string_view ONE_PIXEL_PNG =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAAAAAA6fptVAAAACklEQVR4nGNgAAAAAgABSK+kcQAAAABJRU5ErkJggg==";

class ResourceLoading : public SystemTest {
protected:
    // The three files share the name "eel", which is all that an ANIMATION item gives. The bone
    // "fin" sits at x 4 so that scaling can be seen.
    ResourceLoading() {
        put("eel.png", *fromBase64(ONE_PIXEL_PNG));
        put("eel.atlas", R"({"regions": {"fin": {"x": 0, "y": 0, "width": 1, "height": 1}}})");
        put("eel.skel", R"({"bones": [{"name": "body"}, {"name": "fin", "parent": "body", "x": 4, "region": "fin"}],
                            "animations": {"swim": {"duration": 1.5}}})");
        loader->events().addEventListener(Loader::EVENT_PROGRESS, [this](const LoadProgress& progress) {
            // Gives lines such as "shot.mp3 1/2": one item left out of two.
            heard.push_back(fmt::format("{} {}/{}", progress.path, progress.left, progress.total));
            lastData = progress.data;
        });
        loader->events().addEventListener(Loader::EVENT_COMPLETE,
                                          [this](bool finished) { heard.push_back(finished ? "done" : "stopped"); });
    }

    Loader::BatchCallback say(std::string text) {
        return [this, text](Loader&, const LoadItem&) { heard.push_back(text); };
    }

    // The assertions end this helper, not the test that calls it.
    void load() {
        ASSERT_TRUE(loader->start());
        ASSERT_TRUE(runUntil([&] { return !loader->isLoading(); }));
    }

    std::vector<std::string> heard;
    LoadData lastData;
    TaskSch tasks;
    AnimationCache animations;
    // Declared last so that it is destroyed before the tasks and animations it was given.
    std::unique_ptr<Loader> loader = std::make_unique<Loader>(tasks, animations);
};

TEST_F(ResourceLoading, APathSharedByBatchesLoadsAndCountsOnce) {
    put("shot.mp3", "sound");
    loader->addItems({{LoadType::IMAGE, "eel.png"}, {LoadType::SOUND, "shot.mp3"}}, say("first"));
    loader->addItems({{LoadType::IMAGE, "eel.png"}}, say("second"));
    load();
    // The image stands in both batches, yet the total is 2. A batch callback runs when the last
    // item of its batch is there, ahead of that item's progress event; the image completes both
    // batches, hence "first" and "second" in a row.
    EXPECT_THAT(heard, ElementsAre("shot.mp3 1/2", "first", "second", "eel.png 0/2", "done"));
    EXPECT_EQ(std::get<TexturePtr>(lastData), textures().find("eel.png"));
}

TEST_F(ResourceLoading, AnEmptyRunCompletesAtOnce) {
    // Returns false as there is nothing to wait for, but the listeners still hear a progress event
    // without a path and then the completion.
    EXPECT_FALSE(loader->start());
    EXPECT_THAT(heard, ElementsAre(" 0/0", "done"));
}

TEST_F(ResourceLoading, ItemsMayFinishThemselvesLater) {
    // A callback or step that returns true keeps its item open until `checkTask` is called with
    // its path; false finishes it directly.
    loader->addItems({{LoadType::IMAGE, "eel.png", [](auto&, auto&) { return true; }},
                      {.type = LoadType::CUSTOM, .path = "later", .step = [] { return true; }},
                      {.type = LoadType::CUSTOM, .path = "now", .step = [] { return false; }}});
    loader->start();
    // Neither a second start nor new items are allowed while a run is going on.
    EXPECT_THROW(loader->start(), Error);
    EXPECT_THROW(loader->addItems({}), Error);
    ASSERT_TRUE(runUntil([] { return textures().find("eel.png") != nullptr; }));
    // The texture has arrived by now, but its item is still open, so the count stays at 2.
    EXPECT_THAT(heard, ElementsAre("now 2/3"));
    // The second "later" finds its item already finished and must not count again.
    for (const char* path : {"later", "later", "eel.png"}) loader->checkTask(path);
    EXPECT_THAT(heard, ElementsAre("now 2/3", "later 1/3", "eel.png 0/3", "done"));
}

TEST_F(ResourceLoading, AfterAStopLoadsArriveWithoutEvents) {
    bool arrived = false;
    // `exchange` returns the old value, false, so the item would count as finished as soon as it
    // arrives. After the stop, its callback still runs, but neither progress nor "batch" is heard.
    loader->addItems({{LoadType::IMAGE, "eel.png", [&](auto&, auto&) { return std::exchange(arrived, true); }},
                      {.type = LoadType::CUSTOM, .path = "stop", .step = [&] { return loader->stop(), false; }}},
                     say("batch"));
    loader->start();
    ASSERT_TRUE(runUntil([&] { return arrived; }));
    EXPECT_THAT(heard, ElementsAre("stopped"));
}

TEST_F(ResourceLoading, AListenerMayDestroyTheLoaderMidway) {
    loader->addItems({{LoadType::IMAGE, "eel.png"}, {LoadType::CUSTOM, "a"}, {LoadType::CUSTOM, "b"}});
    // Registered after the fixture's listener, which has therefore noted "a 2/3" before the loader
    // goes. Item "b" is then not reported, while the image still reaches the texture cache.
    loader->events().addEventListener(Loader::EVENT_PROGRESS, [&] { loader.reset(); });
    loader->start();
    ASSERT_TRUE(runUntil([] { return textures().find("eel.png") != nullptr; }));
    EXPECT_THAT(heard, ElementsAre("a 2/3"));
}

TEST_F(ResourceLoading, BrokenItemsAreReportedAndTheRunStillEnds) {
    // The bone names a parent that does not exist, which makes the whole skeleton invalid.
    put("eel.skel", R"({"bones": [{"name": "fin", "parent": "nobody"}]})");
    loader->addItems({{LoadType::IMAGE, "lost.png"},
                      {LoadType::ANIMATION, "eel"},
                      {.type = LoadType::CUSTOM, .path = "step", .step = []() -> bool { fail("broken step"); }}});
    load();
    EXPECT_EQ(heard.back(), "done");
    EXPECT_THAT(takeProblems(), testing::UnorderedElementsAre("broken step", HasSubstr("lost.png"),
                                                              "skeleton file [eel.skel] is invalid"));
    // The skeleton file is still broken here, so naming the atlas shows that the atlas is examined
    // first.
    EXPECT_THAT([&] { animations.loadSkeleton("eel.skel", "eel.png"); },
                ThrowsMessage<Error>("atlas file [eel.png] is invalid"));
}

TEST_F(ResourceLoading, ASkeletonIsSharedAndTakesItsAtlasAndTextureAlong) {
    loader->addItems({{LoadType::ANIMATION, "eel"}});
    load();
    EXPECT_THAT(heard, ElementsAre("eel.png 0/1", "done"));
    // Emptying `lastData` gives up the fixture's own hold on the skeleton; otherwise it could not
    // expire below.
    const std::weak_ptr skeleton = std::get<SkeletonPtr>(std::exchange(lastData, {}));
    // A second load besides the loader's, so two releases are needed. The second one also lets go
    // of the texture.
    EXPECT_EQ(animations.loadSkeleton("eel.skel", "eel.atlas"), skeleton.lock());

    animations.releaseSkeleton("eel.skel");
    EXPECT_FALSE(skeleton.expired());
    EXPECT_NE(textures().find("eel.png"), nullptr);
    animations.releaseSkeleton("eel.skel");
    EXPECT_TRUE(skeleton.expired());
    EXPECT_EQ(textures().find("eel.png"), nullptr);
}

TEST_F(ResourceLoading, RacingLoadsOfASkeletonShareTheFirstOnesData) {
    SkeletonPtr late;
    animations.loadSkeleton("eel.skel", "eel.atlas", 1, [&](const SkeletonPtr& data) { late = data; });
    // Overtakes the load begun above. The first data to be ready wins, so the other caller gets it
    // too, although it asked for scale 1: at 0.5 the bone's x of 4 becomes 2.
    const SkeletonPtr early = animations.loadSkeleton("eel.skel", "eel.atlas", 0.5F);
    runFrames(1);
    ASSERT_EQ(late, early);
    EXPECT_EQ(early->bones.at(1).parent, 0U);
    EXPECT_EQ(early->bones.at(1).position.x, 2);
    EXPECT_EQ(early->animations.at("swim").duration, 1.5F);

    const std::weak_ptr atlas = animations.loadAtlas("eel.atlas");
    // Gives back the atlas's own load. Two loads of the skeleton still keep the atlas, so it goes
    // with the second of their releases, even though `early` and `late` continue to hold the
    // skeleton.
    animations.releaseAtlas("eel.atlas");
    animations.releaseSkeleton("eel.skel");
    EXPECT_FALSE(atlas.expired());
    animations.releaseSkeleton("eel.skel");
    EXPECT_TRUE(atlas.expired());
}

}  // namespace
}  // namespace reef::test
