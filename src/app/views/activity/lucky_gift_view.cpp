#include "app/controllers/activity_ctrl.h"
#include "app/models/shop/shop_model.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/ui/button.h"

namespace reef {
namespace {

constexpr int LUCKY_GIFT_OFFER = 501;

/// The small first-charge gift, offered to a player who runs short of gold. It is always paid the domestic way, and
/// goes once the server has the charge.
class LuckyGiftView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "luckyGift_view";

    LuckyGiftView() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        updateLayoutSize();
        enableMask(true);
        child<Button>("btn_buy").onTap([] {
            viewManager->showView(PAY_MORE_CHOOSE, OrderInfo{ShopConst::Tab::LUCKY_GIFT, LUCKY_GIFT_OFFER});
        });
        child<Button>("btn_close").onTap([this] { close(); });
        listen(modelOf<ActivityCtrl>(), ActivityModel::EVENT_UPDATE_SMALL_CHARGE, [this] {
            if (modelOf<ActivityCtrl>().isSmallFirstCharge()) close();
        });
    }
};

const ViewRegistration<LuckyGiftView> registration{LUCKY_GIFT_VIEW};

}  // namespace
}  // namespace reef
