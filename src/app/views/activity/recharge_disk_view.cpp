/*
 * Shows the prize wheel, asks for its state and plays the result of each roll. Tapping btnStart
 * only sends the request: the winning sector comes back as a model event, on which spin() locks
 * the buttons and turns the pointer, and stopped() then unlocks them, marks the sector and shows
 * the award. Roll info arrives as an event too, through showInfo(). Both paths call checkEnd(),
 * which changes the view once no prize is left. Steps are logged as they happen and sent in
 * onExit().
 */
#include <algorithm>
#include <memory>

#include "app/controllers/activity_ctrl.h"
#include "app/controllers/buried_ctrl.h"
#include "app/models/activity/activity_tables.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/common_view/html_label.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/actions/actions.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"

namespace reef {
namespace {

using Step = BuriedConst::recharge_disk;
/// The wheel's activity, of the same name as the view key.
constexpr int WHEEL_ACTIVITY = ActivityConst::ActivityIds::RECHARGE_DISK;

constexpr int SECTORS = 12;
constexpr float FULL_TURNS = 10;
// Twelve sectors of 30 degrees fill the circle, so this has to change together with SECTORS.
constexpr float SECTOR_DEGREES = 30;
/// The pointer stops in the middle of its sector.
constexpr float FIRST_SECTOR_DEGREES = 15;
constexpr float SECONDS_A_TURN = .5f;

/// The wheel whose rolls are earned by paying. Each of its twelve prizes is won once; the server picks the sector and
/// the pointer turns ten times onto it, with the buttons locked until it stops.
class RechargeDiskView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "recharge_disk_view";

    RechargeDiskView() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        updateLayoutSize();
        enableMask(true);
        setModel(ctrl_->getModel());
        record(Step::CLICK_ICON);
        addModelEvent(RechargeWheel::EVENT_ROLL_DISK_SUCCESS, &RechargeDiskView::spin);
        addModelEvent(RechargeWheel::EVENT_GET_ROLL_INFO, &RechargeDiskView::showInfo);
        showDescription();
        // Each sector starts unmarked here; showInfo() later marks those already won.
        for (const RechargeDiskRow& row : _CONFIG<RechargeDiskRow>()) {
            Node& item = sector(row.id);
            item.child<ImageView>("imgIcon").setImage(iconFile(row.icon));
            item.child<Text>("txtName").setText(row.content);
            markWon(row.id, false);
        }
        child<Button>("btnStart").onTap([this] {
            record(Step::LOTTERY);
            // The turn in spin() is relative, so the pointer goes back to 0 first. Left at 75
            // degrees by an earlier win, it would stop 75 degrees too far.
            child("btnStart").setRotation(0);
            ctrl_->rollDisk();
        });
        child<Button>("btnRecharge").onTap([this] {
            record(Step::RECHARGE);
            close();
            viewManager->showView(SHOP_VIEW);
        });
        child<Button>("btnClose").onTap([this] {
            // Recorded before close(), so that the step is in the log when onExit() sends it.
            record(Step::CLOSE);
            close();
        });
        ctrl_->getRollInfo();
    }

    void onExit() override {
        steps_->behaviorRecord();
        ViewBase::onExit();
    }

    void showDescription() {
        const ActivityRow& row = _CONFIG<ActivityRow>().at(WHEEL_ACTIVITY);
        // The activity may have no time window; the description then gets an empty text for its
        // dates.
        const ActivityTimeInfo* window = ctrl_->getModel().getTimeInfoById(WHEEL_ACTIVITY);
        const std::string dates = window != nullptr ? ActivityWindows::formatYNTime(window->sTime, window->eTime) : "";
        child<HTMLLabel>("txtContent").setString(formatText(row.content, dates));
    }

    void showInfo(const RechargeWheel::RollInfo& info) {
        child<Text>("txtTimes").setText(std::to_string(info.rollNum));
        child<HTMLLabel>("txtNext").setString(formatText(_LANG("ACTIVITY_LOTTERY_TIMES"), countOf(info.needCharge)));
        for (const int won : info.getIds) markWon(won, true);
        // Comes last, because checkEnd() may replace the txtNext text set above.
        checkEnd();
    }

    void checkEnd() {
        const auto& info = ctrl_->getModel().getRollInfo();
        if (!info) return;
        child("pnlNext").setVisible(info->needCharge != 0);
        bool over = true;
        // The wheel is over only when every sector from 1 to 12 is found in getIds. Comparing the
        // length of the list instead would count a repeated id twice.
        for (int sector = 1; sector <= SECTORS; ++sector) over = over && std::ranges::count(info->getIds, sector) > 0;
        // With nothing left to win the pointer looks spent; a touch still asks, and the server says no.
        for (const char* name : {"btnStart", "imgGo"}) child<Widget>(name).setBright(!over);
        if (!over) return;
        // Shown again for the closing tip, as a needCharge of 0 has just hidden it.
        child("pnlNext").setVisible(true);
        child<HTMLLabel>("txtNext").setString(_LANG("ACTIVITY_LOTTERY_OVER_TIP"));
        for (const char* name : {"txtLeftTimes", "txtTimes", "btnRecharge"}) child(name).setVisible(false);
    }

    void spin(int won) {
        child<Text>("txtTimes").setText(std::to_string(ctrl_->getModel().getRollTimes()));
        checkEnd();
        lockButtons(true);
        const float index = static_cast<float>(won);
        // Sector 1 gives 3600 + 15 = 3615 degrees and sector 4 gives 3600 + 15 + 90 = 3705: ten
        // turns, then on to the middle of the sector.
        const float degrees = FULL_TURNS * 360 + FIRST_SECTOR_DEGREES + SECTOR_DEGREES * (index - 1);
        // Ten turns take 5 seconds, plus a share that shrinks as the sector number grows: 5.5
        // seconds for sector 1, 5.125 for sector 4.
        const float seconds = SECONDS_A_TURN * (FULL_TURNS + 1 / index);
        child("btnStart")
            .runAction(act::sequence(
                {act::rotateBy(seconds, degrees, ease::sineInOut()), act::call([this, won] { stopped(won); })}));
    }

    void stopped(int won) {
        // Unlocked before the lookup, so that a sector without a table row still leaves the
        // buttons working.
        lockButtons(false);
        markWon(won, true);
        const RechargeDiskRow* row = _CONFIG<RechargeDiskRow>().find(won);
        if (row == nullptr) return;
        viewManager->showAwards(AwardParams::of(row->award));
    }

    void lockButtons(bool locked) {
        for (const char* name : {"btnStart", "btnRecharge", "btnClose"}) child<Widget>(name).setTouchEnabled(!locked);
    }

    void markWon(int won, bool isWon) {
        // Ids can come from the server, and only 1 to 12 have a panel to mark.
        if (won < 1 || won > SECTORS) return;
        sector(won).child("imgGotSign").setVisible(isWon);
        sector(won).child("imgGotMask").setVisible(isWon);
    }

    Node& sector(int index) { return child("pnlItem" + std::to_string(index)); }
    void record(int step) const { steps_->getModel().setDataByIdAndVal(step); }

    const std::shared_ptr<ActivityCtrl> ctrl_ = controller<ActivityCtrl>();
    const std::shared_ptr<BuriedCtrl> steps_ = makeController<BuriedCtrl>(BuriedConst::idList::RECHARGE_DISK);
};

const ViewRegistration<RechargeDiskView> registration{RECHARGE_DISK};

}  // namespace
}  // namespace reef
