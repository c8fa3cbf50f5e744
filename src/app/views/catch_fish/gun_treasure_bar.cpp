/*
 * Keeps the gold gun's bar and card count in step with the player record. Shots come in through
 * `updatePercent`, which adds their gold to the record and turns a full step into a card. A tap
 * only asks the controller for the claim; the award is shown when the model's event comes back.
 * `record_` refers to the shared record, so what is counted here is seen by its other readers too.
 */
#include "app/views/catch_fish/gun_treasure_bar.h"

#include "app/controllers/role_ctrl.h"
#include "app/models/catalogues.h"
#include "app/views/catch_fish/hud/player_record.h"
#include "app/views/view_manager.h"
#include "engine/actions/actions.h"
#include "engine/base/numbers.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

constexpr float COUNT_MARGINS = 10;
// Ends at 1, so that the panel is back at its normal size after 0.8 s.
constexpr float PULSE_SCALES[] = {1.5f, 1, 1.2f, 1};
constexpr float PULSE_STEP_SECONDS = 0.2f;

}  // namespace

GunTreasureBar::GunTreasureBar() : ViewBase(LAYOUT_NAME), record_(playerRecord()) {}

void GunTreasureBar::onCreate() {
    setName("gunTreasureBar");
    setModel(modelOf<RoleCtrl>());
    addModelEvent(RoleModel::EVENT_USE_GOLD_ENERGY, &GunTreasureBar::handleUseGoldEnergy);
    addModelEvent(RoleModel::EVENT_GET_GOLD_GUN, &GunTreasureBar::handleGetGoldGun);
    // Fetched before `handleGetGoldGun` runs below, because `showEnergy` uses the pointer.
    barGoldNum_ = &child<ProgressBar>("barGoldNum");
    child<Widget>("imgTreasureBg").onTap([] { controller<RoleCtrl>()->useGoldEnergy(); });
    handleGetGoldGun();
}

// Serves both the first showing and the event, so a bar that was created hidden appears once the
// record has the energy.
void GunTreasureBar::handleGetGoldGun() {
    setVisible(record_.isEnergy);
    if (!record_.isEnergy) return;
    showCount(record_.goldGunTreauser);
    showEnergy();
}

void GunTreasureBar::handleUseGoldEnergy(int cards) {
    viewManager->showAwards({.awards = {{.goodsId = RoleModel::ResId::TREASURE, .amount = cards}}});
    showCount(0);
}

void GunTreasureBar::updatePercent(std::int64_t costValue) {
    if (!record_.isEnergy) return;
    record_.goldGunGoldCost = saturatingAdd(record_.goldGunGoldCost, costValue);
    // One test and no loop: with a step of 100, a cost of 80 and a shot of 250, one card is made
    // and 230 stays for later calls. A step of 0 makes no card.
    if (record_.goldEnergyStep > 0 && record_.goldGunGoldCost >= record_.goldEnergyStep) makeCard();
    showEnergy();
}

void GunTreasureBar::makeCard() {
    record_.goldGunGoldCost -= record_.goldEnergyStep;
    record_.goldGunTreauser = saturatingAdd(record_.goldGunTreauser, 1);
    showCount(record_.goldGunTreauser);

    std::vector<Action> pulse;
    for (const float scale : PULSE_SCALES) pulse.push_back(act::scaleTo(PULSE_STEP_SECONDS, scale));
    Node& panel = child("pnlTreasureNum");
    // A card made during a pulse starts it afresh, as two pulses would fight over the scale.
    panel.stopAllActions();
    panel.runAction(act::sequence(std::move(pulse)));
}

void GunTreasureBar::showCount(int cards) {
    Text& count = child<Text>("txtTreasureNum");
    count.setText(countOf(cards));
    Widget& panel = child<Widget>("pnlTreasureNum");
    // Measured after the new text is set. The panel only grows: a text 48 wide in a panel of 40
    // makes it 58, and a shorter text later leaves it so.
    if (count.size().width > panel.size().width)
        panel.setSize({count.size().width + COUNT_MARGINS, panel.size().height});
}

void GunTreasureBar::showEnergy() {
    const auto step = static_cast<float>(record_.goldEnergyStep);
    // A step of 0 shows an empty bar instead of dividing by it. A cost of 30 with a step of 120
    // fills a quarter.
    barGoldNum_->setPercent(step > 0 ? ProgressBar::FULL * static_cast<float>(record_.goldGunGoldCost) / step : 0);
}

}  // namespace reef
