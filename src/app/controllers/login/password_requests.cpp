#include <span>

#include "app/controllers/login_ctrl.h"
#include "app/global.h"
#include "app/models/login/login_const.h"
#include "app/views/login/login_params.h"
#include "app/views/view_manager.h"
#include "engine/system/crypto.h"
#include "engine/system/device.h"

namespace reef {
namespace {

using namespace LoginConst::ErrorCode;

/// These texts are the same in every language.
struct Toast {
    int errorCode;
    std::string_view text;
};

constexpr Toast CODE_TOASTS[] = {
    {EC_SUCCESS, "获取验证码成功，请输入验证码"},
    {EC_PHONE_NOT_BOUND, "未找到该手机号码，请检查输入是否正确"},
    {EC_CODE_TOO_FREQUENT, "获取验证码过于频繁，请稍后再试"},
};
constexpr Toast RESET_TOASTS[] = {
    {EC_CODE_IS_WRONG, "验证码输入错误"},
    {EC_PHONE_OF_OTHER_ACCOUNT, "手机绑定的账号与当前的账号不匹配"},
    {EC_PWD_CHANGE_FAIL, "修改密码失败"},
    {EC_PHONE_NOT_BOUND, "未绑定手机号"},
};
constexpr Toast CHANGE_TOASTS[] = {
    {EC_SUCCESS, "修改密码成功"},         {EC_PARAM_INVILD, "请求参数出错"},
    {EC_PHONE_NOT_BOUND, "未绑定手机号"}, {EC_OLD_PWD_IS_WRONG, "原始密码不正确"},
    {EC_PWD_CHANGE_FAIL, "操作失败"},
};

void showToast(std::span<const Toast> toasts, std::optional<int> errorCode, std::string_view otherwise = {}) {
    for (const Toast& toast : toasts) {
        if (toast.errorCode == errorCode) return viewManager->showTip(toast.text, LOGIN_TIP_POSITION);
    }
    if (!otherwise.empty()) viewManager->showTip(otherwise, LOGIN_TIP_POSITION);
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
        showToast(CODE_TOASTS, reply.errorCode, "获取验证码失败，请重试");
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
        showToast(RESET_TOASTS, reply.errorCode, "修改密码失败，请重试");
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
