/*
 * Builds widgets from parameter structs. Most functions go through `make`, which creates the
 * object and applies the shared `WidgetParams`, and then set what is particular to their kind.
 * `wrapNode` and `newEditBox` take no shared parameters, so their callers place and name the
 * result themselves. List, scroll and page views also share `applyLayout` for their background and
 * clipping.
 */
#include "app/utils/widget_factory.h"

#include "engine/base/error.h"

namespace reef::WidgetFactory {
namespace {

void require(std::string_view value, std::string_view constructor, std::string_view parameter) {
    // For an empty image name the message reads "image invalid params.image".
    if (value.empty()) fail("{} invalid params.{}", constructor, parameter);
}

Slice sliceIf(bool sliced, Rect capInsets) {
    // No slice has to be `nullopt`, because an empty rectangle is itself a valid slice, the middle
    // third.
    return sliced ? Slice(capInsets) : std::nullopt;
}

void applyCommon(Node& node, const WidgetParams& common) {
    node.setLocalZOrder(common.z);
    node.setName(common.name);
    node.setTag(common.tag);
    node.setColor(common.color);
    node.setPosition(common.x, common.y);
    // Bitmap and character-map labels are plain nodes, so the cast fails for them and touch and
    // size are passed over.
    if (auto* made = dynamic_cast<Widget*>(&node)) {
        if (common.touch) made->setTouchEnabled(true);
        if (common.size) made->setSize(*common.size);
    }
}

template <class T, class... Args>
Ref<T> make(const WidgetParams& common, Args&&... args) {
    Ref<T> made = create<T>(std::forward<Args>(args)...);
    // Common values go in before the caller's own settings, so a setter called after `make` has
    // the last word.
    applyCommon(*made, common);
    return made;
}

void applyLayout(Panel& panel, const LayoutParams& layout) {
    // A single colour is used for both ends, which gives a flat background. An `endColor` without
    // `color` has no effect.
    if (layout.color) panel.setBackgroundGradient(*layout.color, layout.endColor.value_or(*layout.color));
    panel.setBackgroundImage(layout.image, sliceIf(layout.scale9, layout.capInsets));
    panel.setClipping(layout.clip);
}

}  // namespace

Ref<Widget> widget(const WidgetParams& common) {
    return make<Widget>(common);
}

Ref<Button> button(const ButtonParams& params, const WidgetParams& common) {
    auto made = make<Button>(common, params.normal, params.pressed, params.disabled);
    // `scale9` alone does nothing: without a given size the button follows its pictures and has
    // nothing to stretch.
    made->setSlice(sliceIf(params.scale9 && common.size, params.capInsets));
    // Without text the caption is left alone, so `font` and `fontSize` are then ignored.
    if (!params.text.empty()) {
        made->caption().setStyle({.font = params.font, .size = params.fontSize});
        made->setCaption(params.text);
    }
    return made;
}

Ref<Text> label(const LabelParams& params, const WidgetParams& common) {
    return make<Text>(common, params.text, TextStyle{.font = params.font, .size = params.fontSize});
}

Ref<ImageView> image(std::string_view image, const WidgetParams& common) {
    require(image, "image", "image");
    return make<ImageView>(common, image);
}

Ref<CheckBox> checkBox(const CheckBoxParams& params, const WidgetParams& common) {
    require(params.normal, "checkBox", "normal");
    // The `n_` name belongs to the box and the `a_` name to its mark. Only the normal box picture
    // is required.
    return make<CheckBox>(common, CheckBoxImages{.box = params.normal,
                                                 .mark = params.active,
                                                 .pressedBox = params.pressed,
                                                 .disabledBox = params.n_disable,
                                                 .disabledMark = params.a_disable});
}

Ref<Slider> slider(const SliderParams& params, const WidgetParams& common) {
    // The track and the progress picture share one slice, so the same insets must suit both. The
    // knob is not sliced.
    const Slice slice = sliceIf(common.size.has_value(), params.capInsets);
    auto made = make<Slider>(common, params.progress, slice);
    made->setTrack(Skin(params.bar, slice));
    made->setKnob(params.ball_n, params.ball_p, params.ball_d);
    return made;
}

Ref<ProgressBar> loadingbar(const LoadingbarParams& params, const WidgetParams& common) {
    auto made = make<ProgressBar>(common, params.image);
    made->setPercent(params.percent);
    made->setDirection(params.dir);
    return made;
}

Ref<TextField> textField(const TextFieldParams& params, const WidgetParams& common) {
    auto made = make<TextField>(common, TextStyle{.font = params.font, .size = params.fontSize});
    made->setPlaceHolder(params.holder);
    made->setMaxLength(params.max);
    made->setPassword(params.password, params.passwordText);
    return made;
}

Ref<CharMapLabel> labelAtlas(const LabelAtlasParams& params, const WidgetParams& common) {
    require(params.image, "labelAtlas", "image");
    return make<CharMapLabel>(common, params.image, Size{params.w, params.h}, params.start, params.text);
}

Ref<BitmapLabel> labelBMFont(const LabelBMFontParams& params, const WidgetParams& common) {
    require(params.font, "labelBMFont", "font");
    return make<BitmapLabel>(common, params.font, params.text);
}

Ref<ListView> listView(const ListViewParams& params, const WidgetParams& common) {
    // The default size goes to the constructor, and `applyCommon` then replaces it when
    // `common.size` is set.
    auto made = make<ListView>(common, DEFAULT_LAYOUT_SIZE, params.direction);
    applyLayout(*made, params.layout);
    return made;
}

Ref<ScrollView> scrollView(const ScrollViewParams& params, const WidgetParams& common) {
    auto made = make<ScrollView>(common, DEFAULT_LAYOUT_SIZE, params.direction);
    applyLayout(*made, params.layout);
    made->setBounce(params.bounce);
    made->setInertia(params.inertia);
    made->setContentSize(params.innerSize);
    return made;
}

Ref<PageView> pageView(const LayoutParams& params, const WidgetParams& common) {
    auto made = make<PageView>(common, DEFAULT_LAYOUT_SIZE);
    applyLayout(*made, params);
    return made;
}

Ref<ImageView> wrapNode(Ref<Node> node) {
    auto wrapper = create<ImageView>();
    const Rect bounds = node->bounds();
    wrapper->setSize(bounds.size());
    // Shifts the node so that its bounds start at the wrapper's origin. A node at (50, 40) whose
    // bounds begin at (30, 25) moves to (20, 15).
    node->setPosition(node->position() - bounds.origin());
    // The reference is given away here, so the node's size and position have to be dealt with
    // first.
    wrapper->addChild(std::move(node));
    return wrapper;
}

Ref<EditBox> newEditBox(const EditBoxParams& params) {
    auto box = create<EditBox>(params.size,
                               TextStyle{.font = params.fontName, .size = params.fontSize, .color = params.fontColor});
    box->setBackground(params.background);
    box->setMaxLength(params.maxLength);
    box->setInputMode(params.inputMode);
    box->setPassword(params.inputFlag == InputFlag::password);
    box->setPlaceHolder(params.placeHolder);
    box->setText(params.defaultText);
    box->onEdit(params.handler);
    return box;
}

}  // namespace reef::WidgetFactory
