#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace reef {

class Node;

enum class AlertViewType { INFO = 1, CONFIRM = 2 };

/// What a button of an alert box does. The box closes afterwards, unless the callable returns true.
class AlertHandler {
public:
    AlertHandler() = default;
    template <class Callable>
    requires(std::is_invocable_v<Callable&> && !std::is_same_v<Callable, AlertHandler>)
        AlertHandler(Callable callable) {
        if constexpr (std::is_void_v<std::invoke_result_t<Callable&>>) {
            call_ = [callable = std::move(callable)]() mutable { return callable(), false; };
        } else {
            call_ = std::move(callable);
        }
    }

    /// True when the box is to stay open.
    bool run() const { return call_ && call_(); }

private:
    std::function<bool()> call_;
};

struct AlertButton {
    /// Empty for the usual caption.
    std::string title;
    AlertHandler handler;
    /// An image for the pressed state.
    std::string pressed;
};

struct AlertParams {
    /// A box is not opened a second time while one of its name is open. Empty for a name of its own.
    std::string name;
    AlertViewType type = AlertViewType::INFO;
    /// Rich text, as is the content.
    std::string title;
    std::string content;
    /// Of the area inside the border.
    Size size{430, 260};
    /// The confirm button, then the cancel button.
    std::vector<AlertButton> buttons;
    float fontSize = 22;
    Color fontColor = color::WHITE;
    float titleFontSize = 26;
    Color titleFontColor = color::WHITE;
    /// Shown in place of the content.
    std::shared_ptr<Node> contentNode;
};

}  // namespace reef
