/*
 * Builds the skill button that fits a gun and runs its cycle of charge, tap, effect and cool-down.
 * A tap reaches use() only while the button is enabled and the power is full. The frozen and
 * violent skills only send a request there and spend the power when the model reports success,
 * whereas the slice skill toggles swiping and spends it at once. Each subclass hands the base two
 * member pointers into the player record, so the charging code is the same for all three.
 */
#include "app/views/catch_fish/skill_icon.h"

#include <algorithm>

#include "app/controllers/catch_fish_ctrl.h"
#include "app/models/catch_fish/battle_tables.h"
#include "app/utils/lang.h"
#include "app/views/catch_fish/hud/player_record.h"
#include "app/views/common_view/animation_view.h"
#include "app/views/view_manager.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/scene/radial_progress.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

constexpr int FULL_BURST_ANIME = 702;
constexpr int FULL_GLOW_ANIME = 603;
constexpr double CRIT_SECONDS = 5;

// A limit of zero or less counts as full, in line with isFull() for an empty counter, and is never
// divided by. A counter of 30 with a limit of 120 gives 25.
float percentOf(std::int64_t counter, std::int64_t fullLevel) {
    return fullLevel > 0 ? 100.f * static_cast<float>(counter) / static_cast<float>(fullLevel) : 100;
}

}  // namespace

Ref<SkillIcon> SkillIcon::forGun(const GunRow& gun, std::shared_ptr<CatchFishCtrl> ctrl) {
    const SkillParams params{.ctrl = std::move(ctrl), .icon = "icon/" + gun.skillName + "_icon.png"};
    switch (gun.skill) {
        case GunSkill::frozen: return create<FrozenSkillIcon>(params);
        case GunSkill::violent: return create<ViolentSkillIcon>(params);
        case GunSkill::slice: return create<SliceSkillIcon>(params);
        case GunSkill::none: break;
    }
    return nullptr;
}

SkillIcon::SkillIcon(SkillParams params, Field counter, Field fullLevel)
    : ViewBase(LAYOUT_NAME),
      params_(std::move(params)),
      record_(playerRecord()),
      counter_(counter),
      fullLevel_(fullLevel) {}

void SkillIcon::onCreate() {
    setName("skillIcon");
    setModel(roomCtrl().getModel());
    child<Widget>("skillBg").onTap([this] { handleTouchSkill(); });
    child<ImageView>("iconImg").setImage(params_.icon);
    cdProgress_ = &addDial("cdProgress", "catch_fish_ui/skill_mask.png");
    progress_ = &addDial("progress", "catch_fish_ui/skill_bar.png");
    cdTxt_ = &child<Text>("cdTxt");
    updatePowerValue(0);
}

RadialProgress& SkillIcon::addDial(std::string_view name, std::string_view image) {
    RadialProgress& dial = child("dials").add<RadialProgress>(image);
    dial.setName(name);
    dial.setReversed(true);
    dial.setScale({-1, 1});
    return dial;
}

// A value of 0 adds nothing and just redraws the dial and the glow from the record, which is how
// onCreate() and emptyPower() use it.
void SkillIcon::updatePowerValue(std::int64_t value) {
    record_.*counter_ = saturatingAdd(record_.*counter_, value);
    progress_->setPercentage(percentOf(record_.*counter_, record_.*fullLevel_));
    showFull(isFull());
}

// maxAni2_ doubles as the state, so shots that land at full power do not replay the burst. It is
// cleared as the glow is removed, otherwise the next call would take the power for still full.
void SkillIcon::showFull(bool full) {
    if (full == (maxAni2_ != nullptr)) return;
    if (!full) return std::exchange(maxAni2_, nullptr)->removeFromParent();
    add<AnimationView>(AnimationParams{.animeId = FULL_BURST_ANIME, .isRemove = true}).playAnime();
    AnimationView& glow = add<AnimationView>(AnimationParams{.animeId = FULL_GLOW_ANIME});
    glow.setName("fullGlow");
    glow.playAnime();
    maxAni2_ = &glow;
}

void SkillIcon::handleTouchSkill() {
    if (!enabled_) return;
    if (!isFull()) return viewManager->showTip(_LANG("FIGHT_ENERGY_NOT_ENOUGH"));
    use();
}

void SkillIcon::handleUse() {
    emptyPower();
    enterCd();
}

void SkillIcon::emptyPower() {
    record_.*counter_ = 0;
    updatePowerValue(0);
}

void SkillIcon::enterCd(std::optional<float> seconds) {
    remainCd_ = std::max(seconds.value_or(params_.builtCd), 0.f);
    const bool cooling = remainCd_ > 0;
    setSkillEnabled(!cooling);
    cdProgress_->setPercentage(cooling ? 100 * remainCd_ / std::max(params_.builtCd, remainCd_) : 0);
    cdTxt_->setText(cooling ? formatText("%0.1f", remainCd_) : "");
}

void SkillIcon::update(float dt) {
    // Without the check, an idle frame would enter a cool-down of 0 and re-enable a button that
    // setSkillEnabled() had turned off.
    if (remainCd_ > 0) enterCd(remainCd_ - dt);
}

FrozenSkillIcon::FrozenSkillIcon(SkillParams params)
    : SkillIcon(std::move(params), &RoleInfo::frozenGoldCost, &RoleInfo::frozenGoldMax) {}

void FrozenSkillIcon::onCreate() {
    SkillIcon::onCreate();
    addModelEvent(CatchFishModel::EVENT_USE_FROZEN_SUC, [this] { handleUse(); });
}

void FrozenSkillIcon::use() {
    roomCtrl().freeze();
}

ViolentSkillIcon::ViolentSkillIcon(SkillParams params)
    : SkillIcon(std::move(params), &RoleInfo::critGoldCost, &RoleInfo::critGoldMax) {}

void ViolentSkillIcon::onCreate() {
    SkillIcon::onCreate();
    addModelEvent(CatchFishModel::EVENT_USE_CRIT_SUC, &ViolentSkillIcon::startCrit);
}

void ViolentSkillIcon::use() {
    roomCtrl().crit();
}

void ViolentSkillIcon::startCrit() {
    handleUse();
    // A success during a running crit drops the old timer, so the five seconds start again.
    cancel(handle_);
    handle_ = after(CRIT_SECONDS, [this] { endCrit(); });
    getModel()->dispatchEvent(CatchFishModel::EVENT_ENTER_CRIT);
}

void ViolentSkillIcon::endCrit() {
    // An exit before any crit has nothing to cancel and sends no event; an exit during one ends it
    // early.
    if (handle_ == TimerHandle::NONE) return;
    cancel(handle_);
    getModel()->dispatchEvent(CatchFishModel::EVENT_CANCEL_CRIT);
}

SliceSkillIcon::SliceSkillIcon(SkillParams params)
    : SkillIcon(std::move(params), &RoleInfo::sliceGoldCost, &RoleInfo::sliceGoldMax) {}

void SliceSkillIcon::onCreate() {
    SkillIcon::onCreate();
    addModelEvent(CatchFishModel::ON_SLICE_FINISH, &SliceSkillIcon::endEffect);
}

void SliceSkillIcon::onExit() {
    if (openState_) setOpen(false);
}

void SliceSkillIcon::use() {
    setOpen(!openState_);
    handleUse();
}

void SliceSkillIcon::endEffect() {
    // Drops the power gathered while swiping, and the 0 below cuts short a cool-down that still
    // runs.
    emptyPower();
    enterCd(0);
    setOpen(false);
}

void SliceSkillIcon::setOpen(bool open) {
    openState_ = open;
    roomCtrl().getModel().handleSliceEvent(open);
}

}  // namespace reef
