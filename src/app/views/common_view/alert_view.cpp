/*
 * Builds a message box around its own centre, with a frame, a title, a message and one or two
 * buttons. The message is either the caller's node or a label made here, and setContent() can
 * change its text later. The buttons are placed before the message, because the message's height
 * on the screen depends on the size of the button image.
 */
#include "app/views/common_view/alert_view.h"

#include "app/utils/lang.h"
#include "app/utils/widget_factory.h"
#include "app/views/common_view/html_label.h"
#include "app/views/view_manager.h"
#include "engine/scene/nine_slice.h"

namespace reef {
namespace {

constexpr std::uint8_t DIMMING = 150;
constexpr float BORDER = 25;
constexpr float TEXT_MARGIN = 30;
constexpr float TITLE_INSET = 5;
/// How far below the inner area the row of buttons is measured from.
constexpr float BUTTON_DROP = 30;
constexpr float BUTTON_HEIGHT = 50;
constexpr float BUTTON_PADDING = 30;
constexpr float BUTTON_INSET = 15;
constexpr float CAPTION_SIZE = 22;
constexpr float CAPTION_OUTLINE = 1.5f;
constexpr float CAPTION_LIFT = 3;

float widthAround(Button& button) {
    return button.caption().textSize().width + 2 * BUTTON_PADDING;
}

}  // namespace

void AlertView::onCreate() {
    enableMask(true, DIMMING);
    const Size inner = params_.size;
    add<NineSlice>("common/box_1_bg.png", Rect{165, 60, 5, 5})
        .setSize({inner.width + 2 * BORDER, inner.height + 2 * BORDER});

    if (params_.contentNode) {
        message_ = &addChild(params_.contentNode);
    } else {
        message_ = &add<HTMLLabel>(HTMLLabelParams{.text = params_.content,
                                                   .fontSize = params_.fontSize,
                                                   .textWidth = inner.width - 2 * TEXT_MARGIN,
                                                   .color = params_.fontColor});
    }
    add<HTMLLabel>(
        HTMLLabelParams{.text = params_.title, .fontSize = params_.titleFontSize, .color = params_.titleFontColor})
        .setY(inner.height / 2 - TITLE_INSET);

    Button& confirm = addButton(0, "btnOk", "common/btn_2_normal.png", "CONFIRM");
    // Has to be read before placeButton() resizes the button, since both placing methods measure
    // from the image's own size.
    buttonArt_ = confirm.size();
    if (params_.type == AlertViewType::CONFIRM) {
        Button& cancel = addButton(1, "btnCancel", "common/btn_1_normal.png", "CANCEL");
        // Art 180 wide puts the centres at -75 and 75.
        const float x = buttonArt_.width / 2 - BUTTON_INSET;
        const float width = widthAround(cancel);
        placeButton(cancel, -x, width);
        placeButton(confirm, x, width);
    } else {
        placeButton(confirm, 0, widthAround(confirm));
    }
    placeMessage();
}

void AlertView::setContent(const std::string& text) {
    // A caller's node that is neither kind of label keeps what it shows.
    if (auto* label = dynamic_cast<HTMLLabel*>(message_)) label->setString(text);
    if (auto* plain = dynamic_cast<Text*>(message_)) plain->setText(text);
    placeMessage();
}

Button& AlertView::addButton(std::size_t index, std::string_view buttonName, std::string_view image,
                             std::string_view captionKey) {
    // With fewer records than buttons, the default record has no title, so the caption falls back
    // to the language key.
    const AlertButton record = index < params_.buttons.size() ? params_.buttons[index] : AlertButton{};
    auto& button = add<Button>(image, record.pressed);
    button.setName(buttonName);
    button.setSlice(Rect{});
    const auto caption = WidgetFactory::label(
        {.text = record.title.empty() ? _LANG(captionKey) : record.title, .fontSize = CAPTION_SIZE}, {.touch = false});
    TextStyle style = caption->style();
    style.bold = true;
    style.outline = TextOutline{color::BLACK, CAPTION_OUTLINE};
    caption->setStyle(style);
    button.setCaption(caption, {.vertical = {.center = Length{CAPTION_LIFT}}});
    // A handler that returns true keeps the box open. It is captured by value because the record
    // is local to this method.
    button.onTap([this, handler = record.handler] {
        // After a slow frame both taps of a double tap arrive before the closed box is removed.
        if (viewManager->getViewByName(name()) == this && !handler.run()) close();
    });
    return button;
}

void AlertView::placeButton(Button& button, float x, float width) const {
    // The cancel caption sets both widths, so a longer confirm caption has to give way.
    button.caption().setBox({.size = {width - 2 * Button::CAPTION_MARGIN, BUTTON_HEIGHT},
                             .hAlign = HAlign::center,
                             .vAlign = VAlign::center,
                             .wrap = false,
                             .shrinkToFit = true});
    button.setSize({width, BUTTON_HEIGHT});
    button.setAnchor(anchor::BOTTOM);
    // The anchor is the bottom edge. A height of 250 and art 60 high give -(125 + 30) + 30 = -125,
    // the lower edge of the inner area.
    button.setPosition(x, -(params_.size.height / 2 + BUTTON_DROP) + buttonArt_.height / 2);
}

void AlertView::placeMessage() const {
    message_->setPosition(0, (buttonArt_.height - BUTTON_DROP) / 2);
    // This return must stay ahead of the cast, which holds only for the label made in onCreate().
    // A caller's node remains at x 0.
    if (params_.contentNode) return;
    // The label is laid out for the full text width, so a narrower text moves right by half the
    // rest. A box 400 wide leaves 340; text 200 wide leaves 140 unused and moves by 70.
    const float unused = params_.size.width - 2 * TEXT_MARGIN - static_cast<HTMLLabel*>(message_)->getContentWidth();
    message_->setX(unused / 2);
}

}  // namespace reef
