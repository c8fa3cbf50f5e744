#pragma once

#include "app/controllers/ctrl_base.h"
#include "app/models/update/update_model.h"
#include "utils/update_manager/update_manager.h"

namespace reef {

/// Leads the player through the hot update: progress for its screen, an alert with retry for each failure, and at the
/// end the login view, in the new version when one was installed.
class UpdateCtrl : public Controller<UpdateModel> {
public:
    static constexpr std::string_view KEY = "update";

    UpdateCtrl();

    void checkUpdate();
    static void exitGame();
    /// Once the player has chosen a whole new package, going to the background ends the game.
    void setDownBaseVersion(bool chosen) { downBaseVersion_ = chosen; }
    /// Leaves for the game's page in the app store.
    void handleDownLoadVersion();

private:
    void onCreate() override;
    void handleProgress(const UpdateManager::Progress& progress);
    void handleFinish(UpdateManager::Type type);
    void handleFailure(const UpdateManager::Failure& failure);
    void retry(UpdateManager::Type failed);

    UpdateManager updateMgr_;
    bool hasUpdateVersion_ = false;
    bool downBaseVersion_ = false;
    /// Splitting has been tried a second time since the last check.
    bool splitAgain_ = false;
};

}  // namespace reef
