#include "app/controllers/role_ctrl.h"
#include "app/global.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/catch_fish/replace_params.h"
#include "app/views/common_view/popup_view.h"
#include "app/views/view_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"

namespace reef {
namespace {

constexpr Size CONTENT_SIZE{400, 250};

/// The reward for changing to the new package. Only a successful claim closes it and runs its close handler: swept away
/// by a lost connection, it starts nothing.
class ReplaceAwardView : public PopupView {
public:
    static constexpr std::string_view LAYOUT_NAME = "replace_award_view";

    explicit ReplaceAwardView(ReplaceParams params)
        : PopupView({.size = CONTENT_SIZE, .title = _LANG("REPLACE_AWARD_TITLE"), .showClose = false}, LAYOUT_NAME),
          closeHandler_(std::move(params.closeHandler)) {}

private:
    void onCreate() override {
        const auto& award = Global::REPLACE_PACKAGE_AWARD;
        child<ImageView>("imgAward").setImage(iconFile(_CONFIG<MaterialRow>().at(award.goodsId).iconBig));
        child<Text>("txtAmount").setText("x" + countOf(award.amount));
        child<Button>("btnGetAward").onTap([this] { controller<RoleCtrl>()->getChangeBagAward(closeHandler_); });
    }

    std::function<void()> closeHandler_;
};

const ViewRegistration<ReplaceAwardView, ReplaceParams> registration{REPLACE_AWARD_VIEW};

}  // namespace
}  // namespace reef
