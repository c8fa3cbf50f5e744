/*
 * Sends the invitation calls and stores each successful answer in the invite model. The public
 * methods only assemble fields and say what to do with the data; `call` sends them through the
 * inherited `request` and judges the error code. That works because `onHttpResponse` is overridden
 * to pass on the undivided reply, where the base class would have shown its own refusals first.
 */
#include "app/controllers/invite_ctrl.h"

#include "app/controllers/role_ctrl.h"
#include "app/global.h"
#include "app/models/login/login_const.h"
#include "app/utils/lang.h"
#include "app/views/view_manager.h"
#include "engine/system/crypto.h"

namespace reef {
namespace {

const ControllerRegistration<InviteCtrl> registration;

std::string ownRoleId() {
    return std::to_string(modelOf<RoleCtrl>().getRoleId());
}

std::string originOf(const std::string& before, const std::string& after) {
    // The key stands between the two ids, so their order matters: "12" and "34" give the digest of
    // "12", key, "34". An award claim puts the player's own id first, a gift claim puts it last.
    return md5(before + global().API_KEY + after);
}

/// Null for a code that the player is not told about.
const char* tipOf(int errorCode) {
    using namespace INVITE_ERRORCODE;
    switch (errorCode) {
        case USER_HAS_INVITE:
        case HAS_BE_INVITE: return "INVTE_HAS_BE_INVITE";
        case USER_INVITE_FAIL: return "INVITE_FAIL";
        case GET_AWARD_FAIL: return "INVITE_AWARD_FAIL";
        case REVIEW: return "INVITE_REVIEW";
        case HAS_GOT_AWARD: return "INVITE_HAS_GOT_AWARD";
        case USER_NO_EXIST: return "INVITE_USER_NO_EXIST";
        case PARAMS_FRAUD: return "INVITE_PARAMS_FRAUD";
        case ACTIVITY_OVER: return "INVITE_ACTIVITY_OVER";
        default: return nullptr;
    }
}

}  // namespace

void InviteCtrl::getRankInfo() {
    // Capturing `this` is sound here and in the calls below, since the handler made in
    // `HttpCtrl::post` holds the controller until the reply is handled.
    call({{"method", "getInviteRanking"}}, [this](const Json& data) { getModel().setRankInfo(data); });
}

void InviteCtrl::getOrderInfo() {
    call({{"method", "getInviteOrderByRole"}, {"role_id", ownRoleId()}},
         [this](const Json& data) { getModel().setOrderInfo(data); });
}

void InviteCtrl::getCopyStr() {
    call({{"method", "getInviteInfo"}}, [this](const Json& data) { getModel().setCopyInfo(data); });
}

void InviteCtrl::getInviteAward(const std::string& inviterId) {
    call({{"method", "inviteRole"},
          {"invited_roleid", ownRoleId()},
          {"source_roleid", inviterId},
          {"originStr", originOf(ownRoleId(), inviterId)}},
         [this](const Json& data) { getModel().setInviteAward(data); });
}

void InviteCtrl::chkInviteStatus(std::function<void()> completion) {
    // Shared by both outcomes that answer the question. The model is updated before `completion`
    // runs, so the caller can read the new status from it.
    const auto finish = [this, completion = std::move(completion)](const Json& data) {
        getModel().setInviteStatus(data);
        if (completion) completion();
    };
    // The refusal "already invited" is an answer here rather than an error: it is turned into data
    // with "hasInvite" true and takes the same path as a success, without a tip.
    call({{"method", "chkInviteRole"}, {"role_id", ownRoleId()}}, finish, [finish] {
        finish(Json::object({{"hasInvite", true}}));
    });
}

void InviteCtrl::getInviteGift(const std::string& orderId) {
    // `orderId` is captured by copy because the caller's string may be gone when the reply
    // arrives; the model needs it to know which order the gift belongs to.
    call({{"method", "getInviteGift"},
          {"source_roleid", ownRoleId()},
          {"id", orderId},
          {"originStr", originOf(orderId, ownRoleId())}},
         [this, orderId](const Json& data) { getModel().setInviteGift(orderId, data); });
}

void InviteCtrl::call(HttpParams params, Callback onDone, std::function<void()> onInvited) {
    auto onReply = [onDone = std::move(onDone), onInvited = std::move(onInvited)](const Json& reply) {
        const auto code = errorCodeOf(reply);
        if (!code) return;
        if (*code == LoginConst::ErrorCode::EC_SUCCESS) return onDone(reply["data"]);
        // Must come before the tip lookup, which has a text for this code too. Without an
        // `onInvited` the code falls through to that text.
        if (*code == INVITE_ERRORCODE::USER_HAS_INVITE && onInvited) return onInvited();
        if (const char* tip = tipOf(*code)) viewManager->showTip(_LANG(tip));
    };
    request(std::move(params), std::move(onReply), false);
}

void InviteCtrl::onHttpResponse(int status, const std::string& body, const Callback& callback, bool showRequest) {
    // After a failed request `readReply` has already told the player, so nothing more happens.
    // `call` always supplies a callback, hence no test for an empty one.
    if (const auto reply = readReply(status, body, showRequest)) callback(*reply);
}

}  // namespace reef
