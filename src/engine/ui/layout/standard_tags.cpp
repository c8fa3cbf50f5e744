/*
 * Holds the factories that read an element's attributes and create the matching node or widget,
 * and enters them in a library by tag. Panels and scrolling views share one step for background
 * and clipping, flow panels and lists one for the flow, buttons and check boxes one for the
 * caption. A factory must ask for each attribute that its kind of node understands, because one
 * that nobody asks for is an error.
 */
#include "engine/ui/layout/standard_tags.h"

#include <algorithm>

#include "engine/scene/particles.h"
#include "engine/scene/sprite.h"
#include "engine/text/bitmap_label.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_library.h"
#include "engine/ui/layout/layout_source.h"
#include "engine/ui/page_view.h"
#include "engine/ui/slider.h"

namespace reef {
namespace {

template <class T>
Ref<T> dressed(Ref<T> panel, const LayoutElement& e) {
    // A single colour is both first and last and gives an even background; of a longer list only
    // the two ends count.
    if (const auto colors = e.colors("background"); !colors.empty()) {
        panel->setBackgroundGradient(colors.front(), colors.back());
    }
    const Skin skin = e.skin();
    panel->setBackgroundImage(skin.name(), skin.slice());
    // Passing the present state as the fallback keeps whatever clipping the type starts with.
    panel->setClipping(e.flag("clip", panel->isClipping()));
    return panel;
}

Flow flowOf(const LayoutElement& e, Flow flow) {
    flow.gap = e.pair("gap");
    if (const auto values = e.numbers("padding"); !values.empty()) {
        const std::size_t count = values.size();
        // Only one, two and four divide four. The indices then wrap: "8 4" fills the four places
        // with 8, 4, 8, 4.
        if (4 % count != 0) e.reject("padding", "takes one, two or four numbers");
        flow.padding = {values[0], values[1 % count], values[2 % count], values[3 % count]};
    }
    // This turns any flow into a grid, so a row or a list with columns is laid out as one.
    if (e.has("columns")) {
        flow.kind = Flow::Kind::grid;
        flow.columns = e.integer("columns");
    }
    // The fallbacks come from the flow passed in, so each tag keeps its own default: a row without
    // valign stays at 0.5, the centre.
    flow.alignment = {e.choice<float>("align", {{"left", 0}, {"center", 0.5f}, {"right", 1}}, flow.alignment.x),
                      e.choice<float>("valign", {{"top", 0}, {"center", 0.5f}, {"bottom", 1}}, flow.alignment.y)};
    return flow;
}

Ref<Node> makePanel(const LayoutElement& e) {
    return dressed(create<Panel>(), e);
}

LayoutLibrary::Factory flowPanel(Flow::Kind kind, Vec2 alignment) {
    // Kind and alignment are captured by copy, since the library calls the lambda after this
    // function has returned.
    return [=](const LayoutElement& e) {
        auto panel = dressed(create<Panel>(), e);
        panel->setFlow(flowOf(e, {.kind = kind, .alignment = alignment}));
        return panel;
    };
}

template <class T>
Ref<T> makeScrolling(const LayoutElement& e) {
    const auto direction = e.choice<ScrollDirection>("direction",
                                                     {{"vertical", ScrollDirection::vertical},
                                                      {"horizontal", ScrollDirection::horizontal},
                                                      {"both", ScrollDirection::both}},
                                                     ScrollDirection::vertical);
    // The size starts empty because an element's place is seen to after its factory has run.
    auto view = dressed(create<T>(Size{}, direction), e);
    view->setBounce(e.flag("bounce", true));
    view->setShowsIndicator(e.flag("indicator", true));
    return view;
}

Ref<Node> makeScroll(const LayoutElement& e) {
    const auto view = makeScrolling<ScrollView>(e);
    const Vec2 content = e.pair("contentSize");
    view->setContentSize({content.x, content.y});
    return view;
}

Ref<Node> makeList(const LayoutElement& e) {
    const auto list = makeScrolling<ListView>(e);
    // Starts from the flow that the new list already has, so its kind and alignment hold unless
    // the element says otherwise.
    list->setItemFlow(flowOf(e, list->itemFlow()));
    return list;
}

BlendMode blendOf(const LayoutElement& e) {
    return e.choice<BlendMode>("blend", {{"normal", BlendMode::normal}, {"additive", BlendMode::additive}},
                               BlendMode::normal);
}

Ref<Node> makeImage(const LayoutElement& e) {
    const Skin skin = e.skin();
    const auto image = create<ImageView>(skin.name(), skin.slice());
    // Here fit is a flag; on a text element it is read as part of the text box.
    image->setKeepsShape(e.flag("fit"));
    image->setBlendMode(blendOf(e));
    return image;
}

Ref<Node> makeText(const LayoutElement& e) {
    const auto text = create<Text>(e.caption(), e.textStyle());
    text->setBox(e.textBox());
    return text;
}

/// Null where the element says nothing of a caption, or brings a child of the caption's name.
Ref<Text> makeCaption(const LayoutElement& e) {
    // The name is settled first, because it decides whether a child already is the caption. In
    // that case key, text and fontSize are not asked for here.
    const std::string name = e.text("captionName", Button::CAPTION_NAME);
    const auto isCaption = [&](const LayoutSourcePtr& child) { return child->value("name") == name; };
    if (std::ranges::any_of(e.source().children, isCaption)) return nullptr;
    // A fontSize alone is enough for a caption, even if the element gives it no words.
    if (!e.has("key") && !e.has("text") && !e.has("fontSize")) return nullptr;
    auto caption = create<Text>(e.caption(), e.textStyle());
    caption->setName(name);
    // The caption stays on one line and shrinks, rather than wraps, when the width that
    // captionPlacement leaves is too narrow.
    caption->setBox({.hAlign = HAlign::center, .vAlign = VAlign::center, .wrap = false, .shrinkToFit = true});
    return caption;
}

Placement captionPlacement(const LayoutElement& e) {
    const float margin = e.number("captionMargin", Button::CAPTION_MARGIN);
    const Vec2 offset = e.pair("captionOffset");
    // The offset is added to one margin and taken from the other, so the caption moves without
    // changing its width: margin 10 and offset 4 give 14 and 6, still 20 together.
    return {.horizontal = {.low = Length{margin + offset.x}, .high = Length{margin - offset.x}},
            .vertical = {.center = Length{offset.y}}};
}

Ref<Node> makeButton(const LayoutElement& e) {
    const Skin skin = e.skin();
    const auto button = create<Button>(skin.name(), e.text("pressed"), e.text("disabled"));
    button->setSlice(skin.slice());
    // The placement is worked out only if a caption was made, so captionMargin and captionOffset
    // are not asked for without one.
    if (const auto caption = makeCaption(e)) button->setCaption(caption, captionPlacement(e));
    return button;
}

Ref<Node> makeCheckBox(const LayoutElement& e) {
    const Skin skin = e.skin();
    const auto box =
        create<CheckBox>(CheckBoxImages{.box = skin.name(), .mark = e.text("mark"), .slice = skin.slice()});
    box->setSelected(e.flag("selected"));
    if (const auto caption = makeCaption(e)) box->place(box->addChild(caption), captionPlacement(e));
    return box;
}

template <class T>
Ref<T> makeBar(const LayoutElement& e) {
    // For a bar, image is the filling; what belongs to the track has attributes of its own.
    const Skin filling = e.skin();
    auto bar = create<T>(filling.name(), filling.slice());
    bar->setTrack(e.skin("track", "trackSlice"), e.number("padding"));
    bar->setPercent(e.number("percent"));
    return bar;
}

Ref<Node> makeProgressBar(const LayoutElement& e) {
    const auto bar = makeBar<ProgressBar>(e);
    // The words differ from those that direction takes on scrolling views, and "down" is not among
    // them.
    bar->setDirection(e.choice<BarDirection>(
        "direction", {{"right", BarDirection::right}, {"left", BarDirection::left}, {"up", BarDirection::up}},
        BarDirection::right));
    return bar;
}

Ref<Node> makeSlider(const LayoutElement& e) {
    const auto slider = makeBar<Slider>(e);
    slider->setKnob(e.text("knob"));
    return slider;
}

Ref<Node> editable(const Ref<TextField>& field, const LayoutElement& e) {
    // Raised to zero before the cast, as a negative int would turn into a huge unsigned limit.
    field->setMaxLength(static_cast<std::size_t>(std::max(e.integer("maxLength"), 0)));
    field->setInputMode(e.choice<InputMode>("inputMode",
                                            {{"singleLine", InputMode::singleLine},
                                             {"numeric", InputMode::numeric},
                                             {"decimal", InputMode::decimal},
                                             {"phoneNumber", InputMode::phoneNumber},
                                             {"url", InputMode::url}},
                                            InputMode::singleLine));
    field->setPassword(e.flag("password"));
    field->setAlignment(e.alignment(HAlign::left));
    field->setPlaceHolder(e.caption("holderKey", "holder"));
    // The text goes in last, when the limit, the input mode and the password setting have been
    // made.
    field->setText(e.caption());
    return field;
}

Ref<Node> makeEditBox(const LayoutElement& e) {
    const auto box = create<EditBox>(EditBox::DEFAULT_SIZE, e.textStyle());
    const Skin skin = e.skin();
    box->setBackground(skin.name(), skin.slice());
    return editable(box, e);
}

Ref<Node> makeTextField(const LayoutElement& e) {
    return editable(create<TextField>(e.textStyle()), e);
}

Ref<Node> makeSprite(const LayoutElement& e) {
    // The picture is read as plain text and not as a skin, so slice is not asked for.
    const auto sprite = create<Sprite>(e.text("image"));
    sprite->setBlend(blendOf(e));
    return sprite;
}

Ref<Node> makeParticles(const LayoutElement& e) {
    const auto particles = create<Particles>(e.requiredText("file"));
    particles->setSpace(Particles::Space::parent);
    return particles;
}

Ref<Node> makeBitmapText(const LayoutElement& e) {
    return create<BitmapLabel>(e.requiredText("font"), e.caption());
}

Ref<Node> makeCharMap(const LayoutElement& e) {
    const Vec2 cell = e.pair("cell");
    // There is no usable default: a cell that is left out reads as zero and is rejected here. A
    // single number gives square cells.
    if (cell.x <= 0 || cell.y <= 0) e.reject("cell", "must give the size of a character");
    const std::string first = e.text("first", "0");
    // The size counts bytes, so a character outside ASCII, which takes two or more in UTF-8, is
    // rejected too, and the front byte is the whole character.
    if (first.size() != 1) e.reject("first", "must be one ASCII character");
    return create<CharMapLabel>(e.requiredText("image"), Size{cell.x, cell.y}, first.front(), e.caption());
}

}  // namespace

void registerStandardTags(LayoutLibrary& library) {
    // LayoutLibrary casts the node of this tag to Panel. Included files also arrive under it,
    // since their root keeps its tag.
    library.registerTag("layout", makePanel);
    library.registerTag("panel", makePanel);
    // The pairs are default alignments, with 0 for left or top and 0.5 for the centre: a row
    // starts at the left, centred in height, while columns and grids start at the top, centred in
    // width.
    library.registerTag("row", flowPanel(Flow::Kind::row, {0, 0.5f}));
    library.registerTag("column", flowPanel(Flow::Kind::column, {0.5f, 0}));
    library.registerTag("grid", flowPanel(Flow::Kind::grid, {0.5f, 0}));
    library.registerTag("scroll", makeScroll);
    library.registerTag("list", makeList);
    library.registerTag("pages", [](const LayoutElement& e) { return dressed(create<PageView>(), e); });
    library.registerTag("image", makeImage);
    library.registerTag("text", makeText);
    library.registerTag("button", makeButton);
    library.registerTag("checkBox", makeCheckBox);
    library.registerTag("progressBar", makeProgressBar);
    library.registerTag("slider", makeSlider);
    library.registerTag("editBox", makeEditBox);
    library.registerTag("textField", makeTextField);
    library.registerTag("node", [](const LayoutElement&) { return create<Widget>(); });
    library.registerTag("sprite", makeSprite);
    library.registerTag("particles", makeParticles);
    library.registerTag("bitmapText", makeBitmapText);
    library.registerTag("charMap", makeCharMap);
}

}  // namespace reef
