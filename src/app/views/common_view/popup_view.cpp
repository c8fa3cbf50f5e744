/*
 * Builds the framed window around a view's content. construct runs the base's construction, makes
 * the frame and its content panel, moves the layout in or calls createContent, and then adds the
 * close button and the title if the params ask for them. _doLayout places these parts later, when
 * the view enters the scene, and allows for those that were not made.
 */
#include "app/views/common_view/popup_view.h"

#include "engine/base/error.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"

namespace reef {
namespace {

constexpr float SIDE_BORDER = 20;
constexpr float TOP_BORDER = 75;
constexpr float BOTTOM_BORDER = 15;
constexpr int TITLE_Z = 4;
constexpr int CLOSE_Z = 5;
constexpr float CLOSE_INSET = 5;
constexpr float TITLE_INSET = 15;
constexpr float TITLE_BACKGROUND_INSET = 3;

// A node 40 high with an inset of 15 in a frame 496 high gets y 461; with a centred anchor its top
// edge is then 15 below the frame's.
void hangFromTop(Node& node, Size frame, float inset) {
    node.setPosition(frame.width / 2, frame.height - node.size().height / 2 - inset);
}

}  // namespace

void PopupView::construct() {
    // onCreate runs within this call, while popupBoxLayout_ is still null, so an override of it
    // must not use getContentPanel.
    ViewBase::construct();
    enableMask(true);
    addFrame();
    if (Node* layout = getUINode()) {
        layout->moveToParent(*popupBoxLayout_);
    } else {
        // The panel exists by now, so an override can fill it through getContentPanel; the close
        // button and the title do not exist yet.
        createContent();
    }
    if (params_.showClose) {
        closeButton_ = &frame_->addChild(create<Button>("common/btn_close_normal_3.png"), CLOSE_Z);
        closeButton_->setName("btnClose");
        closeButton_->onTap([this] { handleClose(); });
    }
    if (!params_.title.empty()) addTitle();
    if (params_.isBlankClose) getMask().onTap([this] { handleClose(); });
}

void PopupView::setTitle(std::string title) {
    // The label is made in construct, and only from a non-empty title, so there may be nothing to
    // write to.
    if (title_ == nullptr) fail("the pop-up {} was built without a title", name());
    title_->setText(std::move(title));
}

void PopupView::_doLayout() {
    const Size frame = frame_->size();
    if (Node* layout = getUINode()) layout->setPosition(params_.size.center());
    if (closeButton_ != nullptr) {
        closeButton_->setPosition(Vec2{frame.width - CLOSE_INSET, frame.height} - closeButton_->size().center());
    }
    if (title_ != nullptr) {
        hangFromTop(*title_, frame, TITLE_INSET);
        hangFromTop(*titleBackground_, frame, TITLE_BACKGROUND_INSET);
    }
}

void PopupView::addFrame() {
    const Size content = params_.size;
    // The default content of 904 by 406 gives a frame of 944 by 496.
    frame_ = &add<Panel>(Size{content.width + 2 * SIDE_BORDER, content.height + TOP_BORDER + BOTTOM_BORDER});
    frame_->setName("popupFrame");
    frame_->setAnchor(anchor::CENTER);
    frame_->setBackgroundImage("common/box_6_bg.png", Rect{150, 200, 50, 50});
    // The frame takes touches itself, so that a tap inside it does not count as a tap on the mask,
    // which may close the pop-up.
    frame_->setTouchEnabled(true);

    popupBoxLayout_ = &frame_->add<Panel>(content);
    popupBoxLayout_->setName("popupBoxLayout");
    popupBoxLayout_->setAnchor(anchor::CENTER);
    popupBoxLayout_->setPosition(Vec2{SIDE_BORDER, BOTTOM_BORDER} + content.center());
}

void PopupView::addTitle() {
    titleBackground_ = &frame_->addChild(create<Sprite>("common/title_bg.png"), TITLE_Z);
    titleBackground_->setVisible(false);
    const TextStyle style{
        .size = 28, .color = Color::rgb(0xfff3b0), .bold = true, .outline = TextOutline{Color::rgb(0x071d42), 2}};
    title_ = &frame_->addChild(create<Text>(params_.title, style), TITLE_Z);
}

}  // namespace reef
