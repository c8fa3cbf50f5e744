#pragma once

#include <optional>
#include <string>

#include "app/utils/lang.h"
#include "engine/text/bitmap_label.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/page_view.h"
#include "engine/ui/slider.h"

/// Makes the widgets that no layout can describe, with the game's default font and sizes. An image name may be a
/// file's or a sheet frame's. A required name that is empty is an error.
namespace reef::WidgetFactory {

inline constexpr const char* DEFAULT_TTF_FONT = DEFAULT_FONT_NAME;
inline constexpr float DEFAULT_TTF_FONT_SIZE = 26;
inline constexpr const char* DEFAULT_INPUT_HOLDER = "在这里输入";
/// The empty centre rectangle, which stands for a picture's middle third.
inline constexpr Rect DEFAULT_CAPINSETS{};
inline constexpr Size DEFAULT_LAYOUT_SIZE{280, 150};

struct WidgetParams {
    /// False leaves the widget as its class makes it: a button still takes touches, a label does not.
    bool touch = true;
    int z = 0;
    std::string name;
    int tag = 0;
    Color color = color::WHITE;
    /// Without one the widget follows its content.
    std::optional<Size> size;
    float x = 0;
    float y = 0;
};

struct ButtonParams {
    std::string normal;
    std::string pressed;
    std::string disabled;
    /// Slices the pictures of a button that is given a size.
    bool scale9 = false;
    Rect capInsets = DEFAULT_CAPINSETS;
    std::string text;
    std::string font = DEFAULT_TTF_FONT;
    float fontSize = DEFAULT_TTF_FONT_SIZE;
};

struct LabelParams {
    std::string text;
    std::string font = DEFAULT_TTF_FONT;
    float fontSize = DEFAULT_TTF_FONT_SIZE;
};

struct LabelAtlasParams {
    std::string text = "0";
    std::string image;
    /// The picture's first character, and the size of each.
    char start = '0';
    float w = 1;
    float h = 1;
};

struct LabelBMFontParams {
    std::string font;
    std::string text;
};

struct CheckBoxParams {
    std::string normal;
    std::string pressed;
    /// The mark of a selected box.
    std::string active;
    std::string n_disable;
    std::string a_disable;
};

struct SliderParams {
    std::string bar;
    std::string progress;
    /// The knob: normal, pressed and disabled.
    std::string ball_n;
    std::string ball_p;
    std::string ball_d;
    /// Slices the pictures of a slider that is given a size.
    Rect capInsets = DEFAULT_CAPINSETS;
};

struct LoadingbarParams {
    std::string image;
    float percent = ProgressBar::FULL;
    BarDirection dir = BarDirection::right;
};

struct TextFieldParams {
    std::string font = DEFAULT_TTF_FONT;
    float fontSize = DEFAULT_TTF_FONT_SIZE;
    std::string holder = DEFAULT_INPUT_HOLDER;
    /// In characters; 0 for no limit.
    std::size_t max = 0;
    bool password = false;
    char32_t passwordText = U'*';
};

/// The look of a list, scroll or page view.
struct LayoutParams {
    /// The background; with `endColor`, the top of a gradient.
    std::optional<Color> color;
    std::optional<Color> endColor;
    std::string image;
    bool scale9 = false;
    Rect capInsets = DEFAULT_CAPINSETS;
    bool clip = true;
};

struct ListViewParams {
    LayoutParams layout;
    ScrollDirection direction = ScrollDirection::vertical;
};

struct ScrollViewParams {
    LayoutParams layout;
    ScrollDirection direction = ScrollDirection::vertical;
    bool bounce = false;
    bool inertia = true;
    /// Never less than the view's own size.
    Size innerSize;
};

enum class InputFlag { none, password };

struct EditBoxParams {
    Size size = EditBox::DEFAULT_SIZE;
    std::string background;
    std::string fontName = DEFAULT_FONT_NAME;
    float fontSize = DEFAULT_FONT_SIZE;
    Color fontColor = color::WHITE;
    /// In characters; 0 for no limit.
    std::size_t maxLength = 0;
    InputMode inputMode = InputMode::singleLine;
    InputFlag inputFlag = InputFlag::none;
    std::string placeHolder;
    std::string defaultText;
    TextField::Handler handler;
};

Ref<Widget> widget(const WidgetParams& common = {});
Ref<Button> button(const ButtonParams& params, const WidgetParams& common = {});
Ref<Text> label(const LabelParams& params, const WidgetParams& common = {});
Ref<ImageView> image(std::string_view image, const WidgetParams& common = {});
Ref<CheckBox> checkBox(const CheckBoxParams& params, const WidgetParams& common = {});
Ref<Slider> slider(const SliderParams& params, const WidgetParams& common = {});
Ref<ProgressBar> loadingbar(const LoadingbarParams& params, const WidgetParams& common = {});
Ref<TextField> textField(const TextFieldParams& params = {}, const WidgetParams& common = {});

/// These two are plain nodes as large as their text, so `touch` and `size` do not apply; see `wrapNode`.
Ref<CharMapLabel> labelAtlas(const LabelAtlasParams& params, const WidgetParams& common = {});
Ref<BitmapLabel> labelBMFont(const LabelBMFontParams& params, const WidgetParams& common = {});

/// These three have `DEFAULT_LAYOUT_SIZE` unless given a size.
Ref<ListView> listView(const ListViewParams& params = {}, const WidgetParams& common = {});
Ref<ScrollView> scrollView(const ScrollViewParams& params = {}, const WidgetParams& common = {});
Ref<PageView> pageView(const LayoutParams& params = {}, const WidgetParams& common = {});

/// A widget of the node's size that carries it, so that the node can stand where a widget is expected.
Ref<ImageView> wrapNode(Ref<Node> node);
Ref<EditBox> newEditBox(const EditBoxParams& params = {});

}  // namespace reef::WidgetFactory
