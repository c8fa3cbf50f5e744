/*
 * Runs a prize wheel whose result is known before the lamp starts to move. roll sends the request,
 * the success event hands the prize to walk, and step then moves the lamp frame by frame until it
 * rests on that cell, shows the award and lets the role's events flow again. Counts and won cells
 * are drawn from the model by showInfo, at creation and on each info event. walking_ tells whether
 * a walk is under way, which onExit needs to lift the freeze if the page leaves early.
 */
#include "app/views/activity/activity_recharge_disk.h"

#include <algorithm>
#include <cmath>

#include "app/controllers/role_ctrl.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/common_view/html_label.h"
#include "app/views/view_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"

namespace reef {
namespace {

constexpr float CELL_STEP = 96;
// The shortest walk; the prize's cell adds up to one second more, so that a farther cell does not
// need a faster lamp.
constexpr float WALK_SECONDS = 5;
/// Five rounds of the ring before the prize.
constexpr float WALK_CELLS = 60;
constexpr Size CONFIRM_SIZE{300, 200};

/// The cell's place in a ring of four a side, counted clockwise from the top left corner.
Vec2 ringPlace(int index) {
    // The y axis points up, so the top row is at 3 * 96 = 288. Cell 4 is the top right corner
    // {288, 288}, cell 7 the bottom right {288, 0}, cell 10 the bottom left {0, 0}, and cell 12 at
    // {0, 192} closes the ring just below cell 1.
    const int side = index - 1;
    if (side < 4) return {CELL_STEP * static_cast<float>(side), 3 * CELL_STEP};
    if (side < 7) return {3 * CELL_STEP, CELL_STEP * static_cast<float>(6 - side)};
    if (side < 10) return {CELL_STEP * static_cast<float>(9 - side), 0};
    return {0, CELL_STEP * static_cast<float>(side - 9)};
}

// Speeds up over the first half and slows down over the second. The halves meet at 0.5, and t =
// 0.25 gives 0.125 while t = 0.75 gives 0.875.
float easeInOutQuad(float t) {
    return t < .5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}

// Uses nothing of the page, as the view closed here is the activity window itself.
void openShop() {
    viewManager->close(ACTIVITY_VIEW);
    viewManager->showView(SHOP_VIEW);
}

}  // namespace

void ActivityRechargeDisk::onCreate() {
    setModel(ctrl_->getModel());
    auto& model = child<Widget>("pnlItem");
    model.setVisible(false);
    auto& ring = child<Widget>("pnlItems");
    for (const RechargeDiskRow& cell : _CONFIG<RechargeDiskRow>(row_.params.config)) {
        // Ids outside the ring have no place in ringPlace, and the loops over CELLS would never
        // reach them.
        if (cell.id < 1 || cell.id > CELLS) continue;
        Widget& item = ring.addCopy(model);
        item.setVisible(true);
        item.setName("pnlItem" + std::to_string(cell.id));
        item.setPosition(ringPlace(cell.id));
        item.child<ImageView>("imgIcon").setImage(iconFile(cell.icon));
        item.child<Text>("txtName").setText(cell.content);
        item.child("pnlGotSign").setVisible(false);
    }
    light(1);
    // The wheel's own window writes the dates into this text's "%s"; without them it would show the bare sign.
    const ActivityTimeInfo* window = ctrl_->getModel().getTimeInfoById(row_.id);
    const std::string dates = window != nullptr ? ActivityWindows::formatYNTime(window->sTime, window->eTime) : "";
    child<HTMLLabel>("txtContent")
        .setString(formatText(ctrl_->getModel().replaceContentTime(row_.content, row_.id), dates));
    child<Button>("btnRollOne").onTap([this] { roll(); });
    child<Button>("btnAdd").onTap(openShop);
    addModelEvent(RechargeWheel::EVENT_GET_ROLL_INFO, [this](const auto&) { showInfo(); });
    addModelEvent(RechargeWheel::EVENT_ROLL_DISK_SUCCESS, &ActivityRechargeDisk::walk);
    showInfo();
}

// A page that leaves in mid-walk gets no further step to its end, so the events that step would
// have released are released here. Without this they would stay held back after the page is gone.
void ActivityRechargeDisk::onExit() {
    if (walking_ != TimerHandle::NONE) {
        stopWalk();
        controller<RoleCtrl>()->unfreezeEvents();
    }
    ViewBase::onExit();
}

// Visits all the cells, so the lamp that was lit before goes out. A cell that the table did not
// supply is skipped.
void ActivityRechargeDisk::light(int index) {
    lit_ = index;
    for (int cell = 1; cell <= CELLS; ++cell) {
        if (Node* item = child("pnlItems").findChild("pnlItem" + std::to_string(cell)))
            item->child("imgSelect").setVisible(cell == index);
    }
}

// Counts won cells by going through the ring, so an id listed twice counts once and one outside
// the ring not at all. When all twelve are won, the roll button and the counters give way to the
// closing text. Without a record the counts are 0.
void ActivityRechargeDisk::showInfo() {
    const auto& info = ctrl_->getModel().getRollInfo();
    const int rolls = info ? info->rollNum : 0;
    const int needCharge = info ? info->needCharge : 0;
    child<HTMLLabel>("txtNext").setString(formatText(_LANG("ACTIVITY_LOTTERY_TIMES"), countOf(needCharge)));
    child("txtNext").setVisible(needCharge != 0);
    child<Text>("txtTimes").setText(std::to_string(rolls));
    int won = 0;
    for (int cell = 1; cell <= CELLS; ++cell) {
        const bool isWon = info && std::ranges::count(info->getIds, cell) > 0;
        won += isWon ? 1 : 0;
        if (Node* item = child("pnlItems").findChild("pnlItem" + std::to_string(cell)))
            item->child("pnlGotSign").setVisible(isWon);
    }
    const bool isOver = won == CELLS;
    child("txtOver").setVisible(isOver);
    for (const char* name : {"txtLeftTimes", "txtTimes", "btnAdd", "btnRollOne"}) child(name).setVisible(!isOver);
}

// With no roll left it offers the shop and sends nothing. Otherwise the lamp goes back to the
// first cell, where the walk will start; the walk itself waits for the success event.
void ActivityRechargeDisk::roll() {
    if (ctrl_->getModel().getRollTimes() < 1) {
        viewManager->alert({.type = AlertViewType::CONFIRM,
                            .title = row_.title,
                            .content = _LANG("ACTIVITY_LOTTERY_TEN_NOT_ENOUGH"),
                            .size = CONFIRM_SIZE,
                            .buttons = {{.handler = openShop}}});
        return;
    }
    light(1);
    ctrl_->rollDisk();
}

void ActivityRechargeDisk::walk(int prize) {
    auto& button = child<Button>("btnRollOne");
    // Keeps a second roll from starting while the lamp walks; step turns the button on again at
    // the end.
    button.setEnabled(false);
    button.setBright(false);
    prize_ = prize;
    elapsed_ = 0;
    // For prize 6 this is 5 + 6 / 12 = 5.5 seconds.
    total_ = WALK_SECONDS + static_cast<float>(prize) / CELLS;
    walking_ = everyFrame([this](float seconds) { step(seconds); });
}

void ActivityRechargeDisk::step(float seconds) {
    // Held at total_, so that a long last frame ends the walk at exactly 1 and does not run past
    // the curve.
    elapsed_ = std::min(total_, elapsed_ + seconds);
    const float eased = easeInOutQuad(elapsed_ / total_);
    // For prize 6 the whole way is 66 cells; halfway through the time 33 are walked, and 33 % 12 +
    // 1 lights cell 10.
    const int walked = static_cast<int>(std::floor(eased * (WALK_CELLS + static_cast<float>(prize_))));
    light(std::min(CELLS, walked % CELLS + 1));
    if (elapsed_ < total_) return;
    stopWalk();
    auto& button = child<Button>("btnRollOne");
    button.setEnabled(true);
    button.setBright(true);
    // Sets the final cell outright, because the count above ends one further: 66 % 12 + 1 is 7 for
    // prize 6.
    light(prize_);
    if (const RechargeDiskRow* won = _CONFIG<RechargeDiskRow>(row_.params.config).find(prize_))
        viewManager->showAwards(AwardParams::of(won->award));
    controller<RoleCtrl>()->unfreezeEvents();
    // Marks the cell at once, without waiting for the next info event to redraw the ring.
    if (Node* item = child("pnlItems").findChild("pnlItem" + std::to_string(prize_)))
        item->child("pnlGotSign").setVisible(true);
}

void ActivityRechargeDisk::stopWalk() {
    cancel(walking_);
}

}  // namespace reef
