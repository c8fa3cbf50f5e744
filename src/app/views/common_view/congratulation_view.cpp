/*
 * Registers a view that fills its layout with the round and goods name from its params and offers
 * two ways on. The cancel button and a tap on the mask both go through `dismiss`, while the
 * confirm button opens the fund view at the reward records.
 */
#include "app/controllers/fund_ctrl.h"
#include "app/utils/lang.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

/// Tells the player that a treasure-hunt round was won, and leads to the won rounds.
class CongratulationView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "congratulation_view";

    explicit CongratulationView(CongratulationParams params) : ViewBase(LAYOUT_NAME), params_(std::move(params)) {}

private:
    void onCreate() override {
        updateLayoutSize();
        enableMask(true);
        child<Text>("txt_tips_1").setText(formatText(_LANG("FUND_CONGRATULATION_ROUND"), params_.round));
        child<Text>("txt_goods_name").setText(params_.name);
        child<Text>("txt_tips_3").setText(_LANG("CONGRATULATION_VIEW_DSC"));
        child<Text>("cancel").setText(_LANG("CONGRATULATION_VIEW_BTN_DSC_1"));
        child<Text>("confirm").setText(_LANG("CONGRATULATION_VIEW_BTN_DSC_2"));
        child<Button>("btn_cancel").onTap([this] { dismiss(); });
        getMask().onTap([this] { dismiss(); });
        child<Button>("btn_confirm").onTap([] {
            // A fund view that is already open may stand on another tab, so it is closed and
            // opened anew with the params that choose the records.
            if (viewManager->isOpen(FUND_VIEW)) viewManager->close(FUND_VIEW);
            viewManager->showView(FUND_VIEW, FundViewParams{.fundIndex = FundConst::FundTab::FUND_RECORDS,
                                                            .fundRecordsIndex = FundConst::Records::FUND_REWARD});
            viewManager->close(CONGRATULATION_VIEW);
        });
    }

    // Clears the award record before closing; the confirm button closes the view without clearing
    // it. Nothing may touch the members once the view is closed.
    void dismiss() {
        controller<FundCtrl>()->clearAwardRecord();
        viewManager->close(CONGRATULATION_VIEW);
    }

    CongratulationParams params_;
};

const ViewRegistration<CongratulationView, CongratulationParams> registration{CONGRATULATION_VIEW};

}  // namespace
}  // namespace reef
