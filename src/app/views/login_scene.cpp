#include "app/controllers/game_ctrl.h"
#include "app/controllers/login/version_status_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/global.h"
#include "app/my_app.h"
#include "app/run_setup.h"
#include "app/utils/lang.h"
#include "app/utils/pkg_mgr.h"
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
        if (global().updatesHeld()) return holdForTheKeys();
        makeController<VersionStatusCtrl>()->getCdnStatus(guard([this](std::optional<bool> cdnStatus) {
            if (!cdnStatus) return checkAgainLater();
            app->cdnStatus = *cdnStatus;
            viewManager->showView(*cdnStatus ? UPDATE_VIEW : LOGIN_VIEW);
        }));
    }

    /// Without its keys the client can neither sign a call nor tell a true update from a forged one, so it goes no
    /// further, and says why for as long as the file cannot be read.
    void holdForTheKeys() {
        const auto tryAgain = [this, alive = watch()] {
            if (alive.expired()) return false;
            pkgMgr().reload("global");
            if (global().updatesHeld()) return true;
            nextFrame([this] { startChooseView(); });
            return false;
        };
        viewManager->alert({.name = "KEYS_UNREADABLE",
                            .type = AlertViewType::CONFIRM,
                            .title = _LANG("LOGIN_KEYS_UNREADABLE_TITLE"),
                            .content = formatText(_LANG("LOGIN_SETTINGS_UNREADABLE"), global().UNREADABLE_FILE),
                            .size = {560, 240},
                            .buttons = {{_LANG("UPDATE_RETRY"), tryAgain}, {_LANG("EXIT"), GameCtrl::exitGame}}});
    }

    bool toldOfNoNetwork_ = false;
};

const ViewRegistration<LoginScene> registration{LOGIN_SCENE};

}  // namespace
}  // namespace reef
