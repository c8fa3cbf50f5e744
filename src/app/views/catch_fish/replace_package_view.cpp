/*
 * Puts up a masked dialog for the download offer that the login model holds, read once at
 * construction. The offer's flag decides whether the close button shows, and closing runs the
 * opener's handler. The replace button opens the download address and leaves the dialog up.
 */
#include "app/controllers/login_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/views/catch_fish/replace_params.h"
#include "app/views/view_registry.h"
#include "engine/system/device.h"
#include "engine/ui/button.h"

namespace reef {
namespace {

/// Offers the new installation package. When the download is forced, it cannot be closed.
class ReplacePackageView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "replace_package_view";

    explicit ReplacePackageView(ReplaceParams params)
        : ViewBase(LAYOUT_NAME),
          closeHandler_(std::move(params.closeHandler)),
          offer_(modelOf<LoginCtrl>().getDownType().value_or(DownType{})) {}

private:
    void onCreate() override {
        enableMask(true);
        auto& closeButton = child<Button>("btnClose");
        closeButton.setVisible(offer_.flag == DownType::Flag::REMIND || offer_.flag == DownType::Flag::HALF_REMIND);
        closeButton.onTap([this] { handleTouchClose(); });
        child<Button>("btnReplace").onTap([this] { handleTouchReplace(); });
    }

    void handleTouchClose() {
        close();
        if (closeHandler_) closeHandler_();
    }

    // Only the first tap marks the role's settings as downloaded and saves them. Later taps find
    // the mark and go straight to the address, which stays available because the dialog is not
    // closed here.
    void handleTouchReplace() const {
        Json& setting = modelOf<RoleCtrl>().getSetting();
        if (!setting["downloaded"].asBool()) {
            setting.set("downloaded", true);
            controller<RoleCtrl>()->saveSetting();
        }
        device().openUrl(offer_.downloadUrl);
    }

    std::function<void()> closeHandler_;
    DownType offer_;
};

const ViewRegistration<ReplacePackageView, ReplaceParams> registration{REPLACE_PACKAGE_VIEW};

}  // namespace
}  // namespace reef
