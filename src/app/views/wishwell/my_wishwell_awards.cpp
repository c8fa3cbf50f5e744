#include "app/controllers/wishwell_ctrl.h"
#include "app/utils/lang.h"
#include "app/views/common_view/prize_records_view.h"
#include "app/views/view_registry.h"

namespace reef {
namespace {

/// The real-world prizes that the player has wished from the well.
class MyWishwellAwards : public DrawPrizeRecords<WishwellCtrl> {
public:
    MyWishwellAwards()
        : DrawPrizeRecords(_LANG("LUCKY_BAG_MY_AWARDS"), DAY_MONTH_YEAR, WishwellModel::EVENT_WISHWELL_GOODS_RECORDS,
                           &WishwellCtrl::getGoodsRecords) {}
};

const ViewRegistration<MyWishwellAwards> registration{MY_WISHWELL};

}  // namespace
}  // namespace reef
