#include "app/controllers/update_ctrl.h"

#include <fmt/format.h>

#include "app/controllers/game_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/global.h"
#include "app/utils/lang.h"
#include "app/views/view_manager.h"
#include "engine/engine.h"
#include "engine/system/device.h"

namespace reef {
namespace {

const ControllerRegistration<UpdateCtrl> registration;

std::string getVersionUrl() {
    const Global& settings = global();
    return fmt::format("{}?pid={}&imei={}&channelId={}&versionCode={}", settings.VERSION_URL, settings.PID.value_or(0),
                       device().identifier(), settings.CHANNEL_ID.value_or(0), Global::VERSION_CODE);
}

std::string_view textKeyOf(UpdateManager::Type failure) {
    switch (failure) {
        case UpdateManager::TYPE_RES: return "UPDATE_ASSETS_FAIL";
        case UpdateManager::TYPE_DECOMPRESS: return "UPDATE_DECOMPRESS_FAIL";
        case UpdateManager::TYPE_CHECK: return "UPDATE_VERIFY_FAIL";
        default: return "UPDATE_VERSION_FAIL";
    }
}

}  // namespace

UpdateCtrl::UpdateCtrl()
    : updateMgr_({.writableRoot = app->WRITABLE_PATH,
                  .versionUrl = getVersionUrl(),
                  .publicKey = global().UPDATE_PUBLIC_KEY,
                  .held = global().updatesHeld(),
                  .registerList = {device().isArm64() ? "game_arm64.zip" : "game.zip"},
                  .renameList = {"game.zip", "game_arm64.zip"}},
                 app->http(), app->taskSch()) {}

void UpdateCtrl::onCreate() {
    listen(device().events(), Device::EVENT_ENTER_BACKGROUND, [this] {
        if (downBaseVersion_) engine().quit();
    });
    listen(updateMgr_, UpdateManager::EVENT_PROGRESS, [this](const auto& progress) { handleProgress(progress); });
    listen(updateMgr_, UpdateManager::EVENT_FINISH, [this](UpdateManager::Type type) { handleFinish(type); });
    listen(updateMgr_, UpdateManager::EVENT_FAILURE, [this](const auto& failure) { handleFailure(failure); });
}

void UpdateCtrl::checkUpdate() {
    controller<LoginCtrl>()->behaviorRecord("checkUpdate");
    splitAgain_ = false;
    updateMgr_.updateCheck();
}

void UpdateCtrl::exitGame() {
    GameCtrl::exitGame();
}

void UpdateCtrl::handleDownLoadVersion() {
    setDownBaseVersion(true);
    device().openUrl(REEFSHOT_APP_STORE_URL);
    exitGame();
}

void UpdateCtrl::handleProgress(const UpdateManager::Progress& progress) {
    UpdateModel& model = getModel();
    switch (progress.type) {
        case UpdateManager::TYPE_RES:
            model.setUpdateType(UpdateModel::Type::assets);
            return model.setCurrentSize(updateMgr_.getHadUpdateSize());
        case UpdateManager::TYPE_DECOMPRESS:
            model.setUpdateType(UpdateModel::Type::decompress);
            model.setCurrentSize(progress.done);
            return model.setTotalSize(progress.size);
        case UpdateManager::TYPE_CHECK: return model.setUpdateType(UpdateModel::Type::check);
        default: return model.setUpdateType(UpdateModel::Type::version);
    }
}

void UpdateCtrl::handleFinish(UpdateManager::Type type) {
    if (type == UpdateManager::TYPE_VERSION) {
        hasUpdateVersion_ = true;
        updateMgr_.update();
        getModel().setTotalSize(updateMgr_.getNeedUpdateSize());
    } else if (type == UpdateManager::TYPE_FINISH) {
        getModel().setCurrentSize(updateMgr_.getHadUpdateSize());
        updateMgr_.removeAllEventListeners();
        // The progress screen stays as the window's last picture while the new version starts.
        if (hasUpdateVersion_) return app->restartAfterUpdate();
        viewManager->close(UPDATE_VIEW);
        viewManager->showView(LOGIN_VIEW);
    }
}

void UpdateCtrl::handleFailure(const UpdateManager::Failure& failure) {
    if (failure.type == UpdateManager::TYPE_BASE_VERSION) {
        viewManager->showView(UPDATE_NEW_VIEW, UpdateNewParams{updateMgr_.getDownlUrl()});
        return;
    }
    // On the next frame, when the alert has closed and a new failure can open it again.
    const auto retrySoon = guard([this, type = failure.type] { nextFrame([this, type] { retry(type); }); });
    viewManager->alert({.name = "UPDATE_FAILURE",
                        .type = AlertViewType::CONFIRM,
                        .title = _LANG("UPDATE_TITLE"),
                        .content = _LANG(textKeyOf(failure.type)),
                        .buttons = {{_LANG("UPDATE_RETRY"), retrySoon}, {_LANG("EXIT"), exitGame}}});
}

void UpdateCtrl::retry(UpdateManager::Type failed) {
    if (failed == UpdateManager::TYPE_DECOMPRESS && !std::exchange(splitAgain_, true))
        return updateMgr_.startDecompressFiles();
    checkUpdate();
}

}  // namespace reef
