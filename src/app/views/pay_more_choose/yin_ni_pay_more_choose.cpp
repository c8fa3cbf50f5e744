/*
 * Lets a player pick how to pay for one order and sends the request for it. The constructor builds
 * the order's parameters, and the tap handlers share them: WeChat and Alipay write their method
 * and send at once, while a carrier writes its method and swaps the buttons for a phone panel.
 * Confirming there puts the order into a URL on a copy of the parameters. A method must therefore
 * be written before anything reads it.
 */
#include <fmt/format.h>

#include "app/controllers/login_ctrl.h"
#include "app/controllers/pay/pay_roads.h"
#include "app/global.h"
#include "app/models/login/player_status.h"
#include "app/utils/lang.h"
#include "app/views/common_view/checked_input.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/base/strings.h"
#include "engine/system/device.h"
#include "engine/system/url.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"

namespace reef {
namespace {

/// The chooser of the Indonesian build and of some Google Play channels: the carriers, Google Play, WeChat Pay and
/// Alipay, each shown only when the account API's charge configuration enables it. A carrier asks for the phone that
/// pays, and there is no way back to the channels.
class yinNiPayMoreChoose : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "more_pay_yinni";

    // The channel switches are kept as they stand when the chooser is built, so the buttons show
    // the configuration of that moment.
    explicit yinNiPayMoreChoose(const OrderInfo& order)
        : ViewBase(LAYOUT_NAME),
          payInfo_(PayRoads::payInfoOf(order.id)),
          channels_(modelOf<LoginCtrl>().getGamePayItems()) {
        // An id that is not set goes out as 0 and is not left out of the order.
        payInfo_["channelId"] = global().CHANNEL_ID.value_or(0);
        payInfo_["pid"] = global().PID.value_or(0);
    }

private:
    void onCreate() override {
        enableMask(true);
        child<Button>("btn_close").onTap([this] { close(); });
        child("panelBtn").setVisible(true);
        child("panelInput").setVisible(false);
        trimWhenEdited(child<EditBox>("phoneBox"));
        const std::pair<const char*, bool> shown[] = {{"btn_xlpay", channels_.XlPay},
                                                      {"btn_telkpay", channels_.telkPay},
                                                      {"btn_GPplay", channels_.GpPay},
                                                      {"btn_wechat", channels_.wxPay},
                                                      {"btn_alipay", channels_.AliPay}};
        for (const auto& [name, isShown] : shown) child(name).setVisible(isShown);
        // With this switch on, the channel buttons and the confirm button get no handlers. The
        // close button is wired above this line, so the view can still be closed.
        if (playerStatus().isOn(Switch::exchange)) return;

        child<Button>("btn_xlpay").onTap([this] { askPhone("upointXlPrepay"); });
        child<Button>("btn_telkpay").onTap([this] { askPhone("upointPrepay"); });
        child<Button>("btn_confirm").onTap([this] { payByPhone(); });
        child<Button>("btn_GPplay").onTap([this] {
            // This road takes guard itself and wraps the callback it makes, where the wallets
            // below wrap theirs before sending. No method is written here.
            PayRoads::payWithGooglePlay(payInfo_, [this](HttpCtrl::Callback back) { return guard(std::move(back)); });
        });
        child<Button>("btn_wechat").onTap([this] {
            payInfo_["method"] = "wxPrepay";
            PayRoads::send(payInfo_, guard([](const Json& data) { PayRoads::payWithWeChat(data); }));
        });
        child<Button>("btn_alipay").onTap([this] {
            payInfo_["method"] = "aliPrepay";
            // Only the phone's own Alipay takes this chooser's order: on iOS there is no page to open.
            PayRoads::send(payInfo_, guard([](const Json& data) {
                               if (device().platform() == Platform::Android) PayRoads::payWithAliPay(data);
                           }));
        });
    }

    void askPhone(const char* method) {
        // The choice rests in payInfo_ until payByPhone reads it. Since nothing brings the channel
        // buttons back, it cannot change in between.
        payInfo_["method"] = method;
        child("panelBtn").setVisible(false);
        child("panelInput").setVisible(true);
    }

    void payByPhone() {
        const std::string phone(trim(child<EditBox>("phoneBox").getText()));
        // A number with nothing left after trimming stops here, before an order is built, and the
        // panel stays open for another try.
        if (phone.empty()) return viewManager->showTip(_LANG("PHONE_LENGTH_ERROR"));
        // The URL goes on a copy, so payInfo_ stays as it was and a second confirm starts from the
        // same parameters.
        HttpParams order = payInfo_;
        // The phone is typed by the player, so it is percent-encoded: a typed & would otherwise
        // end the parameter and start another one.
        order["url"] = global().AUTH_URL +
                       fmt::format("?serverId=1&method={}&roleId={}&channelId={}&pid={}&itemId={}&phoneNumber={}",
                                   percentEncode(payInfo_["method"].asString()), payInfo_["roleId"].asString(),
                                   payInfo_["channelId"].asString(), payInfo_["pid"].asString(),
                                   payInfo_["itemId"].asString(), percentEncode(phone));
        // This callback is not guarded and needs no guard: it captures nothing of the chooser and
        // reaches the tip through the global view manager.
        PayRoads::send(order, [](const Json&) { viewManager->showTip("Request submitted, please note SMS"); });
    }

    HttpParams payInfo_;
    GamePayItems channels_;
};

const ViewRegistration<yinNiPayMoreChoose, OrderInfo> registration{PAY_MORE_CHOOSE_YINNI};

}  // namespace
}  // namespace reef
