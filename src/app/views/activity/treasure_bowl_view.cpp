#include <memory>

#include "app/controllers/activity_ctrl.h"
#include "app/models/activity/activity_tables.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/common_view/html_label.h"
#include "app/views/common_view/rule_params.h"
#include "app/views/view_registry.h"
#include "engine/base/format.h"
#include "engine/time/device_clock.h"
#include "engine/ui/button.h"

namespace reef {
namespace {

using ActivityConst::ActivityIds::BOWL;

/// The treasure bowl: the gold left in it, the joins made and left, and what the next join pays at least. Joins are
/// earned by paying; the server draws each sum.
class TreasureBowlView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "treasure_bowl_view";

    TreasureBowlView() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        updateLayoutSize();
        enableMask(true);
        setModel(ctrl_->getModel());
        addModelEvent(TreasureBowl::EVENT_GET_BOWL_INFO, &TreasureBowlView::showInfo);
        // Until the info has come nothing is known of the bowl: its lines would read "at least  gold" and "Shares
        // left: 0".
        showsInfo(false);
        showDates();
        child<HTMLLabel>("txtRule").setString(_CONFIG<RuleRow>().at("treasure_1").content);
        child<Button>("btnStart").onTap([this] { ctrl_->joinBowl(); });
        child<Button>("btn_close").onTap([this] { close(); });
        ctrl_->getBowlInfo(guard([this] {
            if (hasInfo_) return;
            label("lblLeftTimes").setString(_LANG("BOWL_INFO_FAILED"));
            label("lblLeftTimes").setVisible(true);
        }));
    }

    void showsInfo(bool shown) {
        for (const char* name : {"pill", "txt_01", "txt_02"}) child(name).setVisible(shown);
        for (const char* name : {"lblMinAward", "lblLeftTimes", "lblNextTip"}) label(name).setVisible(shown);
    }

    /// The lobby opens the bowl even while it is not running: then the dates stay empty.
    void showDates() {
        const ActivityTimeInfo* window = ctrl_->getModel().getTimeInfoById(BOWL);
        if (window == nullptr) return label("lblDates").setString("");
        const DeviceClock& clock = deviceClock();
        label("lblDates")
            .setString(formatText(_LANG("BOWL_ACTIVITY_TIME"), clock.formatDate("%Y.%m.%d", window->sTime), "-",
                                  clock.formatDate("%Y.%m.%d", window->eTime)));
    }

    void showInfo(const TreasureBowl::BowlInfo& info) {
        hasInfo_ = true;
        showsInfo(true);
        label("lblLeftTimes").setString(formatText(_LANG("BOWL_LEFT_TIMES"), countOf(info.leftTimes)));
        auto& tip = label("lblNextTip");
        tip.setString(formatText(_LANG("BOWL_NEXT_TIMES_TIP"), countOf(info.needCharge)));
        tip.setVisible(info.needCharge > 0);
        child<Text>("txt_02").setText(countOf(info.joinTimes));
        child<Text>("txtNum").setText(countOf(info.leftGold));
        // With no share left the button only hears the server's refusal; it looks so.
        child<Button>("btnStart").setBright(info.leftTimes > 0);
        auto& least = label("lblMinAward");
        const TreasureRow* next = _CONFIG<TreasureRow>().find(info.joinTimes + 1);
        least.setVisible(next != nullptr && next->min > 0);
        if (next != nullptr) least.setString(formatText(_LANG("BOWL_MIN_AWARD"), countOf(next->min)));
    }

    HTMLLabel& label(std::string_view name) { return child("pnlCenter").child<HTMLLabel>(name); }

    const std::shared_ptr<ActivityCtrl> ctrl_ = controller<ActivityCtrl>();
    bool hasInfo_ = false;
};

const ViewRegistration<TreasureBowlView> registration{BOWL_VIEW};

}  // namespace
}  // namespace reef
