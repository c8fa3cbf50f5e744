#include <span>

#include "app/controllers/login_ctrl.h"
#include "app/global.h"
#include "app/models/login/login_const.h"
#include "app/utils/lang.h"
#include "app/views/login/login_params.h"
#include "app/views/view_manager.h"
#include "engine/system/crypto.h"
#include "engine/system/device.h"

namespace reef {
namespace {

using namespace LoginConst::ErrorCode;

/// A reply's toast, by the key of its text.
struct Toast {
    int errorCode;
    const char* textKey;
};

constexpr Toast CODE_TOASTS[] = {
    {EC_SUCCESS, "LOGIN_TOAST_CODE_SENT"},
    {EC_PHONE_NOT_BOUND, "LOGIN_TOAST_PHONE_UNKNOWN"},
    {EC_CODE_TOO_FREQUENT, "LOGIN_TOAST_CODE_TOO_OFTEN"},
};
constexpr Toast RESET_TOASTS[] = {
    {EC_CODE_IS_WRONG, "LOGIN_TOAST_CODE_WRONG"},
    {EC_PHONE_OF_OTHER_ACCOUNT, "LOGIN_TOAST_PHONE_OF_OTHER"},
    {EC_PWD_CHANGE_FAIL, "LOGIN_TOAST_PWD_CHANGE_FAILED"},
    {EC_PHONE_NOT_BOUND, "LOGIN_TOAST_PHONE_NOT_BOUND"},
};
constexpr Toast CHANGE_TOASTS[] = {
    {EC_SUCCESS, "LOGIN_TOAST_PWD_CHANGED"},
    {EC_PARAM_INVILD, "LOGIN_TOAST_BAD_REQUEST"},
    {EC_PHONE_NOT_BOUND, "LOGIN_TOAST_PHONE_NOT_BOUND"},
    {EC_OLD_PWD_IS_WRONG, "LOGIN_TOAST_OLD_PWD_WRONG"},
    {EC_PWD_CHANGE_FAIL, "LOGIN_TOAST_FAILED"},
};

void showToast(std::span<const Toast> toasts, std::optional<int> errorCode, const char* otherwiseKey = nullptr) {
    for (const Toast& toast : toasts) {
        if (toast.errorCode == errorCode) return viewManager->showTip(_LANG(toast.textKey), LOGIN_TIP_POSITION);
    }
    if (otherwiseKey != nullptr) viewManager->showTip(_LANG(otherwiseKey), LOGIN_TIP_POSITION);
}

/// Proves that a form which sets a password comes from the client.
std::string originStr(const std::string& who, const std::string& proof, const std::string& newPwd) {
    return md5(who + global().API_KEY + proof + newPwd);
}

}  // namespace

void LoginCtrl::getChangeCode(const std::string& phoneNum) {
    const HttpParams params{
        {"method", "sendActiveCodeByMobile"}, {"mobile", phoneNum}, {"udId", device().identifier()}};
    call(params, [this](const ApiReply& reply) {
        if (!reply.ok()) getModel().sendChangeLoginStatus(false);
        showToast(CODE_TOASTS, reply.errorCode, "LOGIN_TOAST_CODE_FAILED");
    });
}

void LoginCtrl::changePwd(const PasswordReset& reset) {
    const HttpParams params{{"method", "setPwd"},
                            {"mobile", reset.phoneNum},
                            {"codeNum", reset.code},
                            {"newPwd", reset.pwd},
                            {"originStr", originStr(reset.phoneNum, reset.code, reset.pwd)}};
    call(params, [this](const ApiReply& reply) {
        if (reply.ok()) return getModel().resetPwd(EC_SUCCESS);
        getModel().sendChangeLoginStatus(false);
        showToast(RESET_TOASTS, reply.errorCode, "LOGIN_TOAST_RESET_FAILED");
    });
}

void LoginCtrl::changeOldPassword(const std::string& oldPwd, const std::string& newPwd) {
    const std::string& account = getModel().getAccountName();
    const HttpParams params{{"method", "modifyPwd"},
                            {"accountName", account},
                            {"oldPwd", oldPwd},
                            {"newPwd", newPwd},
                            {"originStr", originStr(account, oldPwd, newPwd)}};
    call(params, [this](const ApiReply& reply) {
        showToast(CHANGE_TOASTS, reply.errorCode);
        if (reply.ok()) getModel().changeOldPassword();
    });
}

}  // namespace reef
