#pragma once

#include <string>

#include "app/views/view_base.h"

namespace reef {

class Button;
class Text;

struct PopupParams {
    /// Of the content area; the frame adds its borders.
    Size size{904, 406};
    /// Empty for a frame without title.
    std::string title;
    bool showClose = true;
    /// Whether a tap outside the frame closes the pop-up.
    bool isBlankClose = false;
    bool hideOther = false;
};

/// The base of the framed windows: a dimmed screen, a frame with title and close button, and in it the view's layout.
/// `onCreate` sees the layout's widgets but runs before the frame exists.
class PopupView : public ViewBase {
public:
    explicit PopupView(PopupParams params = {}, std::string_view layoutName = {})
        : ViewBase(layoutName), params_(std::move(params)) {}

    bool isHideOther() const override { return params_.hideOther; }

    Panel& getContentPanel() const { return *popupBoxLayout_; }
    /// Null in a pop-up that has none.
    Button* getCloseButton() const { return closeButton_; }
    Text* getTxtTitle() const { return title_; }
    /// Only for a pop-up that was built with a title.
    void setTitle(std::string title);
    /// How far content that stands above the panel, such as tabs, is lifted.
    virtual float getContentOffsetY() const { return 0; }

protected:
    /// Fills the content panel of a pop-up that has no layout file.
    virtual void createContent() {}
    /// What the close button and a tap outside do.
    virtual void handleClose() { close(); }
    /// Places the layout, the close button and the title, as the pop-up enters the scene.
    virtual void _doLayout();

    void construct() override;
    void onEnter() override { _doLayout(); }

private:
    void addFrame();
    void addTitle();

    PopupParams params_;
    Panel* frame_ = nullptr;
    Panel* popupBoxLayout_ = nullptr;
    Button* closeButton_ = nullptr;
    Text* title_ = nullptr;
    Node* titleBackground_ = nullptr;
};

}  // namespace reef
