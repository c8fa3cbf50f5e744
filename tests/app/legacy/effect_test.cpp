/*
 * Plays skeleton effects against the game clock and checks how long they run, how often they call
 * back and when they leave the scene. `make` adds an effect that counts its end in `finished`, and
 * the fixture's audio listener collects sound names. The last test works on the plain animation
 * node, where retain and release decide whether the skeleton is kept once the node is off the
 * scene.
 */
#include <numbers>

#include "app/views/legacy/animation_sp.h"
#include "engine/audio/audio.h"
#include "engine/base/error.h"
#include "engine/engine.h"
#include "support/game_test.h"

namespace reef::legacy::test {
namespace {

using reef::test::GameTest;
using std::numbers::pi;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int ONCE = 9001, TWICE_MULTI = 9002, FOREVER_ANY = 9003;

class Effects : public GameTest {
protected:
    Effects() {
        startEmpty();
        audio().setListener([this](Audio::Kind, const std::string& name) { sounds.push_back(name); });
    }

    Effect& make(int id, std::optional<int> times = std::nullopt) {
        return engine().scene()->add<Effect>(
            EffectParams{.effectId = id, .times = times, .callback = [this] { ++finished; }, .isRemove = true});
    }

    int finished = 0;
    std::vector<std::string> sounds;
};

TEST_F(Effects, PlayTheirCountCallBackAndRemoveThemselves) {
    Effect& once = make(ONCE);
    // A finished effect removes itself, which would leave the reference `once` dangling, so its
    // end is watched through a weak pointer.
    const std::weak_ptr<Node> onceLeft = once.weak_from_this();
    once.play();
    player.wait(0.5);
    EXPECT_EQ(once.parent(), engine().scene());
    player.wait(0.3);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(onceLeft.expired());
    EXPECT_THAT(sounds, ElementsAre(HasSubstr("5101")));

    // A count of 2 loops once and then finishes, rather than playing once and never finishing.
    Effect& twice = make(TWICE_MULTI);
    const std::weak_ptr<Node> twiceLeft = twice.weak_from_this();
    twice.play(0);
    // After 0.9 seconds the count still stands at 1 from the first effect; the second effect ends
    // by 1.4 seconds.
    player.wait(0.9);
    EXPECT_EQ(finished, 1);
    player.wait(0.5);
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(twiceLeft.expired());

    Effect& forever = make(FOREVER_ANY);
    forever.play(pi / 2);
    EXPECT_FLOAT_EQ(forever.rotation(), 90);
    player.wait(3);
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(forever.isPlaying());
}

TEST_F(Effects, FaceTheirDirectionAndPlayAgainOnceStopped) {
    Effect& effect = engine().scene()->add<Effect>(EffectParams{.effectId = TWICE_MULTI});
    effect.play(pi);
    // At pi the effect plays "3" mirrored by a negative x scale; the turn to 0 makes the scale
    // positive again.
    EXPECT_EQ(effect.animationOn(effect.currentTrack()), "3");
    EXPECT_FLOAT_EQ(effect.scale().x, -1.2f);
    effect.play(0);
    EXPECT_FLOAT_EQ(effect.scale().x, 1.2f);
    effect.play(3 * pi / 2, Effect::DEFAULT_ANIMATION, 2);
    EXPECT_EQ(effect.animationOn(effect.currentTrack()), "1");
    const int track = effect.currentTrack();
    effect.play(3 * pi / 2, Effect::DEFAULT_ANIMATION, 2);
    // Asking again for what is already playing keeps the same track instead of starting over;
    // after stop() the same call does start it.
    EXPECT_EQ(effect.currentTrack(), track);

    effect.stop();
    effect.play(3 * pi / 2, Effect::DEFAULT_ANIMATION, 2);
    EXPECT_TRUE(effect.isPlaying());
    effect.play(0, "dance");
    EXPECT_EQ(effect.animationOn(effect.currentTrack()), "1");

    EXPECT_THROW(engine().scene()->add<Effect>(EffectParams{.effectId = 1}), Error);
}

TEST_F(Effects, GiveTheirSkeletonBackOnceWhenNobodyCanShowThemAgain) {
    auto kept =
        create<AnimationSp>(AnimationSpParams{.skel = "anim/effect/spark.skel", .atlas = "anim/effect/spark.atlas"});
    engine().scene()->addChild(kept);
    // Holds are counted: one retain before the removal keeps the skeleton, the second makes two,
    // and the skeleton goes at the release that brings the count to zero. `kept` keeps the node
    // itself alive so that it can still be asked.
    kept->retain();
    kept->removeFromParent();
    EXPECT_TRUE(kept->holdsSkeleton());
    kept->retain();
    kept->release();
    EXPECT_TRUE(kept->holdsSkeleton());
    kept->release();
    EXPECT_FALSE(kept->holdsSkeleton());

    // A hold alone keeps a node alive out of the scene, and the last release lets it go.
    AnimationSp& held = engine().scene()->add<AnimationSp>(
        AnimationSpParams{.skel = "anim/effect/spark.skel", .atlas = "anim/effect/spark.atlas"});
    const std::weak_ptr<Node> watched = held.ref();
    held.retain();
    held.removeFromParent();
    player.waitFrames();
    ASSERT_FALSE(watched.expired());
    held.release();
    EXPECT_TRUE(watched.expired());

    auto free =
        create<AnimationSp>(AnimationSpParams{.skel = "anim/effect/spark.skel", .atlas = "anim/effect/spark.atlas"});
    engine().scene()->addChild(free);
    free->pauseAnime();
    free->setTimeScale(3);
    // A speed set during the pause is remembered but not applied: the scale reads 0 until
    // resumeAnime brings up the 3.
    EXPECT_EQ(free->getTimeScale(), 0);
    free->resumeAnime();
    EXPECT_EQ(free->getTimeScale(), 3);
    free->removeFromParent();
    EXPECT_FALSE(free->holdsSkeleton());
}

}  // namespace
}  // namespace reef::legacy::test
