#include "app/controllers/update_ctrl.h"
#include "app/utils/lang.h"
#include "app/views/view_registry.h"
#include "engine/system/device.h"
#include "engine/ui/button.h"

namespace reef {
namespace {

/// Says that only a whole new package will do. Its one button leads to the download page and ends the game.
class UpdateNewView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "replace_package_view";

    explicit UpdateNewView(UpdateNewParams params) : ViewBase(LAYOUT_NAME), address_(std::move(params.downurl)) {}

private:
    void onCreate() override {
        enableMask(true);
        child("btnClose").setVisible(false);
        child<Text>("title_txt").setText(_LANG("UPDATE_VERSION"));
        child<Text>("imgTxt").setText(_LANG("REPLACE_BTN_LABEL"));
        child<Button>("btnReplace").onTap([this] { replacePackage(); });
    }

    void replacePackage() {
        controller<UpdateCtrl>()->setDownBaseVersion(true);
        if (address_.empty()) address_ = Manifest::installed().value_or(Manifest()).text("downloadUrl");
        UpdateManager::cleanDirectory(app->WRITABLE_PATH);
        device().openUrl(address_);
        UpdateCtrl::exitGame();
    }

    std::string address_;
};

const ViewRegistration<UpdateNewView, UpdateNewParams> registration{UPDATE_NEW_VIEW};

}  // namespace
}  // namespace reef
