#pragma once

#include <string>
#include <string_view>

#include "engine/ui/panel.h"

namespace reef {

/// One toast: rich text on a translucent strip, centred on the node's position.
class Tip : public Panel {
public:
    explicit Tip(std::string_view text) : text_(text) {}

    /// Of the text.
    float getHeight() const { return textHeight_; }
    const std::string& text() const { return text_; }

private:
    void onCreate() override;

    std::string text_;
    float textHeight_ = 0;
};

}  // namespace reef
