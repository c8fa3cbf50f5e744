/*
 * Shows the player's exchange orders as rows of a pop-up. onCreate sets the headings, subscribes
 * to the model's records event and then asks the controller for the records; the event's handler
 * builds the rows.
 */
#include "app/controllers/fund_ctrl.h"
#include "app/utils/lang.h"
#include "app/views/common_view/popup_view.h"
#include "app/views/view_registry.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

/// The player's exchange orders, as the server lists them.
class ExchangeRecordsView : public PopupView {
public:
    // Static, so that it can be handed to the base class's constructor, which runs before this
    // class's own members exist.
    static constexpr std::string_view LAYOUT_NAME = "exchange_records_view";

    ExchangeRecordsView()
        : PopupView({.size = {820, 430}, .title = _LANG("EXCHANGE_RECORDS_TITLE"), .isBlankClose = true}, LAYOUT_NAME) {
    }

private:
    void onCreate() override {
        child<Text>("txtNameTitle").setText(_LANG("EXCHANGE_RECORDS_TITLE_NAME"));
        child<Text>("txtPriceTitle").setText(_LANG("EXCHANGE_RECORDS_TITLE_PRICE"));
        child<Text>("txtTimeTitle").setText(_LANG("EXCHANGE_RECORDS_TITLE_TIME"));
        child<Text>("txtStateTitle").setText(_LANG("EXCHANGE_RECORDS_TITLE_STATE"));
        setModel(ctrl_->getModel());
        addModelEvent(FundModel::EVENT_EXCHANGE_RECORDS, [this](const std::vector<ExchangeRecord>& orders) {
            auto& list = child<ListView>("listRecords");
            child("txtNullTip").setVisible(orders.empty());
            for (const ExchangeRecord& order : orders) {
                // The layout's item serves as a pattern: each order fills a copy, which is made
                // visible explicitly so that the pattern itself can stay hidden.
                Ref<Widget> row = child<Widget>("pnlItemRecord").clone();
                row->setVisible(true);
                row->child<Text>("txtName").setText(order.title);
                row->child<Text>("txtPrice").setText(order.price);
                row->child<Text>("txtTime").setText(order.cTime);
                row->child<Text>("txtState").setText(order.status);
                list.addChild(row);
            }
        });
        // Asked for last, so that the listener is in place before a reply can arrive.
        ctrl_->getExchangeRecords();
    }

    const std::shared_ptr<FundCtrl> ctrl_ = controller<FundCtrl>();
};

const ViewRegistration<ExchangeRecordsView> registration{EXCHANGE_RECORDS_VIEW};

}  // namespace
}  // namespace reef
