/*
 * Shows an order's name and price and starts its payment by the method that the player taps. The
 * controller carries the method, amount and goods name from the tap to the model's answer, which
 * either calls the native channel or swaps this window for the confirmation. Each step on the way
 * is noted and recorded on closing.
 */
#include "app/views/pay/pay_view.h"

#include <fmt/format.h>

#include "app/controllers/pay/native_pay.h"
#include "app/utils/lang.h"
#include "app/views/view_registry.h"
#include "engine/base/format.h"
#include "engine/system/device.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

using Steps = BuriedConst::pay;
constexpr double FEN_PER_YUAN = 100;

}  // namespace

PayView::PayView(const PayParams& order) : ViewBase(LAYOUT_NAME), order_(order) {}

void PayView::onCreate() {
    const double yuan = static_cast<double>(order_.price) / FEN_PER_YUAN;
    // WeChat Pay stands as the method until choose() sets another.
    ctrl_->setPayStatus(PayCode::WECHAT);
    ctrl_->setPayMoney(yuan);
    ctrl_->setGoodsName(order_.productName);
    steps_->getModel().setDataByIdAndVal(Steps::CLICK_ICON);

    child<Text>("item_name").setText(formatText(_LANG("PAY_WINDOW_ITEM"), order_.productName));
    child<Text>("item_money").setText(formatText(_LANG("PAY_WINDOW_AMOUNT"), formatYuan(yuan)));
    enableMask(true);
    getMask().onTap([this] {
        steps_->getModel().setDataByIdAndVal(Steps::CLOSE);
        close();
    });
    child<Button>("btn_wechat").onTap([this] { choose(Steps::WEIXIN, PayCode::WECHAT, &PayView::buyForWx); });
    child<Button>("btn_alipay").onTap([this] { choose(Steps::ALI_PAY, PayCode::ALIPAY, &PayView::buyForAli); });
    const auto qq = device().platform() == Platform::Ios ? PayCode::QQ_IOS : PayCode::QQ_ANDROID;
    child<Button>("btn_qq").onTap([this, qq] { choose(Steps::QQ, qq, &PayView::buyForQQ); });

    PayModel& model = ctrl_->getModel();
    listen(model, PayModel::EVENT_CALL_SDK_PAY, [this](const std::string& orderId) { callNativePay(orderId); });
    listen(model, PayModel::EVENT_SHOW_PAY_CONFIRM_VIEW, [this] {
        close();
        viewManager->showView(PAY_CONFIRM_VIEW);
    });
}

void PayView::onClose() {
    steps_->behaviorRecord();
}

std::string PayView::formatYuan(double yuan) {
    // Whole amounts lose their decimals: a price of 600 gives 6 and is shown as "6", while 1250
    // gives 12.5 and is shown as "12.50".
    return std::fmod(yuan, 1) == 0 ? fmt::format("{:.0f}", yuan) : fmt::format("{:.2f}", yuan);
}

void PayView::choose(int step, std::string_view code, void (PayView::*action)()) {
    // The method is stored before the purchase starts, because callNativePay() reads it back when
    // the order id arrives. The buy functions are virtual, so the pointer reaches a subclass's
    // override.
    steps_->getModel().setDataByIdAndVal(step);
    ctrl_->setPayStatus(code);
    (this->*action)();
}

void PayView::buyForWx() {
    ctrl_->buy(order_.extension);
}

void PayView::buyForAli() {
    ctrl_->buy(order_.extension);
}

void PayView::buyForQQ() {
    ctrl_->buy(order_.extension);
}

void PayView::callNativePay(const std::string& orderId) {
    const std::string& code = ctrl_->getPayStatus();
    // Both QQ codes end in the last branch, as does any code that is neither WeChat Pay nor
    // Alipay.
    const char* method = code == PayCode::WECHAT ? "wxPay" : code == PayCode::ALIPAY ? "aliPay" : "qqPay";
    PayHelper::payOrder(method, orderId, ctrl_->getGoodsName(), ctrl_->getPayMoney());
}

namespace {

/// The pay window of platform 101, which pays the order through the pay window's own controller.
class PayView_shouQ : public PayView {
public:
    using PayView::PayView;
};

// Two view names lead to the same behaviour, as the subclass adds only the inherited constructor.
const ViewRegistration<PayView, PayParams> basic{PAY_VIEW};
const ViewRegistration<PayView_shouQ, PayParams> shouQ{PAY_VIEW_SHOUQ};

}  // namespace
}  // namespace reef
