/*
 * Draws small scenes and checks pixels, draw call counts and error reports. The fixture supplies a
 * red and a green picture, and most tests place nodes, call shoot() and read points counted from
 * the bottom left. Statistics describe the latest frame, so they are read right after drawing.
 * Several tests draw again after a change, because state left over from one frame, such as clips,
 * stencils or buffer contents, must not show in the next.
 */
#include "engine/render/renderer.h"

#include <GLES2/gl2.h>

#include "engine/base/error.h"
#include "engine/render/program_cache.h"
#include "engine/scene/color_panel.h"
#include "engine/scene/rect_clip.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stencil_clip.h"
#include "support/picture_test.h"

namespace reef::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Rendering : public PictureTest {
protected:
    Rendering() {
        writeImage("red.png", {{RED}});
        writeImage("green.png", {{GREEN}});
    }

    static int drawCalls() {
        display().draw();
        return renderer().statistics().drawCalls;
    }
};

// Half transparent red over blue 200 leaves 200 * 127/255, about 100, of the blue. Added instead,
// it leaves all 200. With opacity 128 the alpha falls to about a quarter, giving 64 red and 150
// blue.
TEST_F(Rendering, BlendsStraightAlphaFilesNormallyAndAdditively) {
    writeImage("half.png", {{{255, 0, 0, 128}}});
    scene->add<ColorPanel>(Color{0, 0, 200});
    place<Sprite>({0, 0}, "half.png");
    place<Sprite>({20, 0}, "half.png").setBlend(BlendMode::additive);
    place<Sprite>({40, 0}, "half.png").setOpacity(128);
    place<Sprite>({60, 0}, "red.png").setColor({100, 255, 255});

    shoot();
    EXPECT_THAT(at(10, 10), near(128, 0, 100));
    EXPECT_THAT(at(30, 10), near(128, 0, 200));
    EXPECT_THAT(at(50, 10), near(64, 0, 150));
    EXPECT_THAT(at(70, 10), near(100, 0, 0));
}

// Each green square overlaps the red one of its own pair but no other pair. Drawing the reds first
// and then the greens changes nothing on screen, so two calls are enough.
TEST_F(Rendering, BatchesAcrossOtherTexturesOnlyWhereThePictureStaysTheSame) {
    for (float x = 0; x < 300; x += 30) {
        place<Sprite>({x, 0}, "red.png");
        place<Sprite>({x + 5, 5}, "green.png");
    }
    EXPECT_EQ(drawCalls(), 2);
    // The calls were counted without a window, so batching does not depend on one.
    EXPECT_FALSE(renderer().attached());

    // This red square covers part of the green one at x 125. It has to come after the greens,
    // which costs a third call.
    place<Sprite>({130, 10}, "red.png");
    shoot();
    EXPECT_EQ(renderer().statistics().drawCalls, 3);
    EXPECT_THAT((std::array{at(272, 2), at(280, 10), at(135, 15)}), ElementsAre(RED, GREEN, RED));
}

TEST_F(Rendering, EqualProgramStatesShareABatch) {
    const auto addShadow = [this](float strength) {
        // Every sprite gets a state object of its own, so batching has to compare the program and
        // its values, not the pointers.
        const auto state = std::make_shared<ProgramState>(programs().find(ProgramCache::ETC_SHADOW));
        state->setUniform("u_strength", std::array{strength});
        place<Sprite>({0, 0}, "red.png").setProgramState(state);
    };
    addShadow(1);
    addShadow(1);
    EXPECT_EQ(drawCalls(), 1);
    addShadow(2);
    EXPECT_EQ(drawCalls(), 2);
}

TEST_F(Rendering, DrawsMoreQuadsThanOneIndexBufferReachesAndKeepsTheirRoomForSmallerFrames) {
    // Asks for the size of the buffer bound at that moment, so it relies on the renderer leaving
    // its vertex buffer bound after a frame.
    const auto storageBytes = [] {
        GLint bytes = 0;
        glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &bytes);
        return bytes;
    };
    const SpriteFramePtr red = findImage("red.png");
    // At four vertices per quad this makes 66000, more than the 65536 a 16-bit index can reach.
    // The sprites lie left of the screen; the two visible ones come after them, beyond that limit.
    for (int i = 0; i < 16500; ++i) place<Sprite>({-50, 0}, red);
    place<Sprite>({0, 0}, red);
    place<Sprite>({10, 0}, "green.png");

    shoot();
    EXPECT_THAT((std::array{at(5, 10), at(15, 10)}), ElementsAre(RED, GREEN));
    const GLint largest = storageBytes();

    // Smaller frames write over the start of the same storage: what lies beyond their own quads must not be drawn.
    scene->removeAllChildren();
    place<Sprite>({0, 0}, red);
    Sprite& green = place<Sprite>({40, 0}, "green.png");
    shoot();
    EXPECT_EQ(at(45, 10), GREEN);
    // The green quad may still stand in the storage behind the red one. The black pixel proves
    // that the draw call stops at the new count.
    green.removeFromParent();
    shoot();
    EXPECT_THAT((std::array{at(5, 10), at(45, 10)}), ElementsAre(RED, BLACK));
    // The storage must not shrink or grow for the small frames.
    EXPECT_EQ(storageBytes(), largest);
}

// The window gives 0.5 pixels per point across and 1.5 up, so clips must be scaled separately on
// the two axes. The inner clip spans 150 to 350 but ends at 200, where the outer one does.
TEST_F(Rendering, NestedRectClipsFollowAStretchedWindow) {
    display().open({.offscreen = true, .size = {512, 864}});
    auto& outer = place<RectClip>({100, 100}, Size{100, 100});
    auto& inner = outer.add<RectClip>(Size{200, 200});
    inner.setPosition(50, 50);
    inner.add<ColorPanel>(color::RED).setPosition(-200, -200);
    outer.add<ColorPanel>(color::GREEN, Size{500, 10});
    // Lies outside both clips and is drawn after them, so it shows whether clipping has been
    // switched off again.
    place<Sprite>({1000, 550}, "green.png");

    shoot();
    EXPECT_EQ(renderer().pixelsPerPoint(), (Vec2{0.5f, 1.5f}));
    EXPECT_THAT((std::array{at(152, 152), at(198, 198), at(146, 170), at(170, 202)}),
                ElementsAre(RED, RED, BLACK, BLACK));
    EXPECT_THAT((std::array{at(105, 105), at(205, 105), at(1010, 560)}), ElementsAre(GREEN, BLACK, GREEN));
}

// The mask has a clear, a faint and a white cell of 20 points; the fourth point lies beside it.
// The faint alpha of 60 is 0.235, above 0 but below 0.3. At threshold 1 the mask's whole rectangle
// counts, even the clear part.
TEST_F(Rendering, StencilsHonourThresholdAndInversion) {
    writeImage("mask.png", {{CLEAR, {255, 255, 255, 60}, WHITE}});
    const struct {
        float threshold;
        bool inverted;
        std::array<Pixel, 4> row;
    } cases[] = {
        {1, false, {RED, RED, RED, BLACK}},
        {0, false, {BLACK, RED, RED, BLACK}},
        {0.3f, false, {BLACK, BLACK, RED, BLACK}},
        {0.3f, true, {RED, RED, BLACK, RED}},
    };
    for (float y = 0; const auto& each : cases) {
        // The exchange hands over the current y and moves it on by 20, so the four cases stack up
        // as rows at 0, 20, 40 and 60.
        auto& clip = place<StencilClip>({0, std::exchange(y, y + 20)}, create<Sprite>("mask.png"));
        // Puts the mask's corner on that of the clip; otherwise the cells would not line up with
        // the points checked below.
        clip.stencil().setAnchor(anchor::BOTTOM_LEFT);
        clip.setAlphaThreshold(each.threshold);
        clip.setInverted(each.inverted);
        clip.add<ColorPanel>(color::RED, Size{80, 20});
    }

    shoot();
    for (float y = 10; const auto& each : cases) {
        EXPECT_EQ((std::array{at(10, y), at(30, y), at(50, y), at(70, y)}), each.row) << "at y " << y;
        y += 20;
    }
}

// The inverted inner stencil lets red through from x 20 on, and the outer one cuts it off at 40.
// The green strip comes after the inner clip and must fill the outer one's full width, so leaving
// a nested clip has to bring back the outer mask.
TEST_F(Rendering, ANestedStencilLeavesTheOuterOneInForce) {
    auto& outer = scene->add<StencilClip>(create<ColorPanel>(color::WHITE, Size{40, 40}));
    auto& inner = outer.add<StencilClip>(create<ColorPanel>(color::WHITE, Size{20, 100}));
    inner.setInverted(true);
    inner.add<ColorPanel>(color::RED);
    outer.add<ColorPanel>(color::GREEN, Size{100, 10});

    shoot();
    EXPECT_THAT((std::array{at(10, 30), at(30, 30), at(50, 30)}), ElementsAre(BLACK, RED, BLACK));
    EXPECT_THAT((std::array{at(10, 5), at(30, 5), at(50, 5)}), ElementsAre(GREEN, GREEN, BLACK));
}

TEST_F(Rendering, AnErrorInsideAClipSpoilsNoLaterFrame) {
    struct Broken : Node {
        void draw(Renderer&, const DrawState&) override { fail("cannot draw"); }
    };
    // The failing node is the stencil itself, so the error strikes while the mask is being drawn.
    // Whatever state was set for that must be undone, or the red sprite would be missing from the
    // next frame.
    auto& clip = scene->add<StencilClip>(create<Broken>());
    place<Sprite>({0, 0}, "red.png");
    shoot();
    EXPECT_THAT(takeComplaints(), ElementsAre("cannot draw"));

    clip.removeFromParent();
    shoot();
    EXPECT_EQ(at(10, 10), RED);
}

// The first write comes before the texture has been drawn, the second after. Rows count from the
// top, so (0, 0) is the upper left and (20, 10) the lower right quarter. The untouched rest stays
// clear and shows black.
TEST_F(Rendering, WritesToATextureShowBeforeAndAfterItsFirstUse) {
    const TexturePtr atlas = Texture::blank({40, 20});
    atlas->write(0, 0, Image({20, 10}, RED));
    place<Sprite>({0, 0}, frameOf(atlas));
    shoot();
    atlas->write(20, 10, Image({20, 10}, BLUE));

    shoot();
    EXPECT_THAT((std::array{at(10, 15), at(10, 5), at(30, 5)}), ElementsAre(RED, BLACK, BLUE));
    // 30 plus a width of 20 goes past the texture's 40, which must be refused.
    EXPECT_THROW(atlas->write(30, 0, Image({20, 10})), Error);
}

// The texture is first needed in mid-frame, with a clip in force. Preparing it must not wipe the
// green background, and its unwritten middle must be clear. The second red cell, at x 30, falls
// outside the clip and stays hidden.
TEST_F(Rendering, ABlankTextureIsClearedOnTheCardWithoutTouchingTheFrameOrItsClip) {
    auto& background = scene->add<ColorPanel>(color::GREEN);
    const TexturePtr page = Texture::blank({40, 20});
    page->write(0, 0, Image({10, 10}, RED));
    page->write(30, 0, Image({10, 10}, RED));
    // First drawn inside a clip, after the background.
    auto& clip = place<RectClip>({0, 0}, Size{30, 20});
    clip.add<Sprite>(frameOf(page)).setAnchor(anchor::BOTTOM_LEFT);

    shoot();
    EXPECT_THAT((std::array{at(5, 15), at(20, 5), at(35, 15), at(100, 100)}), ElementsAre(RED, GREEN, GREEN, GREEN));
    // Without the background the screen must be black again, which shows that the next frame is
    // still cleared as usual.
    background.removeFromParent();
    shoot();
    EXPECT_THAT((std::array{at(5, 15), at(100, 100)}), ElementsAre(RED, BLACK));
}

// Loading accepts the faulty source, and the error comes up at the first draw. The sprite still
// appears in red, and the second frame adds no further complaint.
TEST_F(Rendering, AProgramFoundBrokenOnlyWhenDrawnIsReportedOnceAndPassedOver) {
    writeFile("bad.glsl", "void main() { nonsense }");
    const ProgramPtr program = programs().load("bad", "bad.glsl", "bad.glsl");
    place<Sprite>({0, 0}, "red.png").setProgramState(std::make_shared<ProgramState>(program));

    shoot();
    shoot();
    EXPECT_EQ(at(10, 10), RED);
    EXPECT_THAT(takeComplaints(), ElementsAre(HasSubstr("the program bad does not build")));
}

}  // namespace
}  // namespace reef::test
