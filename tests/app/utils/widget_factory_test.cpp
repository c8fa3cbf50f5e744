/*
 * Builds widgets through the factory's functions and checks them from outside: by which widget a
 * point finds, by the text a field shows, by scroll ranges and by a drawn pixel. Widgets that need
 * touches, focus or drawing are first added to the fixture's scene, while plain defaults are read
 * from widgets that are never added.
 */
#include "app/utils/widget_factory.h"

#include "engine/base/error.h"
#include "support/touch_test.h"

namespace reef::test {
namespace {

using WidgetFactories = TouchTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(WidgetFactories, MakeWidgetsThatTakeTouchesUnlessToldOtherwise) {
    Node& label = scene->addChild(WidgetFactory::label({.text = "Hello"}, {.name = "txt", .x = 100, .y = 100}));
    EXPECT_EQ(widgetAt({100, 100}), &label);
    EXPECT_EQ(scene->child<Text>("txt").style().size, 26);

    // This label is added later at the same point, so finding the first one shows that touch =
    // false lets touches through to what lies beneath.
    scene->addChild(WidgetFactory::label({.text = "Over"}, {.touch = false, .x = 100, .y = 100}));
    EXPECT_EQ(widgetAt({100, 100}), &label);

    // A button is still found at its point with touch = false, unlike a label.
    Button& button = scene->addChild(WidgetFactory::button(
        {.text = "Go", .fontSize = 18}, {.touch = false, .size = Size{120, 50}, .x = 300, .y = 100}));
    EXPECT_EQ(widgetAt({300, 100}), &button);
    EXPECT_EQ(button.caption().text(), "Go");
    EXPECT_NEAR(button.caption().worldBounds().center().y, 100, 0.5);
}

TEST_F(WidgetFactories, NameTheRequiredParameterThatIsMissing) {
    EXPECT_THAT([] { WidgetFactory::image(""); }, ThrowsMessage<Error>(HasSubstr("image invalid params.image")));
    EXPECT_THAT([] { WidgetFactory::checkBox({}); }, ThrowsMessage<Error>(HasSubstr("checkBox invalid params.normal")));
    EXPECT_THAT([] { WidgetFactory::labelAtlas({}); }, ThrowsMessage<Error>(HasSubstr("labelAtlas")));
    EXPECT_THAT([] { WidgetFactory::labelBMFont({}); }, ThrowsMessage<Error>(HasSubstr("params.font")));
}

TEST_F(WidgetFactories, MakeFieldsThatLimitMaskAndReport) {
    const auto plain = WidgetFactory::newEditBox();
    EXPECT_EQ(plain->size(), (Size{100, 40}));
    EXPECT_EQ(plain->style().size, 22);
    EXPECT_EQ(plain->shownText(), "");

    std::string entered;
    // The text is taken on the ended event alone, so entered stays empty until the enter key
    // closes the editing.
    const auto takeText = [&](EditEvent event, TextField& field) {
        if (event == EditEvent::ended) entered = field.getText();
    };
    auto& box = scene->addChild(WidgetFactory::newEditBox({.maxLength = 4,
                                                           .inputMode = InputMode::numeric,
                                                           .inputFlag = WidgetFactory::InputFlag::password,
                                                           .defaultText = "1",
                                                           .handler = takeText}));
    box.beginEditing();
    // Typing continues after the default "1": the numeric mode drops the a, and the limit of 4
    // keeps 2, 3 and 4 but not 5 and 6, which gives "1234".
    keyboardFocus().typeText("2a3456");
    keyboardFocus().pressKey(EditKey::enter);
    EXPECT_EQ(entered, "1234");
    EXPECT_EQ(box.shownText(), "••••");

    const auto field = WidgetFactory::textField({.max = 7, .password = true});
    // The prompt of an empty field is shown unmasked even with password set. Text set by code is
    // cut to max as well, so nine digits show as seven asterisks.
    EXPECT_EQ(field->shownText(), "在这里输入");
    field->setText("123456789");
    EXPECT_EQ(field->shownText(), "*******");
}

TEST_F(WidgetFactories, SizeAndPaintContainers) {
    EXPECT_EQ(WidgetFactory::scrollView()->contentSize(), (Size{280, 150}));
    // The range is the inner size less the view, 400 - 100 = 300, and stays at 0 where the inner
    // size is smaller, as it is across.
    EXPECT_EQ(WidgetFactory::scrollView({.innerSize = {0, 400}}, {.size = Size{100, 100}})->range(), (Vec2{0, 300}));

    auto& list = scene->addChild(WidgetFactory::listView({.layout = {.color = Color::rgb(0x0000ff)}}));
    const auto node = create<Node>();
    // At scale 2 the node measures 80 by 200. The range of 50 and the origin (100, -50) fit a list
    // of 280 by 150: (280 - 80) / 2 = 100 across and 150 - 200 = -50 down. The node's own position
    // of 500, 500 no longer counts.
    node->setSize({40, 100});
    node->setScale(2);
    node->setPosition(500, 500);
    list.addChild(WidgetFactory::wrapNode(node));
    EXPECT_EQ(list.range(), (Vec2{0, 50}));
    EXPECT_EQ(node->worldBounds().origin(), (Vec2{100, -50}));
    shoot();
    // The node starts at x = 100, so this point shows the list's own colour.
    EXPECT_EQ(at(20, 75), BLUE);
}

}  // namespace
}  // namespace reef::test
