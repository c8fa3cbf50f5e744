/*
 * Checks how images reach the screen through the caches for sprite sheets and textures. The
 * fixture writes a sheet picture with a red and a green square, and small builders produce the
 * property lists that cut it up. Most tests place sprites, take one picture and compare pixels at
 * points counted from the bottom left. Failing files must be reported by name and leave the caches
 * usable. Asynchronous loads answer while frames run, so those tests keep stepping until the
 * answers are in.
 */
#include <thread>

#include "engine/base/error.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "support/picture_test.h"

namespace reef::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ImageCaches : public PictureTest {
protected:
    // Two cells of 20 pixels make a picture of 40 by 20: red at x 0, green at x 20.
    ImageCaches() { writeImage("anim/sheet.tex", {{RED, GREEN}}); }

    static std::string frame(std::string_view name, std::string_view x, std::string_view more = "") {
        return fmt::format(
            "\n<key>{}</key><dict><key>x</key><integer>{}</integer><key>y</key><integer>0</integer>"
            "<key>width</key><integer>20</integer><key>height</key><integer>20</integer>{}</dict>",
            name, x, more);
    }

    static std::string sheet(const std::string& frames, const std::string& image = "sheet.tex") {
        return "<plist><dict><key>image</key><string>" + image + "</string><key>frames</key><dict>" + frames +
               "</dict></dict></plist>";
    }
};

// The visible 20 by 20 part sits 5 from the left and 10 from the top of a 60 by 80 source.
// Unflipped it covers x 5 to 25 and y 50 to 70. Flipped both ways it moves to x 35 to 55 and y 10
// to 30, here shifted by 100.
TEST_F(ImageCaches, ATrimmedFrameKeepsItsPlaceAlsoWhenFlipped) {
    writeFile("anim/sheet.plist",
              sheet(frame("fish.png", "20",
                          "<key>trimLeft</key><integer>5</integer><key>trimTop</key><integer>10</integer>"
                          "<key>sourceWidth</key><integer>60</integer><key>sourceHeight</key><integer>80</integer>")));
    spriteFrames().loadSheet("anim/sheet.plist");
    EXPECT_EQ(place<Sprite>({0, 0}, "#fish.png").size(), (Size{60, 80}));
    auto& flipped = place<Sprite>({100, 0}, "fish.png");
    flipped.setFlippedX(true);
    flipped.setFlippedY(true);

    shoot();
    EXPECT_THAT((std::array{at(5, 50), at(24, 69), at(4, 60), at(15, 70)}), ElementsAre(GREEN, GREEN, BLACK, BLACK));
    EXPECT_THAT((std::array{at(135, 10), at(154, 29), at(155, 20), at(145, 9)}),
                ElementsAre(GREEN, GREEN, BLACK, BLACK));
}

// A sprite looks its picture up when it is made and keeps it. One shot at the end therefore shows
// four states of the caches side by side.
TEST_F(ImageCaches, TheLanguagesFrameWinsAndAFrameWinsOverAFile) {
    writeImage("title.png", {{BLUE}});
    writeFile("anim/sheet.plist", sheet(frame("title.png", "0") + frame("English/title.png", "20")));
    place<Sprite>({0, 0}, "title.png");
    spriteFrames().loadSheet("anim/sheet.plist");
    place<Sprite>({20, 0}, "title.png");
    files().setVariantPrefix("English/");
    place<Sprite>({40, 0}, "title.png");
    // With the sheet gone, the name leads back to the file, as no file exists under the language's
    // prefix. The sprites placed before keep their frames.
    spriteFrames().removeSheet("anim/sheet.plist");
    place<Sprite>({60, 0}, "title.png");

    shoot();
    EXPECT_THAT((std::array{at(10, 10), at(30, 10), at(50, 10), at(70, 10)}), ElementsAre(BLUE, RED, GREEN, BLUE));
}

TEST_F(ImageCaches, ADamagedSheetNamesItsLineAndAddsNothing) {
    const std::string good = frame("good.png", "0");
    const std::pair<std::string, std::string> cases[] = {
        {sheet(good + frame("bad.png", "21")), ":3: bad.png lies outside"},
        {sheet(good + frame("bad.png", "nan")), ":3: x is not a number"},
        {sheet(good + "\n<key>bad.png</key><dict/>"), ":3: x is missing"},
        {sheet(good + "\n<key>bad.png</key>"), ":3: a key has no value"},
        {sheet(good + "\n<dict>"), ":3: "},
        {"<html/>", ":1: not a property list"},
    };
    for (const auto& [content, message] : cases) {
        writeFile("anim/sheet.plist", content);
        EXPECT_THAT([] { spriteFrames().loadSheet("anim/sheet.plist"); },
                    ThrowsMessage<Error>(HasSubstr("anim/sheet.plist" + message)));
        // The good frame comes first in the sheet, so adding frames while reading would leave it
        // behind. A sheet has to be checked whole before it is entered.
        EXPECT_FALSE(hasImage("good.png") || spriteFrames().isLoaded("anim/sheet.plist"));
    }
}

TEST_F(ImageCaches, AMissingOrDamagedImageIsNamedAndDrawsNothing) {
    std::string png = *files().read("anim/sheet.tex");
    writeFile("short.png", png.substr(0, png.size() / 2));
    writeFile("text.png", "not a picture");
    // Byte 16 is where a PNG keeps its width, after the signature and the head of its first chunk.
    // The size becomes 2147483647, which must be refused. This works on a copy, since the next
    // line changes the original.
    writeFile("huge.png", std::string(png).replace(16, 4, "\x7f\xff\xff\xff"));
    writeFile("inside.png", png.replace(png.find("IDAT") + 4, 8, "garbage!"));

    for (const std::string name : {"absent.png", "short.png", "text.png", "huge.png", "inside.png"}) {
        place<Sprite>({0, 0}, name);
        shoot();
        EXPECT_EQ(at(10, 10), BLACK) << name;
        // The broken sprites of earlier rounds are still in the scene. One complaint per round
        // shows that they are not reported again in later frames.
        EXPECT_THAT(takeComplaints(), ElementsAre(HasSubstr(name)));
    }
}

TEST_F(ImageCaches, OnlyUnusedTexturesAreFreedAndARemovedOneIsReadAgain) {
    writeImage("shown.png", {{RED}});
    place<Sprite>({0, 0}, "shown.png");
    // Kept weakly, so that the cache is the sole holder and may free it.
    const std::weak_ptr<Texture> unused = textures().load("anim/sheet.tex");
    textures().removeUnused();
    EXPECT_TRUE(unused.expired());
    EXPECT_NE(textures().find("shown.png"), nullptr);

    writeImage("shown.png", {{BLUE}});
    // The sprite already placed keeps the old red texture. The new one makes the cache read the
    // file again and gets blue.
    textures().remove("shown.png");
    place<Sprite>({20, 0}, "shown.png");
    shoot();
    EXPECT_THAT((std::array{at(10, 10), at(30, 10)}), ElementsAre(RED, BLUE));
}

TEST_F(ImageCaches, AsynchronousLoadsArriveLaterAndInOrderWithOrWithoutAWindow) {
    writeFile("text.png", "not a picture");
    for (const bool windowed : {false, true}) {
        if (windowed) display().open({.offscreen = true});
        // Frees what the first round loaded, so that the second one reads the files anew.
        textures().removeUnused();
        std::vector<int> widths;
        for (const char* name : {"anim/sheet.tex", "absent.png", "text.png", "anim/sheet.tex"}) {
            textures().loadAsync(name, [&](const TexturePtr& texture) {
                widths.push_back(texture ? texture->size().width : 0);
                // Fails in the first callback alone; the other three answers must still arrive.
                if (widths.size() == 1) fail("a broken callback");
            });
        }
        // A callback must not run inside loadAsync itself, not even for a missing file.
        EXPECT_TRUE(widths.empty());
        while (widths.size() < 4) {
            run(Engine::DEFAULT_FRAME_INTERVAL);
            // Lets the loading thread work while this loop steps frames.
            std::this_thread::yield();
        }
        EXPECT_THAT(widths, ElementsAre(40, 0, 0, 40));
        EXPECT_THAT(takeComplaints(), ElementsAre("a broken callback", HasSubstr("absent.png"), HasSubstr("text.png")));

        // A batch answers once, after its last load, with the textures that loaded.
        writeImage("blue.png", {{BLUE}});
        std::vector<std::vector<TexturePtr>> batches;
        textures().loadAllAsync({"anim/sheet.tex", "text.png", "blue.png"},
                                [&](std::vector<TexturePtr> loaded) { batches.push_back(std::move(loaded)); });
        while (batches.empty()) {
            run(Engine::DEFAULT_FRAME_INTERVAL);
            std::this_thread::yield();
        }
        // One more frame, to show that the batch does not answer a second time.
        run(Engine::DEFAULT_FRAME_INTERVAL);
        ASSERT_EQ(batches.size(), 1U);
        EXPECT_THAT(batches[0], ElementsAre(textures().find("anim/sheet.tex"), textures().find("blue.png")));
        // Drops the complaint about text.png, which would otherwise be left over for the next
        // check.
        takeComplaints();
    }
    place<Sprite>({0, 0}, "anim/sheet.tex");
    shoot();
    EXPECT_EQ(at(30, 10), GREEN);
    // Left running, for the engine's end to deal with.
    textures().loadAsync("text.png", [](const TexturePtr&) { ADD_FAILURE(); });
}

// Five rows of 100 pixels make a picture of 1000 by 500. The stripes differ from top to bottom, so
// a missing or misplaced band would show in the wrong colour.
TEST_F(ImageCaches, ALargeSheetThatGoesToTheCardInBandsArrivesWhole) {
    display().open({.offscreen = true});
    const auto stripe = [](Pixel color) { return std::vector<Pixel>(10, color); };
    writeImage("wide.png", {stripe(RED), stripe(RED), stripe(GREEN), stripe(BLUE), stripe(BLUE)}, 100);
    TexturePtr delivered;
    textures().loadAsync("wide.png", [&](const TexturePtr& texture) { delivered = texture; });
    while (!delivered) {
        run(Engine::DEFAULT_FRAME_INTERVAL);
        std::this_thread::yield();
    }
    place<Sprite>({0, 0}, "wide.png");
    shoot();
    EXPECT_THAT((std::array{at(950, 450), at(950, 250), at(950, 50)}), ElementsAre(RED, GREEN, BLUE));
}

}  // namespace
}  // namespace reef::test
