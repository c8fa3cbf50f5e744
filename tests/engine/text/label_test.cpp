/*
 * Checks the measuring, layout and drawing of text, from outline fonts through bitmap fonts to
 * character maps. Layout is compared through sizes and pen positions, and drawing through counts
 * of pixels in an exact colour, which leave out softened edges. Several tests watch the glyph
 * count of the shared atlas to see whether drawing rasterised anything new.
 */
#include "engine/text/label.h"

#include "engine/render/renderer.h"
#include "engine/text/bitmap_label.h"
#include "engine/text/font_library.h"
#include "engine/text/letter_label.h"
#include "engine/text/text_layout.h"
#include "engine/ui/text.h"
#include "support/picture_test.h"

namespace reef::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Labels : public PictureTest {
protected:
    /// How many design points of the area show that colour in the last picture.
    int count(Pixel color, const Rect& area) const {
        int found = 0;
        for (float y = area.y; y < area.top(); ++y) {
            for (float x = area.x; x < area.right(); ++x) found += at(x, y) == color;
        }
        return found;
    }
};

TEST_F(Labels, ALetterLabelHasALetterForEachCharacterThatCanBeMovedAlone) {
    auto& letters = place<LetterLabel>({100, 100}, "鱼 ab", TextStyle{.size = 20, .color = color::RED});
    ASSERT_EQ(letters.letterCount(), 4u);
    EXPECT_FLOAT_EQ(letters.letter(1).position().x, letters.letter(2).position().x) << "a blank stands at what follows";
    EXPECT_LT(letters.letter(0).position().x, letters.letter(1).position().x);
    EXPECT_LT(letters.letter(2).position().x, letters.letter(3).position().x);

    // Moves one letter up by 60, so red must appear there and vanish from its old place.
    letters.letter(0).setPosition(letters.letter(0).position() + Vec2{0, 60});
    shoot();
    const Vec2 corner = letters.toWorld({0, 0});
    EXPECT_GT(count(RED, {corner.x, corner.y + 60, 20, 30}), 20);
    EXPECT_EQ(count(RED, {corner.x, corner.y, 20, 25}), 0);
    letters.setText("ab");
    EXPECT_EQ(letters.letterCount(), 2u);
}

TEST_F(Labels, TakeTheRoomOfTheirTextOrOfTheirBox) {
    const auto label = create<Label>("恭喜获得金币", TextStyle{.size = 20});
    const float line = label->size().height;
    EXPECT_FLOAT_EQ(label->size().width, 120);

    label->setBox({.size = {50, 0}, .lineSpacing = 4});
    // Two characters of 20 fit into 50, so six make three lines with two gaps of 4. The box height
    // of 0 leaves the height to the text.
    EXPECT_EQ(label->size(), (Size{50, 3 * line + 8}));
    EXPECT_FALSE(label->overflows());

    label->setBox({.size = {200, 100}, .hAlign = HAlign::right, .vAlign = VAlign::bottom});
    // The line is 120 wide, so aligning it right in 200 starts it at 80.
    EXPECT_FLOAT_EQ(label->layout().glyphs.front().pen.x, 80);
    EXPECT_LT(label->layout().glyphs.front().pen.y, line / 2);

    label->setBox({.size = {90, 30}});
    EXPECT_TRUE(label->overflows());
    label->setBox({.size = {90, 30}, .shrinkToFit = true});
    EXPECT_FALSE(label->overflows());
    // At 15 the six characters are exactly 90 wide and fit on one line. The shorter text below
    // must return to the style's 20 instead of keeping the reduced size.
    EXPECT_FLOAT_EQ(label->layout().fontSize, 15);
    label->setText("金币");
    EXPECT_FLOAT_EQ(label->layout().fontSize, 20);
}

TEST_F(Labels, EffectsLieBeneathTheLettersAndTakeNoRoom) {
    Label& label = place<Label>({100, 100}, "国", TextStyle{.size = 60, .color = color::RED});
    const Size bare = label.size();
    TextStyle style = label.style();
    style.outline = TextOutline{color::GREEN, 3};
    style.shadow = TextShadow{Color::rgb(0x0000ff), {100, 0}};
    label.setStyle(style);
    shoot();

    EXPECT_EQ(label.size(), bare);
    EXPECT_GT(count(RED, label.bounds()), 500);
    EXPECT_GT(count(GREEN, label.bounds()), 500);
    EXPECT_EQ(count(BLUE, label.bounds()), 0);
    EXPECT_GT(count(BLUE, {200, 100, bare.width, bare.height}), 1500);
}

TEST_F(Labels, AreRasterisedAtTheWindowsPixelSizeAndSetOnWholePixels) {
    display().open({.offscreen = true, .size = {2048, 1728}});
    // Counts fully white and partly covered pixels for one label drawn alone. The captured image
    // counts its rows from the top, so the label near the bottom is found in the last rows.
    const auto inkOf = [this](Vec2 corner, float fontSize, Vec2 scale) {
        scene->removeAllChildren();
        place<Label>(corner, "H国", TextStyle{.size = fontSize}).setScale(scale);
        display().draw();
        const Image picture = display().capture();
        std::pair<int, int> solidAndSoft;
        for (int y = 1400; y < 1728; ++y) {
            for (int x = 0; x < 300; ++x) {
                const int ink = picture.at(x, y).r;
                if (ink > 0) ++(ink == 255 ? solidAndSoft.first : solidAndSoft.second);
            }
        }
        return solidAndSoft;
    };
    const auto [solid, soft] = inkOf({10, 10}, 30, {1, 1});
    // Sharp letters have far more solid than soft pixels.
    EXPECT_GT(solid, 2 * soft);
    EXPECT_EQ(inkOf({10.3f, 10.2f}, 30, {1, 1}), std::pair(solid, soft));
    // Size 10 scaled by 3 must be about as sharp as size 30, which enlarging small letters would
    // not achieve.
    EXPECT_NEAR(inkOf({10, 10}, 10, {3, 3}).second, soft, soft / 10);
}

TEST_F(Labels, ShareOneBatchAndRasteriseLittleWhileTheyAreScaled) {
    for (int row = 0; row < 10; ++row) {
        const TextStyle style{.size = 16.f + row, .color = Color::rgb(0x102030 * row), .outline = TextOutline{}};
        place<Label>({10, 30.f * row}, "Gold 金币", style);
    }
    display().draw();
    EXPECT_EQ(renderer().statistics().drawCalls, 1);

    const size_t atRest = fonts().atlas().glyphCount();
    // The scale differs at each draw, and rasterising for each step would fill the atlas with
    // sizes that are shown once.
    for (float scale = 0; scale < 1.2f; scale += 0.05f) {
        scene->setScale(scale);
        display().draw();
    }
    EXPECT_EQ(fonts().atlas().glyphCount(), atRest);
}

TEST_F(Labels, ATextRasterisedAheadShowsItsDigitsWithoutRasterisingThem) {
    // Small letters fall on half pixels as well; the number pops up from nothing and then rests in a scaled parent.
    for (const float size : {20.f, 34.f}) {
        Node& parent = place<Node>({100, 100});
        parent.setScale(0.8f);
        Text& amount = parent.add<Text>("", TextStyle{.size = size, .color = color::RED, .outline = TextOutline{}});
        display().draw();
        amount.rasteriseAhead("0123456789+");
        const size_t ahead = fonts().atlas().glyphCount();

        amount.setText("+90817263541");
        for (int step = 0; step <= 10; ++step) {
            amount.setScale(static_cast<float>(step) / 10);
            display().draw();
        }
        // Draws once more at an unchanged scale: the number is now at rest, and the letters for
        // that state must have been prepared too.
        display().draw();
        EXPECT_EQ(fonts().atlas().glyphCount(), ahead) << size;
        parent.removeFromParent();
    }
}

TEST_F(Labels, KeepTheirLettersWhenTheAtlasStartsAfresh) {
    const Label& label = place<Label>({100, 100}, "国", TextStyle{.size = 60, .color = color::RED});
    shoot();
    const int before = count(RED, label.bounds());

    const Font& font = fonts().font(STANDARD_FONT);
    const int em = 250 * GlyphShape::STEPS_PER_PIXEL;
    constexpr size_t MORE_THAN_FIT = 120;
    // Asks for 120 different large glyphs, more than the atlas can hold. A count below 120
    // afterwards shows that it was emptied on the way, which drops the first label's letter as
    // well.
    for (char32_t c = U'龥'; c > U'龥' - MORE_THAN_FIT; --c) fonts().atlas().image(font, {font.glyph(c), em, em});
    EXPECT_LT(fonts().atlas().glyphCount(), MORE_THAN_FIT);

    const Label& later = place<Label>({300, 100}, "国", label.style());
    shoot();
    EXPECT_EQ(count(RED, label.bounds()), before);
    EXPECT_EQ(count(RED, later.bounds()), before);
}

TEST_F(Labels, BitmapLettersComeFromTheirPlaceInThePage) {
    writeImage("fonts/digits.png", {{RED, GREEN}, {BLUE, WHITE}});
    writeFile("fonts/digits.fnt",
              "common lineHeight=40 base=30\r\npage id=0 file=\"digits.png\"\r\n"
              "char id=49 x=20 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=30 page=0\r\n"
              "char id=50 x=0 y=20 width=20 height=20 xoffset=5 yoffset=20 xadvance=25 page=0\r\n"
              "kerning first=49 second=50 amount=-10\r\n");
    const BitmapLabel& label = place<BitmapLabel>({100, 100}, "fonts/digits.fnt", "1?2");
    const CharMapLabel& map = place<CharMapLabel>({300, 100}, "fonts/digits.png", Size{20, 20}, '0', "2091");
    shoot();

    EXPECT_EQ(label.shownText(), "12");
    // The "?" has no glyph and is left out. The width is 30 for "1", less 10 of kerning, plus 25
    // for "2".
    EXPECT_EQ(label.size(), (Size{45, 40}));
    EXPECT_EQ(at(110, 130), GREEN);
    EXPECT_EQ(at(110, 110), BLACK);
    // The "2" starts at 100 + 30 - 10 + 5 = 125. Without the kerning it would start at 135, and
    // this point would be black.
    EXPECT_EQ(at(127, 110), BLUE);

    // The page has four cells, for "0" to "3", so "9" is dropped and three cells of 20 remain.
    EXPECT_EQ(map.size(), (Size{60, 20}));
    EXPECT_EQ(at(310, 110), BLUE);
    EXPECT_EQ(at(330, 110), RED);
    EXPECT_EQ(at(350, 110), GREEN);
}

TEST_F(Labels, KeepTheGamesOwnWordsWholeAcrossLines) {
    const TextStyle style{.size = 20};
    // Room for five of the characters: the caption 切换账号, a name that the build takes from the text tables, would
    // end on the next line, so it starts there.
    const TextLayout layout = layOutText("确定切换账号吗？", style, TextBox{.size = {5 * 20 + 1, 0}});
    // Gives the height of the glyph for a character, counted from 0 in the text. The character
    // must have a glyph, as the result of the search is used unchecked.
    const auto baseline = [&](std::size_t character) {
        return std::ranges::find(layout.glyphs, character, &PlacedGlyph::character)->pen.y;
    };
    // Filling the line with five characters would split the caption, characters 2 to 5, after the
    // fourth.
    EXPECT_EQ(baseline(2), baseline(5));
    EXPECT_NE(baseline(1), baseline(2));
}

TEST_F(Labels, ABadFontIsAnErrorThatNamesItsFile) {
    writeFile("junk.ttf", "not a font at all");
    writeFile("junk.fnt", "common lineHeight=40\nchar id=49 x=0 y=0 width=9 height=9 page=3\n");
    const auto says = [](const char* text) { return ThrowsMessage<std::exception>(HasSubstr(text)); };
    EXPECT_THAT([] { create<Label>("a", TextStyle{.font = "absent.ttf"}); }, says("absent.ttf"));
    EXPECT_THAT([] { create<Label>("a", TextStyle{.font = "junk.ttf"}); }, says("junk.ttf"));
    // The second line refers to a page that was not declared, so the message carries that line
    // number.
    EXPECT_THAT([] { create<BitmapLabel>("junk.fnt"); }, says("junk.fnt:2"));
    EXPECT_THAT([] { create<BitmapLabel>("junk.ttf"); }, says("junk.ttf"));
}

}  // namespace
}  // namespace reef::test
