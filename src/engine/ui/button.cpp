/*
 * Draws a button as one of three pictures, chosen anew at each draw from its dimmed and
 * highlighted states, with a text child as caption. The caption is held weakly beside the child
 * list, so it is looked up before each use, and copying a button has to point it at the copy's own
 * child.
 */
#include "engine/ui/button.h"

#include "engine/render/drawing.h"

namespace reef {
namespace {

constexpr float PRESS_SCALE = 0.95f;
constexpr std::uint8_t PRESS_SHADE = 215;
constexpr float DIMMED_CAPTION_OPACITY = 0.9f;

Color shaded(Color color) {
    return {scaleChannel(color.r, PRESS_SHADE), scaleChannel(color.g, PRESS_SHADE), scaleChannel(color.b, PRESS_SHADE),
            color.a};
}

}  // namespace

Button::Button(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    setTouchEnabled(true);
    setPressScale(PRESS_SCALE);
    setImages(normal, pressed, disabled);
}

void Button::setImages(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    // Read before `normal_` is replaced, so that new pictures keep the slice set earlier.
    const Slice slice = normal_.slice();
    normal_ = Skin(normal, slice);
    pressed_ = Skin(pressed, slice);
    disabled_ = Skin(disabled, slice);
    fitContent();
}

void Button::setSlice(Slice slice) {
    for (Skin* skin : {&normal_, &pressed_, &disabled_}) *skin = Skin(skin->name(), slice);
}

Text& Button::caption() {
    // A caption that was removed or moved to another parent no longer counts. Next comes a child
    // text bearing the caption's name, and only then is a new one made.
    if (const auto existing = caption_.lock(); existing && existing->parent() == this) return *existing;
    for (const auto& child : children()) {
        if (auto named = std::dynamic_pointer_cast<Text>(child); named && named->name() == CAPTION_NAME) return *named;
    }
    const auto text = create<Text>();
    text->setName(CAPTION_NAME);
    text->setBox({.hAlign = HAlign::center, .vAlign = VAlign::center, .wrap = false, .shrinkToFit = true});
    setCaption(text, {.horizontal = {.low = Length{CAPTION_MARGIN}, .high = Length{CAPTION_MARGIN}}});
    return *text;
}

void Button::setCaption(Ref<Text> caption, const Placement& placement) {
    // Passing the current caption again is fine: the argument keeps it alive while it is taken out
    // and added back.
    if (const auto previous = caption_.lock()) previous->removeFromParent();
    caption_ = caption;
    place(addChild(std::move(caption)), placement);
}

// Copies the pictures only; `onCopied` finds the caption.
Ref<Widget> Button::createCopy() const {
    const auto copy = create<Button>();
    copy->normal_ = normal_;
    copy->pressed_ = pressed_;
    copy->disabled_ = disabled_;
    return copy;
}

void Button::onCopied(const Widget& original) {
    const auto caption = static_cast<const Button&>(original).caption_.lock();
    for (std::size_t i = 0; i < children().size(); ++i) {
        // Matches by position, so the copy's children must stand in the same order as the
        // original's.
        if (original.children()[i] == caption) caption_ = children()[i]->ref<Text>();
    }
}

void Button::draw(Renderer& renderer, const DrawState& state) {
    Brush paint = brush(state);
    const Skin* skin = &normal_;
    // Dimming wins over highlighting only if there is a disabled picture, which is drawn without
    // the brush's program. Otherwise a highlighted button shows its pressed picture or, lacking
    // that, the normal one shaded.
    if (isDimmed() && !disabled_.isEmpty()) {
        skin = &disabled_;
        paint.program = nullptr;
    } else if (isHighlighted() && !pressed_.isEmpty()) {
        skin = &pressed_;
    } else if (isHighlighted()) {
        paint.color = shaded(paint.color);
    }
    skin->draw(renderer, paint, localBounds());
}

void Button::drawSubtree(Renderer& renderer, const DrawState& own, const DrawState& forChildren) {
    // The caption's outline matches the picture's colour, so the two turn grey together.
    if (const auto caption = caption_.lock()) caption->setBright(!isDimmed());
    // Affects all children but not the button's own picture: an opacity of 0.5 becomes 0.45 for
    // them when dimmed.
    const float opacity = forChildren.opacity * (isDimmed() ? DIMMED_CAPTION_OPACITY : 1);
    Widget::drawSubtree(renderer, own, {forChildren.transform, opacity});
}

}  // namespace reef
