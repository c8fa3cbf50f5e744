#include "app/controllers/lottery_ctrl.h"
#include "app/utils/lang.h"
#include "app/views/common_view/prize_records_view.h"
#include "app/views/view_registry.h"

namespace reef {
namespace {

/// The real-world prizes that the player has won on the hunt board.
class LotteryRecords : public DrawPrizeRecords<LotteryCtrl> {
public:
    LotteryRecords()
        : DrawPrizeRecords(_LANG("LUCKY_BAG_MY_AWARDS"), DAY_MONTH_YEAR, LotteryModel::EVENT_LOTTERY_GOODS_RECORDS,
                           &LotteryCtrl::getGoodsRecords) {}
};

const ViewRegistration<LotteryRecords> registration{LOTTERY_PRIZE};

}  // namespace
}  // namespace reef
