#pragma once

#include <memory>
#include <string>

#include "app/controllers/buried_ctrl.h"
#include "app/controllers/pay_shou_q_ctrl.h"
#include "app/models/shop/pay_params.h"
#include "app/views/view_base.h"
#include "app/views/view_manager.h"

namespace reef {

/// The game's own pay window for an order that the server has made: its name and amount, and WeChat Pay, Alipay and
/// the QQ wallet to choose from. On Android the order goes to the native channel and the window stays; elsewhere the
/// browser takes over, and the player confirms the payment in PAY_CONFIRM_VIEW.
class PayView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "new_pay_view";

    explicit PayView(const PayParams& order);

protected:
    virtual void buyForWx();
    virtual void buyForAli();
    virtual void buyForQQ();

    const PayParams order_;
    const std::shared_ptr<PayShouQCtrl> ctrl_ = controller<PayShouQCtrl>();

private:
    void onCreate() override;
    void onClose() override;
    void choose(int step, std::string_view code, void (PayView::*action)());
    void callNativePay(const std::string& orderId);
    static std::string formatYuan(double yuan);

    const std::shared_ptr<BuriedCtrl> steps_ = makeController<BuriedCtrl>(BuriedConst::idList::PAY);
};

}  // namespace reef
