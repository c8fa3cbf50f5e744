/*
 * Posts a coupon code with a digest and sorts the reply in its own response step: code 0 leads to
 * the celebration, any other to a tip in words. The celebration shows the gold, if the coupon
 * brought some, and asks for the state of the activity that the coupon belongs to.
 */
#include "app/controllers/role/coupon_request.h"

#include "app/controllers/activity_ctrl.h"
#include "app/global.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/activity/activity_view_params.h"
#include "app/views/view_manager.h"
#include "engine/system/crypto.h"

namespace reef {
namespace {

/// Kinds above this one belong to the redeem-code activities, the others to the daily sign-in.
constexpr int LAST_SIGN_COUPON = 3;

std::string refusalText(std::optional<int> code) {
    // An absent code becomes -1, which no case names, so it gets the general failure text like any
    // unknown code.
    switch (code.value_or(-1)) {
        case 27: return _LANG("ERRORCODE_MSG_TIPS_3");
        case 28: return _LANG("PROMO_CODE_REDEEMED");
        case 29: return _LANG("PROMO_CODE_WRITTEN_OFF");
        case 30: return _LANG("PROMO_CODE_GOLD_FAILED");
        case 31: return _LANG("PROMO_CODE_USED");
        case 32: return _LANG("PROMO_CODE_SAME_KIND");
        default: return _LANG("PROMO_CODE_FAIL");
    }
}

void celebrate(const Json& coupon) {
    viewManager->showTip(_LANG("PROMO_CODE_SUC"));
    // Type 3 still counts as a sign-in coupon, type 4 no longer does.
    const bool isSignCoupon = coupon["type"].asDouble() <= LAST_SIGN_COUPON;
    if (coupon.has("game_coin")) {
        const std::string name = amountOf(coupon["game_coin"].asInt64(), _CONFIG<MaterialRow>().at(GoodsId::GOLD).name);
        const auto showActivity = [isSignCoupon] {
            if (isSignCoupon) {
                viewManager->showView(ACTIVITY_VIEW, ActivityViewParams{ActivityConst::ActivityIds::DAY_SIGN});
            } else {
                viewManager->showView(NEW_SIGN_VIEW);
            }
        };
        // The activity's window is not opened here but handed over as the award window's callback.
        viewManager->showAwards({.awards = {{.goodsId = GoodsId::GOLD, .name = name}}, .callback = showActivity});
    }
    // Reached with or without gold, so the activity's state is fetched in both cases.
    if (isSignCoupon) return controller<ActivityCtrl>()->getQbSignInfo();
    controller<ActivityCtrl>()->getMiscOnlineInfo();
}

}  // namespace

void CouponRequest::redeem(const std::string& code, int roleId) {
    // The digest runs code, role id and API key together: code AB12 for role 7 hashes AB127
    // followed by the key.
    request({{"method", "useCoupon"},
             {"url", global().AUTH_URL},
             {"couponCode", code},
             {"roleId", roleId},
             {"originStr", md5(code + std::to_string(roleId) + global().API_KEY)}},
            celebrate, false);
}

void CouponRequest::onHttpResponse(int status, const std::string& body, const Callback& callback, bool showRequest) {
    const auto reply = readReply(status, body, showRequest);
    // Without an object there is no code to read, so neither the celebration nor a refusal
    // follows.
    if (!reply || !reply->isObject()) return;
    if (errorCodeOf(*reply) == 0) return callback((*reply)["data"]);
    viewManager->showTip(refusalText(errorCodeOf(*reply)));
}

}  // namespace reef
