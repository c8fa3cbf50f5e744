#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/scene/sprite.h"

namespace reef {
namespace {

constexpr double NOTICE_SECONDS = 1;

/// The first screen of a run, the healthy-play notice. It stays on as the root of the view manager's layers.
class antiAddictionView : public ViewBase {
    void onCreate() override {
        notice_ = create<Sprite>("login/healthy_play.jpg");
        addChild(notice_, ViewManager::BACKGROUND_Z - 1).setAnchor(anchor::BOTTOM_LEFT);
        after(NOTICE_SECONDS, [this] { loginScene(); });
    }

    void loginScene() {
        viewManager->showView(LOGIN_SCENE);
        // It is covered for good, and would be drawn beneath every frame of the game.
        notice_->setVisible(false);
    }

    Ref<Sprite> notice_;
};

const ViewRegistration<antiAddictionView> registration{"anti_addiction_view"};

}  // namespace
}  // namespace reef
