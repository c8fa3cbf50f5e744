/*
 * Runs the two steps of a phone binding: asking for an SMS code, then sending the code with the
 * number and a password. askForCode() stores the number in phone_, and bind() reads it from there.
 * The pause between codes lives outside the form, in the CodePause that the screen hands in and
 * that must outlive the listener set up in the constructor.
 */
#include "app/views/role/phone_binding_form.h"

#include <cmath>

#include "app/controllers/role_ctrl.h"
#include "app/models/activity/activity_model.h"
#include "app/utils/lang.h"
#include "app/views/common_view/checked_input.h"
#include "app/views/view_manager.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/time/device_clock.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"

namespace reef {
namespace {

constexpr double RESEND_PAUSE = 30;
// Compared with size(), so it counts bytes and not characters: two characters of three UTF-8 bytes
// each reach it.
constexpr std::size_t SHORTEST_PASSWORD_BYTES = 6;
/// No phone number has more than fifteen digits.
constexpr double PHONE_LIMIT = 1e15;

/// The nearest whole number; 0 for a text that is none.
std::int64_t readPhone(std::string_view text) {
    // One leading plus sign is dropped, so "+491" reads as 491.
    if (text.starts_with('+')) text.remove_prefix(1);
    const double number = parseNumber<double>(text).value_or(0);
    // The range is checked before rounding, since llround has no defined result for a value that
    // does not fit. A NaN fails the comparison as well and gives 0.
    return std::abs(number) < PHONE_LIMIT ? std::llround(number) : 0;
}

}  // namespace

PhoneBindingForm::PhoneBindingForm(Node& view, CodePause& pause)
    : phoneBox_(view.child<TextField>("boxPhone")),
      codeBox_(view.child<TextField>("boxCode")),
      passwordBox_(view.child<TextField>("boxPassword")),
      view_(view),
      pause_(pause) {
    trimWhenEdited(phoneBox_);
    trimWhenEdited(codeBox_);
    // The pause starts when the success event arrives, not when the code is asked for, so a
    // request that fails does not make the player wait.
    view.listen(modelOf<RoleCtrl>(), RoleModel::EVENT_SEND_VERIFY_CODE_SUCCESS, [&pause] {
        pause.sentAt = deviceClock().now();
        viewManager->showTip(_LANG("SETTING_SEND_VERIFY_CODE_SUC"));
    });
}

void PhoneBindingForm::askForCode() {
    phone_ = readPhone(phoneBox_.getText());
    if (phone_ == 0) return viewManager->showTip(_LANG("SETTING_PHONE_NUM_NULL"));
    // With a code sent at 100 and the clock at 110.4, the wait is 19.6 and the toast says 20.
    // Rounding up keeps it from saying 0 while the pause still holds.
    if (const double wait = RESEND_PAUSE - (deviceClock().now() - pause_.sentAt); wait > 0) {
        return viewManager->showTip(formatText(_LANG("SETTING_VERIFY_CODE_CD"), std::llround(std::ceil(wait))));
    }
    controller<RoleCtrl>()->sendActiveCode(phone_);
}

void PhoneBindingForm::bind() const {
    if (modelOf<RoleCtrl>().isBindPhone()) return;
    const std::string code = codeBox_.getText();
    // Trimmed here because the constructor sets up trimming for the phone and code boxes only.
    const std::string password(trim(passwordBox_.getText()));
    if (code.empty()) return viewManager->showTip(_LANG("SETTING_VERIFY_CODE_NULL"));
    if (password.empty()) return viewManager->showTip(_LANG("LOGIN_PWD_IS_NULL"));
    if (password.size() < SHORTEST_PASSWORD_BYTES) return viewManager->showTip(_LANG("PASSWORD_INVALID"));
    controller<RoleCtrl>()->checkActiveCode(code, phone_, password);
}

void PhoneBindingForm::showBoundNumber() const {
    phoneBox_.setVisible(false);
    view_.child<Text>("txtPhoneNumber").setText(modelOf<RoleCtrl>().getBindPhone());
    view_.child("boundMark").setVisible(true);
}

void PhoneBindingForm::celebrate() {
    viewManager->showTip(_LANG("SETTING_BIND_PHONE_SUCCESS"));
    viewManager->showAwards({.awards = {ActivityModel::getBindPhoneAward()}});
}

}  // namespace reef
