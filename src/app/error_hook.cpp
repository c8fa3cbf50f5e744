#include "app/error_hook.h"

#include <limits>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

constexpr std::string_view OVERLAY_NAME = "debugLayout";

/// An error's text over the whole screen. It uses no layout, image or text table, since any of them may be what failed.
class ErrorOverlay : public Panel {
public:
    explicit ErrorOverlay(std::string text) : Panel(SCREEN_SIZE), text_(std::move(text)) {}

private:
    static constexpr std::uint8_t DIMMING = 128;
    static constexpr float TEXT_SIZE = 30;
    static constexpr float CLOSE_SIZE = 25;
    static constexpr float CLOSE_INSET = 5;

    void onCreate() override {
        setName(OVERLAY_NAME);
        setBackgroundColor(color::BLACK.withAlpha(DIMMING));
        addErrorText();
        addCloseText();
    }

    void addErrorText() {
        auto& scroll = add<ScrollView>(SCREEN_SIZE);
        auto& error = scroll.add<Text>("\n" + text_ + "\n\n", TextStyle{.size = TEXT_SIZE});
        error.setBox({.size = {SCREEN_SIZE.width, 0}});
        scroll.setContentSize(error.size());
        error.setAnchor(anchor::TOP_LEFT);
        error.setPosition(0, scroll.contentSize().height);
    }

    void addCloseText() {
        auto& close = add<Text>("关闭", TextStyle{.size = CLOSE_SIZE});
        close.setAnchor(anchor::TOP_RIGHT);
        close.setPosition(SCREEN_SIZE.width - CLOSE_INSET, SCREEN_SIZE.height - CLOSE_INSET);
        close.onTap([this] { removeFromParent(); });
    }

    std::string text_;
};

void showOverlay(const std::string& text) {
    Node* scene = engine().scene();
    if (scene == nullptr || scene->findChild(OVERLAY_NAME) != nullptr) return;
    scene->addChild(create<ErrorOverlay>(text), std::numeric_limits<int>::max());
}

}  // namespace

void installErrorHook(bool showOnScreen) {
    diagnostics().errorHook = [showOnScreen](std::string_view message, std::string_view trace) {
        const std::string text = fmt::format("ERROR: {}\n{}", message, trace);
        writeLog("THE ERROR INFO LOG BEGIN ------------------------------");
        writeLog(text);
        writeLog("THE ERROR INFO LOG END ------------------------------");
        if (showOnScreen) showOverlay(text);
    };
}

void installConsoleErrorHook() {
    diagnostics().errorHook = [](std::string_view message, std::string_view trace) {
        constexpr std::size_t RULE_LENGTH = 40;
        const std::string rule(RULE_LENGTH, '-');
        writeLog(rule);
        writeLog(message);
        writeLog(trace);
        writeLog(rule);
    };
}

}  // namespace reef
