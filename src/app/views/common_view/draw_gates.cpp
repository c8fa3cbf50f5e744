/*
 * Answers whether a draw may go on, and otherwise opens an alert whose confirm button leads to the
 * form that is to be filled in. A false answer is final for that call: the draw is not resumed
 * afterwards, so the player has to start it again.
 */
#include "app/views/common_view/draw_gates.h"

#include "app/controllers/fund_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/utils/lang.h"
#include "app/views/setting/setting_params.h"
#include "app/views/view_manager.h"

namespace reef {
namespace {

void ask(std::string_view titleKey, std::string_view contentKey, std::function<void()> onConfirm) {
    viewManager->alert({.type = AlertViewType::CONFIRM,
                        .title = _LANG(titleKey),
                        .content = _LANG(contentKey),
                        .buttons = {{.handler = std::move(onConfirm)}}});
}

}  // namespace

bool DrawGates::passPhone(std::string_view titleKey, std::string_view contentKey, const std::string& bindSource) {
    if (!LoginModel::getBindStatus() || modelOf<RoleCtrl>().isBindPhone()) return true;
    // The source is captured by copy, because the button is tapped long after this call has
    // returned.
    ask(titleKey, contentKey, [bindSource] {
        viewManager->showView(SETTING_VIEW, SettingParams{SettingConst::Tab::BIND_PHONE, bindSource});
    });
    return false;
}

bool DrawGates::passAddress(std::string_view titleKey) {
    if (modelOf<FundCtrl>().checkAddress()) return true;
    ask(titleKey, "FUND_ADDRESS_EMPTY", [] { viewManager->showView(EXCHANGE_CONTACT_VIEW); });
    return false;
}

}  // namespace reef
