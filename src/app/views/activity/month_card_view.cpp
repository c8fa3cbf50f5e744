#include "app/views/activity/recharge_offer_view.h"
#include "app/views/view_registry.h"

namespace reef {
namespace {

constexpr int MONTH_CARD_OFFER = 106;

/// The month card's offer. What it holds stands in its layout.
class MonthCardView : public RechargeOfferView {
public:
    static constexpr std::string_view LAYOUT_NAME = "monthcard_view";

    MonthCardView() : RechargeOfferView(LAYOUT_NAME, MONTH_CARD_OFFER, {"buyBtn", "closeBtn"}) {}
};

const ViewRegistration<MonthCardView> registration{MONTH_CARD_VIEW};

}  // namespace
}  // namespace reef
