/*
 * Steps frame animations by hand and reads which frame each view shows. The fixture registers
 * numbered frames whose width equals their number, play adds a view to the scene and starts it,
 * and framesOver ticks the shared animation manager and writes one digit per tick. As the manager
 * is shared, each such tick also advances the other running animations, which the last test relies
 * on.
 */
#include "app/views/common_view/animation_view.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/utils/animation_mgr.h"
#include "engine/engine.h"
#include "engine/render/sprite_frame_cache.h"
#include "support/game_test.h"

namespace reef::test {
namespace {

constexpr int SWIMMING = 1;    // 7 frames of 200 ms, looping
constexpr int DYING = 2;       // 2 frames of 300 ms, five times
constexpr int SCALED_ROW = 6;  // 3 frames of 200 ms, five times, scale 0.8

class FrameAnimations : public GameTest {
protected:
    /// Each frame is as wide as its number, which tells a test which one is shown.
    FrameAnimations() {
        startEmpty();
        scene = &engine().scene()->add<Node>();
        // One blank texture serves all 21 frames, and its width of 8 leaves room for the widest
        // area, 7.
        const TexturePtr texture = Texture::blank({8, 8});
        for (const char* stem : {"fish_01_1", "fish_01_2", "fish_03_2"}) {
            for (int number = 1; number <= 7; ++number) {
                const Rect area{0, 0, static_cast<float>(number), 8};
                spriteFrames().add(fmt::format("{}_{:02}.png", stem, number), frameOf(texture, area));
            }
        }
    }

    /// The frame that is shown after each of so many ticks, 0 for none.
    static std::string framesOver(const AnimationView& view, int ticks, float dt) {
        std::string shown;
        for (int tick = 0; tick < ticks; ++tick) {
            // The manager is updated directly, so a test decides exactly how much time passes
            // between two digits.
            animationMgr().update(dt);
            shown += std::to_string(view.frame() ? static_cast<int>(view.frame()->size.width) : 0);
        }
        return shown;
    }

    AnimationView& play(AnimationParams params) {
        AnimationView& view = scene->add<AnimationView>(std::move(params));
        view.playAnime();
        return view;
    }

    Node* scene = nullptr;
    int completions = 0;
};

TEST_F(FrameAnimations, ALoopStepsOnceATickAtMostUntilItIsPausedOrStopped) {
    AnimationView& view = play({.animeId = SWIMMING, .callback = [this] { ++completions; }});
    // The size already comes from the first frame, although no frame is shown until the first 200
    // ms have passed.
    EXPECT_EQ(view.size(), (Size{1, 8}));
    // The time adds up to 0.101, 0.202, 0.303 and 0.404, so the steps fall on the second and
    // fourth tick.
    EXPECT_EQ(framesOver(view, 4, 0.101f), "0112");
    // Five seconds would cover 25 frames, yet each tick moves on by one, and 7 is followed by 1.
    EXPECT_EQ(framesOver(view, 8, 5), "34567123");

    animationMgr().pauseAnime();
    // Playing the row that is already set neither lifts the pause nor starts over: frame 3 stays
    // until resumeAnime, and 4 comes next.
    view.playAnime(SWIMMING);
    EXPECT_EQ(framesOver(view, 2, 5), "33");
    view.resumeAnime();
    EXPECT_EQ(framesOver(view, 1, 5), "4");

    view.stopAnime();
    EXPECT_EQ(framesOver(view, 2, 5), "44");
    view.playAnime();
    // After a stop the last frame remains until the restarted row has waited its full 200 ms,
    // hence 4 and then 1.
    EXPECT_EQ(framesOver(view, 2, 0.101f), "41");
    EXPECT_EQ(view.getTotalTime(), 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(FrameAnimations, ACountedRowCallsBackOneStepAfterItsLastFrame) {
    AnimationView& view = play({.animeId = SWIMMING});
    framesOver(view, 3, 1);
    view.playAnime(DYING, [this] { ++completions; });
    // Two frames of 0.3 s, five times over, make 3 s. A looping row reports 0 instead.
    EXPECT_FLOAT_EQ(view.getTotalTime(), 3);
    EXPECT_EQ(framesOver(view, 10, 0.301f), "1212121212");
    EXPECT_EQ(completions, 0);
    // The eleventh step completes the row. Frame 2 stays in view, and further ticks do not call
    // back again.
    EXPECT_EQ(framesOver(view, 3, 0.301f), "222");
    EXPECT_EQ(completions, 1);
}

TEST_F(FrameAnimations, AnUnknownRowLeavesTheViewAsItWas) {
    AnimationView& view = play({.animeId = SCALED_ROW});
    EXPECT_THAT([&] { view.setAnimeId(-4); },
                testing::ThrowsMessage<std::exception>(testing::StrEq("the animation[-4] is invalid")));
    EXPECT_FLOAT_EQ(view.scale().x, 0.8f);
    EXPECT_EQ(framesOver(view, 4, 1), "1231");
}

TEST_F(FrameAnimations, CallbacksMayAddAndRemoveAnimationsDuringTheTick) {
    Ref<AnimationView> doomed, recycled, born;
    const auto reshuffle = [&] {
        // The test's own reference is dropped last, so the view stays valid through its removal
        // and can then go away in the middle of the tick.
        doomed->removeFromParent();
        engine().releaseKept();
        doomed.reset();
        recycled->removeFromParent();
        scene->addChild(recycled).playAnime();
        born = play({.animeId = SWIMMING}).ref<AnimationView>();
    };
    // With no row to play, this view calls back on the first tick, and isRemove then takes it out
    // of the scene.
    const auto rowless = play({.callback = reshuffle, .isRemove = true}).ref<AnimationView>();
    doomed = play({.animeId = SWIMMING}).ref<AnimationView>();
    recycled = play({.animeId = SWIMMING}).ref<AnimationView>();
    const AnimationView& bystander = play({.animeId = SWIMMING});

    EXPECT_EQ(framesOver(bystander, 1, 1), "1");
    EXPECT_EQ(rowless->parent(), nullptr);
    EXPECT_FALSE(animationMgr().contains(rowless->getAnimation()));
    // An animation added during a tick is not stepped by that same tick, so its first frame comes
    // with the next one.
    EXPECT_EQ(born->frame(), nullptr);
    EXPECT_EQ(framesOver(*born, 2, 1), "12");
    EXPECT_EQ(recycled->getAnimation().frameIndex(), 2);
}

}  // namespace
}  // namespace reef::test
