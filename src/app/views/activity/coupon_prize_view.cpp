#include "app/controllers/activity_ctrl.h"
#include "app/utils/lang.h"
#include "app/views/common_view/prize_records_view.h"
#include "app/views/view_registry.h"

namespace reef {
namespace {

/// The prizes that the player has claimed from the scratch cards.
class CouponPrizeView : public DrawPrizeRecords<ActivityCtrl> {
public:
    CouponPrizeView()
        : DrawPrizeRecords(_LANG("LUCKY_BAG_MY_AWARDS"), LANGUAGE_FORM, ScratchCards::EVENT_GET_COUPON_PRIZE,
                           &ActivityCtrl::getCouponPrizes) {}
};

const ViewRegistration<CouponPrizeView> registration{COUPON_PRIZE};

}  // namespace
}  // namespace reef
