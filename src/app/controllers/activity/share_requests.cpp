/*
 * Shares through the channel SDK and collects the reward. `getShareInfo` fetches the link and
 * text, and `shareSuccess` follows once the SDK reports a `MOMENTS` share as done.
 */
#include "app/controllers/activity_ctrl.h"
#include "app/controllers/on_success.h"
#include "app/controllers/sdk_facade.h"
#include "app/protocol/activity.h"
#include "app/utils/lang.h"

namespace reef {

void ActivityCtrl::getShareInfo(ShareType type) {
    request({{"method", "getShareInfo"}}, [this, type](const Json& share) {
        // An explicit false closes the feature; any other value lets the share go on.
        if (share["isOpen"] == Json(false)) return viewManager->showTip(_LANG("FUNC_NOT_OPEN"));
        const auto onShared = guard([this, type] {
            viewManager->showTip(_LANG("SHARE_SUCCESS"));
            if (type == ShareType::MOMENTS) shareSuccess();
        });
        const std::string url = share["url"].asString();
        const std::string content = share["content"].asString();
        if (type == ShareType::MOMENTS) return sdk()->shareToFriend(url, content, onShared);
        sdk()->shareToWechat(url, content, onShared);
    });
}

void ActivityCtrl::shareSuccess() {
    request(M_Activity.shareSuccess, onSuccess([](const auto& award) {
                // An award with an amount of 0 opens no award window.
                if (award.amount > 0) viewManager->showAwards({.awards = {AwardItem::of(award)}});
            }));
}

}  // namespace reef
