#include "app/controllers/bless_ctrl.h"
#include "app/utils/lang.h"
#include "app/views/common_view/prize_records_view.h"
#include "app/views/view_registry.h"

namespace reef {
namespace {

/// The real-world prizes that the player's blessings have won.
class BlessAwards : public DrawPrizeRecords<BlessCtrl> {
public:
    BlessAwards()
        : DrawPrizeRecords(_LANG("BLESS_MY_AWARD"), DAY_MONTH_YEAR, BlessModel::EVENT_BLESS_GOODS_RECORDS,
                           &BlessCtrl::getGoodsRecords) {}
};

const ViewRegistration<BlessAwards> registration{BLESSING_AWARDS};

}  // namespace
}  // namespace reef
