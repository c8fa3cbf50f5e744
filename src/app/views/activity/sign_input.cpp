/*
 * Keeps the clear button in step with the code field: each handler here that changes the text also
 * calls updateClear, so the button shows only while there is text. Confirming passes the trimmed
 * text to RoleCtrl and leaves the field alone; only the model's success event empties it, so a
 * refused code stays for correction. Paste and confirm taps are noted through record, and onExit
 * calls behaviorRecord once they are in.
 */
#include "app/views/activity/sign_input.h"

#include <string>

#include "app/controllers/login_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/utils/lang.h"
#include "app/views/common_view/html_label.h"
#include "engine/base/strings.h"
#include "engine/system/device.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

using Step = BuriedConst::setting;

}  // namespace

SignInput::SignInput() : ViewBase(LAYOUT_NAME), steps_(makeController<BuriedCtrl>(BuriedConst::idList::SETTING)) {}

void SignInput::onCreate() {
    child<Text>("txtCodeTitle").setText(_LANG("SETTING_ROLE_CODE_TITLE"));
    auto& help = child<HTMLLabel>("txtHelp");
    help.setString(modelOf<LoginCtrl>().getCodeStr().value_or(""));
    auto& box = child<EditBox>("boxCode");
    box.onEdit([this](EditEvent) { updateClear(); });
    child<Button>("clean_btn").onTap([this, &box] {
        box.setText("");
        updateClear();
    });
    child<Button>("paste_btn").onTap([this, &box] {
        record(Step::PASTE);
        box.setText(device().clipboard());
        updateClear();
    });
    child<Button>("btnEnterCode").onTap([this, &box] {
        record(Step::PASTE_CONFIRM);
        // Only the ends are trimmed, so a pasted " AB12 " goes out as "AB12" while the field still
        // shows the spaces.
        controller<RoleCtrl>()->usePromoCode(std::string(trim(box.getText())));
    });
    listen(modelOf<RoleCtrl>(), RoleModel::EVENT_USE_GIFT_CODE_SUCCESS, [this, &box] {
        box.setText("");
        updateClear();
    });
    updateClear();
}

void SignInput::onExit() {
    steps_->behaviorRecord();
    ViewBase::onExit();
}

void SignInput::updateClear() {
    child("clean_btn").setVisible(!child<EditBox>("boxCode").getText().empty());
}

void SignInput::record(int step) const {
    steps_->getModel().setDataByIdAndVal(step);
}

}  // namespace reef
