/*
 * Runs a sign-in wheel of eight cells and the four boxes earned by days signed. onCreate() fills
 * the cells and boxes from the tables and asks for the player's record, which showRecord() draws
 * when it arrives. start() only requests a draw; the prize cell comes back as an event, and
 * spinTo() moves a light round the cells until it rests there. touchBox() claims a box or toggles
 * its tip, and onBoxClaimed() shows what a successful claim gave. The step log is sent by
 * closeTheView().
 */
#include "app/views/activity/sign_disk_page.h"

#include <cmath>

#include "app/controllers/activity_ctrl.h"
#include "app/controllers/buried_ctrl.h"
#include "app/models/activity/activity_tables.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/view_manager.h"
#include "engine/actions/actions.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

using ActivityConst::Status;
using Steps = BuriedConst::actSignDisk;

constexpr int CELLS = 8;
constexpr int BOXES = 4;
constexpr double BASE_SECONDS = 5;
// Six full rounds of eight cells, before the steps that lead to the prize.
constexpr int BASE_STEPS = 48;
constexpr float ICON_SIDE = 65;
/// One full turn of a box's glow.
constexpr float GLOW_SECONDS = 3;

/// Quadratic ease-in-out of a fraction from 0 to 1.
double easeInOut(double fraction) {
    // The two halves meet at 0.5: a quarter of the time gives 0.125 of the way, three quarters
    // give 0.875.
    const double p = 2 * fraction;
    return p < 1 ? 0.5 * p * p : 1 - 0.5 * (2 - p) * (2 - p);
}

std::string cellName(int cell) {
    return "pnlItem_" + std::to_string(cell);
}
std::string boxName(int box) {
    return "pnlDay_" + std::to_string(box);
}

}  // namespace

SignDiskPage::SignDiskPage(std::string_view layoutName, std::string dayUnit)
    : ActivityPage(layoutName),
      dayUnit_(std::move(dayUnit)),
      ctrl_(controller<ActivityCtrl>()),
      activities_(ctrl_->getModel()),
      steps_(makeController<BuriedCtrl>(BuriedConst::idList::ACTIVITY_SIGN_DISK)) {}

void SignDiskPage::onCreate() {
    fitToLayout();
    record(Steps::CLICK_ICON);
    setModel(activities_);
    addModelEvent(ActivityModel::EVENT_GET_SIGN_DISK_INFO, &SignDiskPage::showRecord);
    addModelEvent(ActivityModel::EVENT_SIGN_DISK_SUC, &SignDiskPage::spinTo);
    addModelEvent(ActivityModel::EVENT_GET_SIGN_AWARD_SUC, &SignDiskPage::onBoxClaimed);

    for (const SignDiskRow& row : _CONFIG<SignDiskRow>()) {
        Node* cell = getUIChild(cellName(row.id));
        // A layout may lack some cells; their rows are skipped.
        if (cell == nullptr) continue;
        cell->child("imgSelect").setVisible(false);
        cell->child<Text>("txtName").setText(row.name);
        auto& icon = cell->child<ImageView>("imgIcon");
        icon.setImage(iconFile(row.icon));
        const Size natural = icon.size();
        const float longer = std::max(natural.width, natural.height);
        // Scales by the longer side and keeps the proportions: 130 by 100 is scaled by 0.5 to 65
        // by 50. An image without a size is left alone, as it would mean dividing by zero.
        if (longer > 0) icon.setScale(ICON_SIDE / longer);
    }
    int box = 0;
    for (const TotalSignRow& row : _CONFIG<TotalSignRow>()) {
        // Boxes are numbered by the order of the rows. The count goes up before a missing panel is
        // skipped, so later boxes keep their numbers, and onBoxClaimed() can find a row by the
        // same number.
        Node* panel = getUIChild(boxName(++box));
        if (panel == nullptr) continue;
        panel->child<ImageView>("imgBox").setImage("day_sign/" + row.awardIcon + ".png");
        panel->child<Widget>("imgBox").onTap([this, box] { touchBox(box); });
        Node& glow = panel->child("imgLight");
        glow.setVisible(false);
        // The glow turns from the start, seen or not; showRecord() only shows or hides it.
        glow.runAction(act::repeatForever(act::rotateBy(GLOW_SECONDS, 360)));
        panel->child<Text>("txtDay").setText(std::to_string(row.day) + dayUnit_);
        panel->child("pnlAward").setVisible(false);
        panel->child<Text>("txtAward").setText(row.name);
        panel->child("receive").setVisible(false);
    }
    child<Button>("btnStart").onTap([this] { start(); });
    ctrl_->getSignDiskInfo();
}

void SignDiskPage::closeTheView() {
    // CLOSE has to be recorded before the log is sent, or it would be missing from it.
    record(Steps::CLOSE);
    steps_->behaviorRecord();
}

void SignDiskPage::showRecord() {
    const auto& wheel = activities_.getSignDiskInfo();
    if (!wheel) return;
    child<Text>("txtTotalSign").setText(formatText(_LANG("SIGN_DISK_TOTAL_LABEL"), wheel->signDaysNum));
    auto& button = child<Button>("btnStart");
    button.setTouchEnabled(!wheel->isSigned);
    button.setBright(!wheel->isSigned);
    button.setCaption(_LANG(wheel->isSigned ? "SIGN_DISK_LABEL_2" : "SIGN_DISK_LABEL_1"));
    for (int box = 1; box <= BOXES; ++box) {
        Node* panel = getUIChild(boxName(box));
        if (panel == nullptr) continue;
        // A box that the server did not send has not been reached.
        const auto index = static_cast<std::size_t>(box - 1);
        const int state = index < wheel->totalInfos.size() ? wheel->totalInfos[index] : Status::NOT_RECEIVE;
        // This light is more than decoration: touchBox() reads it to tell whether the box can be
        // claimed.
        panel->child("imgLight").setVisible(state == Status::CAN_RECEIVE);
        panel->child("receive").setVisible(state == Status::HAVE_RECEIVE);
    }
}

void SignDiskPage::start() {
    record(Steps::CLICK_SIGN);
    ctrl_->signDraw();
}

void SignDiskPage::spinTo(int cell) {
    auto& button = child<Button>("btnStart");
    // Signing is done for today, so the button takes its signed look at once, even if no spin
    // follows.
    button.setTouchEnabled(false);
    button.setBright(false);
    button.setCaption(_LANG("SIGN_DISK_LABEL_2"));
    // A cell that the wheel lacks is not spun to: the server has paid it all the same.
    const SignDiskRow* prize = _CONFIG<SignDiskRow>().find(cell);
    if (cell < 1 || cell > CELLS || prize == nullptr) return;

    // Ends a spin still under way, so that two callbacks never move the light at once.
    cancel(spin_);
    const double duration = BASE_SECONDS + cell / static_cast<double>(CELLS);
    // Cell 3 takes 51 steps in 5.375 seconds. Before the end at most 50 whole steps are done, and
    // 50 % 8 + 1 = 3, so the light is already on the prize when the spin stops.
    const int steps = BASE_STEPS + cell;
    // Shared, so the count carries over from frame to frame even if the callback is copied.
    auto elapsed = std::make_shared<double>(0);
    light(1);
    spin_ = everyFrame([this, elapsed, duration, steps, cell, prize](float frame) {
        *elapsed = std::min(*elapsed + frame, duration);
        if (*elapsed >= duration) {
            cancel(spin_);
            // Set directly, because the formula below would give the next cell at the full number
            // of steps: 51 % 8 + 1 = 4.
            light(cell);
            viewManager->showAwards({.awards = {{.icon = prize->icon, .name = prize->name}}});
            return;
        }
        const int position = static_cast<int>(std::floor(easeInOut(*elapsed / duration) * steps)) % CELLS + 1;
        light(std::min(position, CELLS));
    });
}

void SignDiskPage::light(int cell) {
    // The old cell goes dark before the new one is lit; the other way round, lighting the same
    // cell twice would leave it dark.
    if (Node* old = getUIChild(cellName(lit_))) old->child("imgSelect").setVisible(false);
    lit_ = cell;
    if (Node* now = getUIChild(cellName(cell))) now->child("imgSelect").setVisible(true);
}

void SignDiskPage::touchBox(int box) {
    // The box steps follow one another from DAY3: box 1 records DAY3 itself, box 4 records DAY3 +
    // 3.
    record(Steps::DAY3 + box - 1);
    Node& panel = child(boxName(box));
    if (panel.child("imgLight").isVisible()) return ctrl_->getTotalSignAward(box);
    Node& tip = panel.child("pnlAward");
    tip.setVisible(!tip.isVisible());
}

void SignDiskPage::onBoxClaimed(int box) {
    const auto& rows = _CONFIG<TotalSignRow>().rows();
    // The box number comes with the event, so it is checked before it is used as an index.
    if (box < 1 || box > static_cast<int>(rows.size())) return;
    const TotalSignRow& row = rows[static_cast<std::size_t>(box - 1)];
    viewManager->showAwards({.awards = {{.icon = row.awardIcon, .name = row.name}}});
}

void SignDiskPage::record(int step) const {
    steps_->getModel().setDataByIdAndVal(step);
}

namespace {

class ActivitySignDisk : public SignDiskPage {
public:
    // The row is part of the registration's signature; this page takes nothing from it.
    explicit ActivitySignDisk(const ActivityRow& /*row*/)
        : SignDiskPage("activity_sign_disk", _LANG("ACTIVITY_DAY_SIGN_UNIT")) {}
};

const PageRegistration<ActivitySignDisk, ActivityRow> page{"activity_sign_disk"};

}  // namespace
}  // namespace reef
