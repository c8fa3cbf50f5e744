/*
 * Builds groups of radio buttons, alone and as the tabs of a popup, and checks their layout,
 * titles, selection and pictures. A group makes a button from each entry of its parameters, shows
 * the page of the selected key and reports a change as the new key and the one before.
 */
#include "app/views/legacy/radio_group.h"

#include "engine/base/error.h"
#include "engine/engine.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stencil_clip.h"
#include "support/game_test.h"

namespace reef::legacy::test {
namespace {

using reef::test::GameTest;
using testing::ElementsAre;
using testing::Pair;

/// A frame of a sheet, and no file.
constexpr const char* TAB = "common/btn_3_normal.png";
/// A file, and no frame.
constexpr const char* SHADOW = "common/shadow.png";
constexpr auto FRAME = TextureResType::PLIST;
constexpr auto FILE = TextureResType::LOCAL;

class RadioGroups : public GameTest {
protected:
    RadioGroups() { startEmpty(); }

    std::vector<std::pair<int, int>> changes;
};

TEST_F(RadioGroups, LayRowsAndColumnsOutByTheirButtonsSizes) {
    std::size_t made = 0;
    const std::vector<Size> sizes{{100, 40}, {80, 30}};
    RadioGroupParams params{.buttonImage = TAB, .textureReType = FRAME};
    params.buttons = {{1, {}}, {2, {}}};
    // Called once for each entry in key order, so the first button gets 100 x 40 and the second 80
    // x 30.
    params.buttonClass = [&](const RadioButtonParams& entry) {
        auto button = create<RadioButton>(entry);
        button->setSize(sizes[made++]);
        return button;
    };
    auto& row = engine().scene()->add<RadioGroup>(params);
    // Each button adds 4 to its own width: 104 + 84 = 188. The height is that of the tallest.
    EXPECT_EQ(row.size(), (Size{188, 40}));
    EXPECT_EQ(row.getButtons().at(1)->position(), (Vec2{50, 0}));
    // 100 + 4 + 40 puts the second centre at 144. The button is 10 less high, so it sits 5 down,
    // which brings the bottom edges level.
    EXPECT_EQ(row.getButtons().at(2)->position(), (Vec2{144, -5}));

    made = 0;
    params.direction = RadioGroupParams::DIRECTION_VERTICAL;
    params.buttonClass = [&](const RadioButtonParams& entry) {
        auto button = create<RadioButton>(entry);
        button->setSize(sizes[0]);
        return button;
    };
    auto& column = engine().scene()->add<RadioGroup>(params);
    EXPECT_EQ(column.size(), (Size{100, 88}));
    // The column fills from the top: the first centre is at 88 - 20 = 68, the second 40 + 4 lower,
    // at 24.
    EXPECT_EQ(column.getButtons().at(1)->position(), (Vec2{50, 68}));
    EXPECT_EQ(column.getButtons().at(2)->position(), (Vec2{50, 24}));
}

TEST_F(RadioGroups, TitleTheirButtonsInTheGivenFontSizeAndColour) {
    auto& plain =
        engine().scene()->add<RadioButton>(RadioButtonParams{.image = TAB, .textureReType = FRAME, .text = "A"});
    EXPECT_EQ(plain.caption().style().font, DEFAULT_FONT_NAME);
    EXPECT_EQ(plain.caption().style().size, 22);
    EXPECT_EQ(plain.caption().style().color, (Color{251, 255, 255}));

    auto& styled = engine().scene()->add<RadioButton>(RadioButtonParams{.image = TAB,
                                                                        .textureReType = FRAME,
                                                                        .text = "B",
                                                                        .font = "ccyt.ttf",
                                                                        .fontSize = 30,
                                                                        .fontColor = {10, 20, 30}});
    EXPECT_EQ(styled.caption().style().font, "ccyt.ttf");
    EXPECT_EQ(styled.caption().style().size, 30);
    EXPECT_EQ(styled.caption().style().color, (Color{10, 20, 30}));
}

TEST_F(RadioGroups, SelectOneByTouchShowItsPageAndReportOnlyToOneHandler) {
    RadioGroupParams params{.buttonImage = TAB, .textureReType = FRAME, .handler = [this](int now, int before) {
                                changes.emplace_back(now, before);
                            }};
    // Tab 3 has a handler of its own, which records negated keys, so the list of changes tells
    // which handler was called.
    params.buttons = {
        {1, {.name = "tab1"}},
        {2, {.name = "tab2"}},
        {3, {.name = "tab3", .handler = [this](int now, int before) { changes.emplace_back(-now, -before); }}}};
    auto& group = engine().scene()->add<RadioGroup>(params);
    group.setPosition(100, 300);
    // Building the group selects its first button and reports it with itself as the one before.
    EXPECT_THAT(changes, ElementsAre(Pair(1, 1)));

    Node& one = engine().scene()->add<Node>();
    Node& three = engine().scene()->add<Node>();
    Node& four = engine().scene()->add<Node>();
    group.setSelectedIndex(2);
    // Key 2 is selected and has no page, so pages 1 and 3 are hidden. Page 4 belongs to no button
    // and is left as it was.
    group.setPages({{1, &one}, {3, &three}, {4, &four}});
    EXPECT_FALSE(one.isVisible());
    EXPECT_FALSE(three.isVisible());
    EXPECT_TRUE(four.isVisible());

    player.tap("tab2").tap("tab3");
    EXPECT_TRUE(three.isVisible());
    // The drag off the button and the tap after it lead to a single report, (1, 3).
    player.drag("tab1", {0, 200});
    player.tap("tab1");
    EXPECT_TRUE(one.isVisible());
    EXPECT_FALSE(three.isVisible());
    EXPECT_THAT(changes, ElementsAre(Pair(1, 1), Pair(2, 1), Pair(-3, -2), Pair(1, 3)));
    // Only the unselected ones are darkened.
    const auto masked = [&](int key) {
        // The darkening layer is the button's last child; the cast to a reference throws if
        // anything else stands there.
        return dynamic_cast<StencilClip&>(*group.getButtons().at(key)->children().back()).isVisible();
    };
    EXPECT_FALSE(masked(1));
    EXPECT_TRUE(masked(2));
    EXPECT_EQ(group.getSelectedButton()->localZOrder(), 1);

    EXPECT_THROW(group.setSelectedIndex(9), Error);
}

TEST_F(RadioGroups, LookTheirPicturesUpInTheStoreOfTheirKind) {
    const auto mask = [](const RadioButton& button) {
        return dynamic_cast<const Sprite&>(dynamic_cast<const StencilClip&>(*button.children().back()).stencil())
            .frame();
    };
    struct Case {
        std::optional<TextureResType> group;
        RadioButtonParams entry;
        TextureResType kind;
        bool shown;
    };
    // The entry's own kind goes before the group's, as the last row shows, and with neither set
    // the picture counts as a file. `shown` is true where the picture exists in the store of that
    // kind.
    const Case cases[] = {
        {{}, {.image = SHADOW}, FILE, true},
        {{}, {.image = TAB}, FILE, false},
        {FRAME, {.image = TAB}, FRAME, true},
        {FRAME, {.image = SHADOW}, FRAME, false},
        {FRAME, {.image = SHADOW, .textureReType = FILE}, FILE, true},
    };
    // A picture looked up in the wrong store is missing, and says so.
    expectWarning(std::string("there is no image ") + TAB);
    // Announced before the loop, because building the groups causes the warnings: rows two and
    // four look in the wrong store.
    expectWarning(std::string("there is no loaded sprite frame ") + SHADOW);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.image);
        auto& group =
            engine().scene()->add<RadioGroup>(RadioGroupParams{.buttons = {{1, c.entry}}, .textureReType = c.group});
        const RadioButton& button = *group.getButtons().at(1);
        EXPECT_EQ(button.data.textureReType, c.kind);
        EXPECT_EQ(button.image(), c.shown ? c.entry.image : "");
        EXPECT_EQ(mask(button) != nullptr, c.shown);
    }

    // A tab view's tabs are frames of the sheets unless they say otherwise.
    RadioGroupParams tabs;
    tabs.buttons = {{1, {}}, {2, {.image = SHADOW, .textureReType = FILE}}};
    auto view = create<TabView>(PopupParams{.size = {600, 300}}, tabs);
    viewManager->init(view->showWithScene());
    const RadioButton& first = *view->getTabGroup().getButtons().at(1);
    // The first tab names no picture and gets the tab view's default one.
    EXPECT_EQ(first.image(), TAB);
    EXPECT_EQ(first.data.textureReType, FRAME);
    EXPECT_NE(mask(first), nullptr);
    EXPECT_EQ(view->getTabGroup().getButtons().at(2)->image(), SHADOW);
}

/// Reports its changes, as a derived view does.
class Tabs : public TabView {
public:
    using TabView::TabView;
    std::vector<std::pair<int, int>> heard;

protected:
    // A virtual call from the TabView constructor would not reach this override, so the (1, 1)
    // heard below shows that the first selection is reported after that constructor has run.
    void onSelectIndexChanged(int now, int before) override { heard.emplace_back(now, before); }
};

TEST_F(RadioGroups, ATabViewStandsItsTabsOnTheContentAndHearsThemItself) {
    RadioGroupParams tabs;
    tabs.buttons = {{1, {.name = "tabA", .text = "A"}}, {2, {.name = "tabB", .text = "B"}}};
    auto view = create<Tabs>(PopupParams{.size = {600, 300}}, tabs);
    view->setPosition(SCREEN_CENTER);
    viewManager->init(view->showWithScene());
    player.waitFrames();
    const Rect content = view->getContentPanel().worldBounds();
    const Rect row = view->getTabGroup().worldBounds();
    // The tabs start 5 pixels in from the content's left edge and 7 above its top, and their
    // height is taken off the popup's 300.
    EXPECT_NEAR(row.x, content.x + 5, 0.5);
    EXPECT_NEAR(row.y, content.top() + 7, 0.5);
    EXPECT_NEAR(content.height, 300 - row.height, 0.5);
    player.tap("tabB");
    EXPECT_THAT(view->heard, ElementsAre(Pair(1, 1), Pair(2, 1)));
}

}  // namespace
}  // namespace reef::legacy::test
