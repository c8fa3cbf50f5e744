#include "app/controllers/login/version_status_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/global.h"
#include "app/my_app.h"
#include "app/run_setup.h"
#include "app/utils/lang.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/base/format.h"
#include "engine/scene/sprite.h"
#include "engine/system/device.h"
#include "engine/system/url.h"

namespace reef {
namespace {

constexpr double CHECK_INTERVAL = 3;

/// The title picture, on which the client waits for a network and then for its version status. That decides the mode
/// of the run, and whether the update screen or the login view comes next.
class LoginScene : public ViewBase {
    void onCreate() override { MyApp::loadCommonSheets(); }

    void onEnter() override {
        setUpRun();
        viewManager->getScene()
            .addChild(create<Sprite>("login/scene_sign.jpg"), ViewManager::BACKGROUND_Z)
            .setAnchor(anchor::BOTTOM_LEFT);
        setModel(modelOf<LoginCtrl>());
        addModelEvent(LoginModel::EVENT_CLOSE_NET_VIEW, &LoginScene::closeNetView);
        startGame();
    }

    void startGame() {
        if (!isNet()) return checkAgainLater();
        viewManager->close(NOT_NET_VIEW);
        closeNetView();
        startChooseView();
    }

    void checkAgainLater() {
        after(CHECK_INTERVAL, [this] { startGame(); });
    }

    bool isNet() {
        const auto service = Url::parse(global().AUTH_URL);
        if (device().reachability(service ? service->host : "") != Reachability::None) return true;
        if (!std::exchange(toldOfNoNetwork_, true)) viewManager->showView(NOT_NET_VIEW);
        return false;
    }

    void closeNetView() { toldOfNoNetwork_ = false; }

    void startChooseView() {
        makeController<VersionStatusCtrl>()->getCdnStatus(guard([this](std::optional<bool> cdnStatus) {
            if (!cdnStatus) {
                // Without its keys the client cannot sign a call, and the service refuses every one.
                const std::string& unreadable = global().UNREADABLE_FILE;
                if (!unreadable.empty())
                    viewManager->showTip(formatText(_LANG("LOGIN_SETTINGS_UNREADABLE"), unreadable));
                return checkAgainLater();
            }
            app->cdnStatus = *cdnStatus;
            viewManager->showView(*cdnStatus ? UPDATE_VIEW : LOGIN_VIEW);
        }));
    }

    bool toldOfNoNetwork_ = false;
};

const ViewRegistration<LoginScene> registration{LOGIN_SCENE};

}  // namespace
}  // namespace reef
