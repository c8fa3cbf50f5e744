/*
 * Connects the channel SDK's callbacks to the game, whatever the platform. On creation it loads
 * the list of supported methods, then lets the subclass register its callbacks. A result comes
 * back as text, is parsed, and is sent by `handle` to the step for its type; login is left to the
 * subclass.
 */
#include "app/controllers/sdk_facade.h"

#include <set>

#include "app/controllers/game_ctrl.h"
#include "app/controllers/sdk/sdk_records.h"
#include "app/controllers/shop_ctrl.h"
#include "app/global.h"
#include "app/my_app.h"
#include "app/utils/lang.h"
#include "app/views/view_manager.h"
#include "engine/system/files.h"

namespace reef {
namespace {

// The transparent std::less lets a string_view be looked up without building a string.
struct SupportedMethods : std::set<std::string, std::less<>> {};

// Text that does not parse, empty text included, becomes null, so the handlers must cope with a
// null result.
Json decode(std::string_view text) {
    return Json::parse(text).value_or(Json());
}

}  // namespace

std::shared_ptr<SdkFacade> sdk() {
    return std::static_pointer_cast<SdkFacade>(controller("sdk"));
}

void SdkFacade::onCreate() {
    // Without a readable array no name is added. Names are never removed here, so creating the
    // facade again keeps the earlier ones.
    if (const Json names = decode(files().read("interface.json").value_or("")); names.isArray()) {
        for (const Json& name : names) app->lasting<SupportedMethods>().insert(name.asString());
    }
    setCallback();
}

bool SdkFacade::isSupportMethod(std::string_view name) const {
    return app->lasting<SupportedMethods>().contains(name);
}

SdkFacade::NativeCallback SdkFacade::callbackFor(CallbackType type) {
    return guard([this, type](std::string_view result) { handle(type, decode(result)); });
}

void SdkFacade::handle(CallbackType type, const Json& result) {
    switch (type) {
        case TYPE_LOGIN: return onLogin(result);
        case TYPE_LOGOUT: return onLogout();
        case TYPE_DEFAULT_EXIT: return defaultExit();
        case TYPE_RESULT: return onResult(result);
        case TYPE_SHARE: return onShare();
        case TYPE_SHOW_PAYVIEW: return onShowPayView(result);
        // These ask nothing of the game. A payment counts when its TYPE_RESULT comes.
        case TYPE_INIT:
        case TYPE_SWITCH:
        case TYPE_PAY: return;
    }
}

void SdkFacade::defaultExit() {
    viewManager->alert({.name = "exitGame",
                        .type = AlertViewType::CONFIRM,
                        .title = getAppName().value_or(""),
                        .content = _LANG("GAME_EXIT_MSG"),
                        .size = SDK_ALERT_SIZE,
                        .buttons = {{_LANG("CANCEL")}, {_LANG("EXIT"), [] { GameCtrl::exitGame(); }}}});
}

void SdkFacade::onResult(const Json& result) {
    // Only a code of 0 counts as paid; a result without a code changes nothing.
    if (result["code"] == Json(0)) modelOf<ShopCtrl>().sendUpdateGift();
}

void SdkFacade::onLogout() {
    controller<GameCtrl>()->exitRoom();
}

void SdkFacade::onShare() {
    // The slot is emptied before the callback runs, so a repeated result cannot run it twice, and
    // a share begun inside the callback keeps its own.
    if (const ShareCallback callback = std::exchange(shareCallback_, {})) callback();
}

void SdkFacade::onShowPayView(const Json& result) {
    viewManager->showView(global().PID == QQ_WALLET_PID ? PAY_VIEW_SHOUQ : PAY_VIEW, readPayRecord(result));
}

}  // namespace reef
