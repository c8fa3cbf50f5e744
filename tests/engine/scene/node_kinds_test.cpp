/*
 * Draws or steps one kind of scene node at a time and mostly checks single pixels of the result
 * against flat colours. The fixture writes tiny pictures whose pixels each cover 20 design points,
 * so expected coordinates can be worked out by hand, with heights counted upwards. Tests that
 * depend on time call run() before shoot(), because at() reads the last picture taken.
 */
#include "engine/actions/actions.h"
#include "engine/actions/frame_list.h"
#include "engine/base/error.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/nine_slice.h"
#include "engine/scene/particles.h"
#include "engine/scene/radial_progress.h"
#include "engine/scene/shapes.h"
#include "engine/scene/sprite.h"
#include "engine/scene/trail.h"
#include "support/picture_test.h"

namespace reef::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class NodeKinds : public PictureTest {
protected:
    NodeKinds() {
        writeImage("white.png", {{WHITE}});
        writeImage("corners.png", {{RED, GREEN}, {BLUE, WHITE}});
    }

    /// A file of white particles, 20 points wide, that live for a second.
    static std::string particleFile(const std::map<std::string, float>& numbers) {
        std::string text =
            "<plist><dict><key>image</key><string>white.png</string><key>endColor</key><string>#ffffff</string>";
        for (const auto& [key, value] : numbers) text += fmt::format("<key>{}</key><real>{}</real>", key, value);
        writeFile("test.plist",
                  text + "<key>life</key><real>1</real><key>startSize</key><real>20</real></dict></plist>");
        return "test.plist";
    }
};

TEST_F(NodeKinds, ASpriteIsUprightAndTurnsClockwiseAboutItsCentre) {
    scene->add<Sprite>("corners.png").setPosition(50, 50);
    auto& turned = scene->add<Sprite>("corners.png");
    turned.setPosition(150, 50);
    turned.setRotation(90);

    shoot();
    EXPECT_THAT((std::array{at(40, 60), at(60, 60), at(40, 40)}), ElementsAre(RED, GREEN, BLUE));
    EXPECT_THAT((std::array{at(140, 60), at(160, 60), at(160, 40)}), ElementsAre(BLUE, RED, GREEN));
}

TEST_F(NodeKinds, ANineSliceKeepsItsBordersUntilTheyNoLongerFit) {
    writeImage("box.png", {{RED, RED, RED}, {GREEN, WHITE, GREEN}, {BLUE, BLUE, BLUE}, {BLUE, BLUE, BLUE}});
    // The picture is 60 by 80 points, which leaves borders of 22 at the left, right and top and 42
    // at the bottom. At height 200 blue therefore still ends at 40 and red begins at 180.
    const Rect centre{22, 22, 16, 16};
    place<NineSlice>({0, 0}, "box.png", centre).setSize({200, 200});
    place<NineSlice>({300, 0}, "box.png", centre).setSize({22, 32});

    shoot();
    EXPECT_THAT((std::array{at(100, 39), at(100, 41), at(100, 178), at(100, 180)}),
                ElementsAre(BLUE, WHITE, WHITE, RED));
    EXPECT_THAT((std::array{at(19, 100), at(21, 100), at(180, 100), at(200, 100)}),
                ElementsAre(GREEN, WHITE, GREEN, BLACK));
    // Borders of 44 by 64 in all do not fit into 22 by 32, so they shrink to half: blue ends at 20
    // and red runs from 22 to 32.
    EXPECT_THAT((std::array{at(310, 18), at(310, 24), at(310, 33), at(323, 10)}), ElementsAre(BLUE, RED, BLACK, BLACK));
}

TEST_F(NodeKinds, RadialProgressSweepsFromTheTop) {
    const struct {
        float percentage;
        bool reversed;
        /// One letter for each eighth, clockwise from the top.
        std::string_view eighths;
    } cases[] = {{0, false, "........"}, {12.5f, false, "G......."}, {62.5f, false, "GGWWB..."},
                 {50, true, "....BBRR"}, {37.5f, true, ".....BRR"},  {250, false, "GGWWBBRR"}};
    auto& progress = scene->add<RadialProgress>("corners.png");
    progress.setPosition(50, 50);
    for (const auto& each : cases) {
        progress.setPercentage(each.percentage);
        progress.setReversed(each.reversed);
        shoot();
        std::string seen;
        // Samples the middle of each eighth. Sine gives x and cosine gives y, so the angle runs
        // clockwise from the top, starting near (55.7, 63.9).
        for (float angle = PI / 8; angle < 2 * PI; angle += PI / 4) {
            const Pixel p = at(50 + 15 * std::sin(angle), 50 + 15 * std::cos(angle));
            seen += p == RED ? 'R' : p == GREEN ? 'G' : p == BLUE ? 'B' : p == WHITE ? 'W' : '.';
        }
        EXPECT_EQ(seen, each.eighths) << each.percentage;
    }
}

TEST_F(NodeKinds, RadialProgressOfATrimmedFrameTurnsAboutTheWholePicture) {
    SpriteFrame trimmed = *findImage("white.png");
    trimmed.size = {60, 60};
    // The whole frame's middle is x = 30, so half a turn shows the content from 30 to 45. Turning
    // about the content's own middle, 35, would leave the sample at 32 black.
    trimmed.content = {25, 35, 20, 20};
    place<RadialProgress>({0, 0}, std::make_shared<SpriteFrame>(trimmed)).setPercentage(50);

    shoot();
    EXPECT_THAT((std::array{at(27, 45), at(32, 45), at(47, 45), at(35, 32)}), ElementsAre(BLACK, WHITE, BLACK, BLACK));
}

TEST_F(NodeKinds, ShapesDrawRectanglesCurvesAndCirclesUntilCleared) {
    auto& shapes = place<Shapes>({100, 100});
    shapes.addRect({0, -30, 20, 20}, color::RED);
    // The curve peaks at half the height of its middle point, 50 of 100, so it passes through
    // (150, 150).
    shapes.addCurve({0, 0}, {50, 100}, {100, 0}, 200, color::GREEN, 4);
    shapes.addCircle({-50, 0}, 10, Color{0, 0, 255});
    shoot();
    EXPECT_THAT((std::array{at(110, 80), at(150, 150), at(150, 156), at(150, 100)}),
                ElementsAre(RED, GREEN, BLACK, BLACK));
    EXPECT_THAT((std::array{at(50, 100), at(50, 107), at(43, 100), at(50, 112), at(58, 108)}),
                ElementsAre(BLUE, BLUE, BLUE, BLACK, BLACK));

    shapes.clear();
    shoot();
    EXPECT_EQ(at(110, 80), BLACK);
}

TEST_F(NodeKinds, ATrailLiesWhereItsNodeWasAndFadesAway) {
    auto& trail = place<Node>({100, 100}).add<Trail>(0.4f, 1, 30, "white.png");
    // A frame runs after each move, so the trail sees the places in between; one jump to the end
    // would leave no such path.
    for (const float x : {0, 50, 100, 150, 100}) {
        trail.setPosition(x, 0);
        run(Engine::DEFAULT_FRAME_INTERVAL);
    }
    shoot();
    EXPECT_GT(at(110, 110).r, 150);
    EXPECT_LT(at(110, 110).r, at(190, 110).r);
    EXPECT_EQ(at(150, 117), BLACK);

    run(0.45);
    display().draw();
    EXPECT_EQ(renderer().statistics().quads, 0);
}

TEST_F(NodeKinds, AFrameListShowsEachFrameForItsTime) {
    const std::vector frames{findImage("white.png"), findImage("corners.png")};
    auto& sprite = scene->add<Sprite>();
    sprite.runAction(act::repeat(act::frameList(frames, 0.2f), 2));
    // Each pass takes 0.18 seconds and looks at its middle: 0.09, 0.27, 0.45, 0.63 and 0.81.
    // Frames change every 0.2 seconds, and the last look falls after the end at 0.8, when the
    // second frame stays.
    for (const std::size_t expected : {0, 1, 0, 1, 1}) {
        run(0.09);
        EXPECT_EQ(sprite.frame(), frames[expected]);
        run(0.09);
    }
    EXPECT_EQ(sprite.size(), (Size{40, 40}));
}

TEST_F(NodeKinds, ABurstOfParticlesFliesAsItsEmitterIsTurnedAndThenRemovesItself) {
    const auto burst = create<Particles>(
        particleFile({{"maxParticles", 5}, {"emissionRate", 1000}, {"duration", 0.1}, {"angle", 90}, {"speed", 200}}));
    scene->addChild(burst).setPosition(100, 100);
    burst->setRotation(90);
    burst->setRemoveWhenFinished(true);

    // In half a second at speed 200 the particles fly 100 points. Angle 90 is up, and the node's
    // clockwise quarter turn makes it right, hence (200, 100).
    run(0.5);
    shoot();
    EXPECT_EQ(burst->count(), 5U);
    EXPECT_THAT((std::array{at(200, 100), at(100, 200), at(100, 100)}), ElementsAre(WHITE, BLACK, BLACK));
    run(0.6);
    EXPECT_EQ(burst->parent(), nullptr);
}

TEST_F(NodeKinds, ParticlesStayOnTheScreenOrGoWithTheEmittersParent) {
    const std::string file = particleFile({{"maxParticles", 10}, {"warmUp", 0.5}});
    auto& carrier = place<Node>({100, 100});
    carrier.add<Particles>(file);
    auto& carried = carrier.add<Particles>(file);
    carried.setSpace(Particles::Space::parent);
    carried.setY(100);
    // This frame must run before the carrier moves, so that particles already lie at the old
    // place.
    run(Engine::DEFAULT_FRAME_INTERVAL);
    carrier.setX(300);

    shoot();
    EXPECT_THAT((std::array{at(100, 100), at(300, 100), at(100, 200), at(300, 200)}),
                ElementsAre(WHITE, BLACK, BLACK, WHITE));
}

TEST_F(NodeKinds, ASenselessParticleFileIsAnError) {
    for (const char* key : {"maxParticles", "life"}) {
        // For life the file holds both this 0 and the fixed 1 after it, and the first must be
        // refused. For maxParticles the map keeps a single entry, and the case relies on that
        // being the 0.
        const std::string file = particleFile({{key, 0}, {"maxParticles", 1}});
        EXPECT_THAT([&] { create<Particles>(file); },
                    testing::ThrowsMessage<Error>(HasSubstr(fmt::format("test.plist:1: {} must be above 0", key))));
    }
}

TEST_F(NodeKinds, EveryShippedSheetLoadsAndEveryParticleFileEmits) {
    std::vector<std::string> systems;
    for (const std::string& name : files().list(files().packagePath() + "res")) {
        if (name.starts_with("particle/") && name.ends_with(".plist")) {
            systems.push_back(name);
        } else if (name.ends_with(".plist")) {
            spriteFrames().loadSheet(name);
        }
    }
    // An empty listing would let the loop below pass without checking anything.
    ASSERT_FALSE(systems.empty());
    for (const std::string& name : systems) {
        auto& particles = scene->add<Particles>(name);
        for (int i = 0; i < 40 && particles.count() == 0; ++i) run(0.05);
        EXPECT_GT(particles.count(), 0U) << name;
    }
}

}  // namespace
}  // namespace reef::test
