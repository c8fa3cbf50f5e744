#include "app/controllers/lucky_bag_ctrl.h"
#include "app/utils/lang.h"
#include "app/views/common_view/prize_records_view.h"
#include "app/views/view_registry.h"

namespace reef {
namespace {

/// The goods that the player has won from lucky bags.
class MyLuckyRecords : public DrawPrizeRecords<LuckyBagCtrl> {
public:
    MyLuckyRecords()
        : DrawPrizeRecords(_LANG("LUCKY_BAG_MY_AWARDS"), YEAR_MONTH_DAY, LuckyBagModel::EVENT_LUCKY_BAG_GOODS_RECORDS,
                           &LuckyBagCtrl::getGoodsRecords) {}
};

const ViewRegistration<MyLuckyRecords> registration{LUCKY_BAG_RECORD};

}  // namespace
}  // namespace reef
