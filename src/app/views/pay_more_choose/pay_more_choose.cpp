#include "app/controllers/activity_ctrl.h"
#include "app/controllers/pay/pay_roads.h"
#include "app/global.h"
#include "app/models/login/player_status.h"
#include "app/views/view_registry.h"
#include "engine/system/device.h"
#include "engine/ui/button.h"

namespace reef {
namespace {

/// The build's WeChat app id for this channel.
constexpr int Channel_KZP = 10103;
constexpr int WECHAT_IOS_PAY_TYPE = 3;
constexpr int ALIPAY_IOS_PAY_TYPE = 4;

/// The domestic pay channel chooser: WeChat Pay or Alipay for one item. It stays open after a road has started, and
/// closes itself once the small first charge is made.
class payMoreChoose : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "more_pay";

    explicit payMoreChoose(const OrderInfo& order) : ViewBase(LAYOUT_NAME), payInfo_(PayRoads::payInfoOf(order.id)) {}

private:
    void onCreate() override {
        enableMask(true);
        child<Button>("btn_close").onTap([this] { close(); });
        listen(modelOf<ActivityCtrl>(), ActivityModel::EVENT_UPDATE_SMALL_CHARGE, [this] {
            if (modelOf<ActivityCtrl>().isSmallFirstCharge()) close();
        });
        if (playerStatus().isOn(Switch::exchange)) return;
        child<Button>("btn_wechat").onTap([this] { payByWeChat(); });
        child<Button>("btn_alipay").onTap([this] { payByAlipay(); });
    }

    void payByWeChat() {
        const Global& settings = global();
        payInfo_["appid"] = settings.CHANNEL_ID == Channel_KZP ? settings.KZP_APPID : settings.TONGYONG_APPID;
        switch (device().platform()) {
            case Platform::Android: payInfo_["method"] = "wxPrepay"; return send(&PayRoads::payWithWeChat);
            case Platform::Ios:
                payInfo_["method"] = "jtPrepay";
                payInfo_["payType"] = WECHAT_IOS_PAY_TYPE;
                return send(&PayRoads::openPayPage);
            default: return;
        }
    }

    void payByAlipay() {
        switch (device().platform()) {
            case Platform::Android: payInfo_["method"] = "aliPrepay"; break;
            case Platform::Ios:
                payInfo_["method"] = "jtPrepay";
                payInfo_["payType"] = ALIPAY_IOS_PAY_TYPE;
                break;
            default: return;
        }
        send(&PayRoads::payWithAliPay);
    }

    void send(void (*road)(const Json&)) {
        PayRoads::send(payInfo_, guard([road](const Json& data) { road(data); }));
    }

    /// Fields that a button sets stay for the window's later requests.
    HttpParams payInfo_;
};

const ViewRegistration<payMoreChoose, OrderInfo> registration{PAY_MORE_CHOOSE};

}  // namespace
}  // namespace reef
