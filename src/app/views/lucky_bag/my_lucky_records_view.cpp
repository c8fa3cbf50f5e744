#include "app/controllers/lucky_bag_ctrl.h"
#include "app/utils/lang.h"
#include "app/views/common_view/prize_records_view.h"
#include "app/views/view_registry.h"

namespace reef {
namespace {

/// The goods that the player has won from lucky bags.
class MyLuckyRecords : public PrizeRecordsView {
public:
    MyLuckyRecords() : PrizeRecordsView(_LANG("LUCKY_BAG_MY_AWARDS"), YEAR_MONTH_DAY) {}

private:
    void onCreate() override {
        PrizeRecordsView::onCreate();
        listen(ctrl_->getModel(), LuckyBagModel::EVENT_LUCKY_BAG_GOODS_RECORDS,
               [this](const auto& records) { showRecords(records); });
        ctrl_->getGoodsRecords();
    }

    const std::shared_ptr<LuckyBagCtrl> ctrl_ = controller<LuckyBagCtrl>();
};

const ViewRegistration<MyLuckyRecords> registration{LUCKY_BAG_RECORD};

}  // namespace
}  // namespace reef
