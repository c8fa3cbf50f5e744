/*
 * Draws a small picture through the named pixel filters on a white ground and compares the
 * resulting colours, then checks which programs the filters share and what happens when one cannot
 * be made. `setFilter` puts a filter on a node, while `newFilter` gives the filter itself, so that
 * its program can be compared with the cached one. Both choose between two forms of program: the
 * default, whose name ends in _NOMVP, and the one asked for with a final `false`.
 */
#include "engine/base/error.h"
#include "engine/render/program_cache.h"
#include "engine/scene/color_panel.h"
#include "engine/scene/sprite.h"
#include "support/picture_test.h"
#include "utils/filter/filters.h"

namespace reef::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Filters : public PictureTest {
protected:
    Filters() {
        writeImage("orange.png", {{CLEAR, {200, 100, 40, 255}}});
        scene->add<ColorPanel>(color::WHITE);
    }
};

TEST_F(Filters, EachChangesPixelsAsItsNameSaysInBothForms) {
    // Empty `params` stand for the filter's defaults, which leave the colour alone for RGB, HUE,
    // BRIGHTNESS, SATURATION, CONTRAST and EXPOSURE. With BRIGHTNESS 0.2 each channel gains 0.2 *
    // 255 = 51, so 200 becomes 251. With CONTRAST 2 the distance from the middle doubles: 100
    // gives 127.5 - 2 * 27.5 = 72.5, while 200 and 40 leave the range and end at 255 and 0.
    const struct {
        std::string_view name;
        std::vector<float> params;
        std::array<int, 3> rgb;
    } cases[] = {
        {"GRAY", {}, {123, 123, 123}},
        {"GRAY", {1, 0, 0, 0}, {200, 200, 200}},
        {"RGB", {}, {200, 100, 40}},
        {"RGB", {0.5f, 1, 0, 1}, {100, 100, 0}},
        {"HUE", {}, {200, 100, 40}},
        {"HUE", {120}, {40, 200, 100}},
        {"BRIGHTNESS", {}, {200, 100, 40}},
        {"BRIGHTNESS", {0.2f}, {251, 151, 91}},
        {"SATURATION", {}, {200, 100, 40}},
        {"SATURATION", {0.5f}, {162, 112, 82}},
        {"CONTRAST", {}, {200, 100, 40}},
        {"CONTRAST", {2}, {255, 72, 0}},
        {"EXPOSURE", {}, {200, 100, 40}},
        {"EXPOSURE", {-1}, {100, 50, 20}},
        {"OUTLINE", {7}, {200, 100, 40}},
        {"DROP_SHADOW", {}, {173, 177, 186}},
        {"ETC_DROP_SHADOW", {}, {173, 177, 186}},
        {"ETC", {7}, {200, 100, 40}},
        {"ETCMVP", {}, {200, 100, 40}},
    };
    // Each case has its own row, 25 units below the last, with the default form at x 0 and the
    // other at x 100; both must give the same pixels.
    for (float y = 0; const auto& each : cases) {
        setFilter(place<Sprite>({0, y}, "orange.png"), each.name, each.params);
        setFilter(place<Sprite>({100, y}, "orange.png"), each.name, each.params, false);
        y += 25;
    }

    shoot();
    for (float y = 10; const auto& each : cases) {
        SCOPED_TRACE(each.name);
        for (const float x : {0, 100}) {
            EXPECT_THAT(at(x + 30, y), near(each.rgb[0], each.rgb[1], each.rgb[2]));
            // The point at x + 19 turns black under OUTLINE and x + 18 stays white, which pins the
            // outline's edge to the pixel.
            EXPECT_EQ(at(x + 19, y), each.name == "OUTLINE" ? BLACK : WHITE);
            EXPECT_EQ(at(x + 18, y), WHITE);
        }
        y += 25;
    }
}

TEST_F(Filters, AProgramIsBuiltOncePerFormAndGreyEndsInThePlainOne) {
    const ProgramStatePtr first = newFilter("DROP_SHADOW")->getShader();
    // Addresses are compared, since an equal name would not show that the program was built once.
    EXPECT_EQ(&first->program(), programs().find("FILTER_DROP_SHADOW_NOMVP").get());
    EXPECT_EQ(&newFilter("DROP_SHADOW")->getShader()->program(), &first->program());
    EXPECT_EQ(newFilter("DROP_SHADOW", {}, false)->getShader()->program().name(), "FILTER_DROP_SHADOW");

    // The node has a filter before it is greyed, which shows that ending grey leads to the plain
    // sprite program and does not bring the earlier filter back.
    scene->setProgramState(first);
    enabledGray(*scene, true);
    EXPECT_TRUE(isGray(*scene));
    enabledGray(*scene, false);
    EXPECT_EQ(scene->programState()->program().name(), "sprite_no_mvp");
}

TEST_F(Filters, WhatCannotBeMadeLeavesTheNodeAsItWas) {
    display().open({.offscreen = true});
    std::vector<std::string> log;
    diagnostics().logging = true;
    diagnostics().sink = [&](std::string_view line) { log.emplace_back(line); };
    writeFile("shader/hue.fsh", "nonsense");
    enabledGray(*scene, true);
    const ProgramStatePtr before = scene->programState();

    setFilter(*scene, "SEPIA");
    EXPECT_THAT(log, ElementsAre(HasSubstr("filter type[SEPIA] is invalid")));
    setFilter(*scene, "HUE");
    EXPECT_THAT(takeComplaints(), ElementsAre(HasSubstr("FILTER_HUE_NOMVP does not build")));
    EXPECT_THAT(
        [&] {
            setFilter(*scene, "GRAY", {1, 2, 3});
        },
        testing::ThrowsMessage<Error>(HasSubstr("Expect 4, get 3.")));
    EXPECT_EQ(scene->programState(), before);
    // The sink holds a reference to the local `log`, so it has to go before the test returns.
    diagnostics().sink = nullptr;
}

}  // namespace
}  // namespace reef::test
