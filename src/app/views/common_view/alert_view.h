#pragma once

#include "app/views/alert_params.h"
#include "app/views/view_base.h"

namespace reef {

class Button;

/// The message box: a title, a message and one or two buttons. It is opened by `alert` of the view manager.
class AlertView : public ViewBase {
public:
    explicit AlertView(AlertParams params) : params_(std::move(params)) {}

    /// Does nothing when the message is a node that takes no text.
    void setContent(const std::string& text);

private:
    void onCreate() override;
    Button& addButton(std::size_t index, std::string_view name, std::string_view image, std::string_view captionKey);
    void placeButton(Button& button, float x, float width) const;
    void placeMessage() const;

    AlertParams params_;
    Node* message_ = nullptr;
    /// The size of the confirm button's picture, which the whole arrangement follows.
    Size buttonArt_;
};

}  // namespace reef
