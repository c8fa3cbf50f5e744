/*
 * Runs the asset builder as a separate process on small source trees and checks the files and
 * messages it leaves. A test writes its sources below `assets/` with `write` or `draw`, calls
 * `build`, and then reads the results back from `out/` or the captured output from `log`. Sources
 * have to be in place before `build`. Output, manifest and cache stay in the fixture's directory
 * between two builds of one test, which the test of incremental building depends on.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/render/image.h"
#include "engine/system/files.h"
#include "engine/system/temporary_directory.h"

namespace reef::test {
namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;

// Colours are compared exactly, so tests sample pixels that a shape covers wholly or not at all;
// CLEAR is expected where nothing was drawn.
constexpr Pixel CLEAR{}, RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255};

/// Runs the real builder on a small source tree.
class AssetBuilder : public ::testing::Test {
protected:
    // Appends the name without a separator, so the directory's path has to end in a slash.
    std::string pathOf(const std::string& name) const { return root_.path() + name; }

    // Replaces a file of that name. The unnamed stream closes at the end of its statement, so the
    // text is on disk before a build starts.
    void write(const std::string& name, std::string_view text) {
        const std::filesystem::path file = pathOf("assets/" + name);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    void draw(const std::string& name, const std::string& body) { write("art/" + name, "<svg>\n" + body + "</svg>"); }

    // True if the builder exits with 0. The shell truncates `log` on every run, so `log()` tells
    // of the latest build alone.
    bool build() {
        const std::string command =
            fmt::format("cd '{}' && '{}' build . -o out --manifest list --cache cache >log 2>&1", root_.path(),
                        REEFSHOT_ASSET_BUILDER);
        return std::system(command.c_str()) == 0;
    }

    std::string log() const { return readFile(pathOf("log")).value(); }
    bool has(const std::string& name) const { return std::filesystem::exists(pathOf("out/" + name)); }
    std::string built(const std::string& name) const { return readFile(pathOf("out/" + name)).value(); }
    // Takes names from `out/res/`, whereas `has` and `built` start at `out/` and need the `res/`
    // themselves.
    Image image(const std::string& name) const { return Image::decode(built("res/" + name)).value(); }

    /// A built sound, decoded by SoX.
    std::vector<float> samples(const std::string& name) const {
        // The type is given because the file holds Ogg data under an mp3 name. The f32 output is
        // headerless mono, so its size divided by that of a float is the number of samples.
        const std::string command =
            fmt::format("cd '{}' && sox -t ogg out/res/sound/win32/{}.mp3 -c 1 sound.f32", root_.path(), name);
        // An ASSERT would not compile here, since it returns nothing from a function that has a
        // result.
        EXPECT_EQ(std::system(command.c_str()), 0);
        const std::string bytes = readFile(pathOf("sound.f32")).value();
        std::vector<float> values(bytes.size() / sizeof(float));
        bytes.copy(reinterpret_cast<char*>(values.data()), values.size() * sizeof(float));
        return values;
    }

private:
    TemporaryDirectory root_;
};

TEST_F(AssetBuilder, ParametersReachSharedPartsAndTheirGradients) {
    draw("shared/paint.svg", R"svg(<linearGradient id="paint"><stop stop-color="{tint}"/></linearGradient>
        <rect id="dot" defaults="tint=#00f" width="1" height="1" fill="url(#paint)"/>)svg");
    // Has the same id as the shared part: a bare `#dot` must still find the shared one, and
    // `other.svg#dot` this one.
    draw("other.svg", R"svg(<rect id="dot" width="1" height="1" fill="#0f0"/>)svg");
    draw("a.svg", R"svg(<export name="dots_{n:02}.png" size="6 1"><variant n="1" far="0"/><variant n="2" far="1"/>
        <use href="#dot"/><use href="other.svg#dot" x="1"/><use href="#dot" x="2" with="tint=#f00"/>
        <use if="far" for="i=0..1" href="#dot" x="{3 + i * 2}" with="tint={#0f0|#f00}"/></export>)svg");
    ASSERT_TRUE(build()) << log();

    // Pixel 0 takes the default tint and pixel 2 the one passed in. With `far` set, i = 0 and 1
    // fill pixels 3 and 5, so 4 stays clear; the tint there is the first alternative by default
    // and the second in English.
    const std::pair<std::string, std::array<Pixel, 6>> expected[] = {
        {"dots_01.png", {BLUE, GREEN, RED, CLEAR, CLEAR, CLEAR}},
        {"dots_02.png", {BLUE, GREEN, RED, GREEN, CLEAR, GREEN}},
        {"English/dots_02.png", {BLUE, GREEN, RED, RED, CLEAR, RED}}};
    for (const auto& [name, row] : expected) {
        for (int x = 0; x < 6; ++x) EXPECT_EQ(image(name).at(x, 0), row[x]) << name << " at " << x;
    }
    // Without `far` the English picture would equal the default one, so none is written.
    EXPECT_FALSE(has("res/English/dots_01.png"));
}

TEST_F(AssetBuilder, AWaveSwingsTheTailAndLeavesTheHead) {
    draw("a.svg", R"svg(<export name="eel{frame}.png" size="24 40" frames="4" wave="8 1 .3">
        <rect x="10" width="4" height="40" fill="#f00"/></export>)svg");
    ASSERT_TRUE(build()) << log();
    const Image right = image("eel2.png"), left = image("eel4.png");
    // The bar is drawn at x 10 to 13. Moved by 8 either way, its top covers 18 to 21 or 2 to 5,
    // which puts 19 and 4 inside it.
    EXPECT_EQ(right.at(19, 0), RED);
    EXPECT_EQ(left.at(4, 0), RED);
    // Clear although the undisturbed bar covers it: the bar has moved, not widened.
    EXPECT_EQ(left.at(12, 0), CLEAR);
    for (int x = 0; x < 24; ++x) EXPECT_EQ(right.at(x, 36), left.at(x, 36));
}

TEST_F(AssetBuilder, ASheetRecordsWhatWasTrimmed) {
    write("art/sheets.xml", R"(<sheets><sheet name="anim/s" images="tex png" trim="true"/></sheets>)");
    draw("a.svg", R"svg(<export name="f.png" size="20 30" sheet="anim/s">
        <rect x="5" y="9" width="4" height="2" fill="#f00"/></export>)svg");
    ASSERT_TRUE(build()) << log();
    for (const auto& [key, value] : std::map<std::string, int>{
             {"x", 1}, {"width", 6}, {"height", 4}, {"trimLeft", 4}, {"trimTop", 8}, {"sourceHeight", 30}}) {
        // The closing `<` keeps a 4 from matching 40.
        EXPECT_THAT(built("res/anim/s.plist"), HasSubstr(fmt::format("<key>{}</key><integer>{}<", key, value)));
    }
    // Trimming keeps a clear border of one pixel around the 4 by 2 rectangle, hence 6 by 4 cut out
    // at 4, 8. With the frame at x = 1 in the sheet, the first red pixel is at 1 + 1 = 2.
    EXPECT_EQ(image("anim/s.tex").at(2, 2), RED);
    EXPECT_EQ(built("res/anim/s.tex"), built("res/anim/s.png"));
    EXPECT_FALSE(has("res/f.png"));
}

TEST_F(AssetBuilder, DigitsOfAFontAdvanceAlike) {
    draw("a.svg", R"svg(<font name="n.fnt" chars="18+" size="20 10" spacing="1">
        <rect x="4" width="{pick(char == 8, 2, 6)}" height="10"/></font>)svg");
    ASSERT_TRUE(build()) << log();
    // `pick` counts from 0, so a false condition gives width 2 and a true one 6. Both digits
    // advance by the widest digit plus spacing, 6 + 1 = 7. The narrow 1 is centred, 2 further
    // right than the 8; the plus sign (43) keeps its own 2 + 1 = 3.
    EXPECT_THAT(built("res/n.fnt"), ContainsRegex("id=49 [^\n]*xoffset=1 [^\n]*xadvance=7 "));
    EXPECT_THAT(built("res/n.fnt"), ContainsRegex("id=56 [^\n]*xoffset=-1 [^\n]*xadvance=7 "));
    EXPECT_THAT(built("res/n.fnt"), ContainsRegex("id=43 [^\n]*xadvance=3 "));
    EXPECT_TRUE(has("res/n.png"));
}

TEST_F(AssetBuilder, OnlyWhatChangedIsWrittenAndWhatIsGoneIsRemoved) {
    draw("shared/p.svg", R"svg(<rect id="dot" width="1" height="1" fill="#f00"/>)svg");
    draw("a.svg",
         R"svg(<export name="a.png" size="1 1"><use href="#dot"/></export><export name="b.png" size="1 1"/>)svg");
    write("layouts/old.layout", "<Layout/>");
    ASSERT_TRUE(build()) << log();
    ASSERT_TRUE(has("res/ui/old.layout"));

    // Lies in the output folder without being the builder's work, so the clean-up must spare it.
    std::ofstream(pathOf("out/game.zip")) << "made by another target";
    std::filesystem::remove(pathOf("assets/layouts/old.layout"));
    // Only the shared part changes, not `a.svg`: `a.png` must be redrawn because it uses the part,
    // while `b.png` from the same drawing is not written again.
    draw("shared/p.svg", R"svg(<rect id="dot" width="1" height="1" fill="#00f"/>)svg");
    ASSERT_TRUE(build()) << log();
    EXPECT_THAT(log(), HasSubstr(" 1 files written"));
    EXPECT_EQ(image("a.png").at(0, 0), BLUE);
    EXPECT_FALSE(has("res/ui/old.layout"));
    EXPECT_TRUE(has("game.zip"));
}

TEST_F(AssetBuilder, TextsOfAllFeaturesAreMerged) {
    // `%d` and `%02d` must count as the same placeholder, and the `% f` in "50% free" as none,
    // though printf could read it as one.
    write("texts/a.json", R"({"DAYS": ["剩余%d天", "%02d days left"]})");
    write("texts/b.json", R"({"BONUS": ["多送50%", "50% free"]})");
    ASSERT_TRUE(build()) << log();
    EXPECT_THAT(built("src/config/lang_cn.json"), HasSubstr(R"("DAYS": "剩余%d天")"));
    EXPECT_THAT(built("src/config/lang_English.json"), HasSubstr(R"("BONUS": "50% free")"));
}

TEST_F(AssetBuilder, SoundsNeverClipAndTunesLoopWithoutAStep) {
    write("sounds/a.xml", R"(<sounds>
        <effect name="loud" loudness="0"><play pitch="A4" length=".3" gain="9"/></effect>
        <music name="tune" tempo="120"><track release=".5">C3:4 -:2 E3:2 |</track></music></sounds>)");
    ASSERT_TRUE(build()) << log();
    const auto loud = samples("loud"), tune = samples("tune");
    EXPECT_NEAR(*std::max_element(loud.begin(), loud.end()), 0.75, 0.08);
    // Eight eighths at 120 quarters a minute last 8 * 0.25 = 2 seconds.
    ASSERT_EQ(tune.size(), 2 * 44100u);
    // Silence at the end would let the comparison of the two ends pass without proving anything.
    EXPECT_GT(std::abs(tune.back()), 0.03) << "the last note must be sounding at the seam";
    EXPECT_NEAR(tune.back(), tune.front(), 0.01);
}

TEST_F(AssetBuilder, AMistakeStopsTheBuildAndSaysWhere) {
    const auto art = [](std::string_view body, std::string_view attributes = R"(name="a.png" size="1 1")") {
        return fmt::format("<svg><export {}>\n{}</export></svg>", attributes, body);
    };
    const struct {
        std::string file, source, message;
    } cases[] = {
        {"art/x.svg", art("<g>"), "x.svg:2: "},
        {"art/x.svg", art(R"(<use href="#nothing"/>)"), "x.svg:2: there is no #nothing"},
        {"art/x.svg", art(R"(<g id="me"><use href="#me"/></g>)"), "x.svg:2: #me refers to itself"},
        {"art/x.svg", art(R"(<g opacity="{dim}"/>)"), "x.svg:2: the parameter dim is not set"},
        {"art/x.svg", art(R"(<g opacity="{1 / 0}"/>)"), "x.svg:2: the result is not a finite number"},
        {"art/x.svg", art("", R"(name="a.png")"), "x.svg:1: an export needs a size"},
        {"art/x.svg", art("", R"(name="a.png" size="1 1" frames="2")"), "a.png is already exported"},
        {"art/x.svg", art("", R"(name="../../a.png" size="1 1")"), "is not a plain file name"},
        {"art/x.svg", art("", R"(name="a.png" size="1 1" sheet="s")"), "sheets.xml does not list s"},
        {"texts/x.json", R"({"A": ["一"]})", "x.json: A needs a Chinese and an English text"},
        {"texts/x.json", R"({"A": ["一", ""]})", "A lacks a translation"},
        {"texts/x.json", R"({"A": ["%s%d", "%d %s"]})", "the placeholders of A differ"},
        {"texts/x.json", R"({"A": ["一", "1"], "A": ["一", "1"]})", "A is already defined"},
        {"texts/x.json", R"({"OK": ["好", "OK"]})", "OK is already defined in ./assets/texts/common.json"},
        {"sounds/x.xml", R"(<s><music name="m"><track>C4:7 |</track></music></s>)", "x.xml:1: bar 1 has 7 eighths"},
        {"sounds/x.xml", R"(<s><effect name="e"><play pitch="H2"/></effect></s>)", "\"H2\" is not a pitch"},
    };
    // Stays for all cases, so that a second OK has something to clash with.
    write("texts/common.json", R"({"OK": ["确认", "OK"]})");
    for (const auto& [file, source, message] : cases) {
        write(file, source);
        EXPECT_FALSE(build()) << source;
        EXPECT_THAT(log(), HasSubstr(message));
        // A mistake left behind would fail the next case's build for the wrong reason.
        std::filesystem::remove(pathOf("assets/" + file));
    }
}

}  // namespace
}  // namespace reef::test
