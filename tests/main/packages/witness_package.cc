// The real game as another code package, for the test of a whole update. When it reaches the login view it prints what
// it sees there, and ends.

#include <algorithm>
#include <cstdio>

#include "app/my_app.h"
#include "app/utils/lang.h"
#include "app/views/view_manager.h"
#include "engine/engine.h"
#include "engine/scene/sprite.h"
#include "engine/ui/text.h"
#include "engine/window/display.h"
#include "engine/window/frame_loop.h"
#include "main/game_entry.h"

namespace {

bool showsText(const reef::Node& node, std::string_view text) {
    const auto* label = dynamic_cast<const reef::TextDisplay*>(&node);
    if (label != nullptr && label->shownText() == text) return true;
    return std::ranges::any_of(node.children(), [=](const auto& child) { return showsText(*child, text); });
}

}  // namespace

int reefshot_enter(const ReefshotLaunch* launch) {
    using namespace reef;
    const Engine running({.system = {.packagePath = launch->packagePath, .writablePath = launch->writablePath}});
    display().open({.handle = launch->window});
    MyApp game;
    launch->afterUpdate ? game.runAfterUpdate() : game.run();
    scheduler().everyFrame([launch](float) {
        const ViewBase* login = viewManager->getViewByName(LOGIN_VIEW);
        if (login == nullptr || engine().isQuitting()) return;
        std::printf("new code, afterUpdate %d, new text %d, gold is %.0f wide\n", launch->afterUpdate,
                    showsText(*login, "Dive in"), create<Sprite>("icon/gold.png")->size().width);
        engine().quit();
    });
    FrameLoop().run();
    return REEFSHOT_ENDED;
}
