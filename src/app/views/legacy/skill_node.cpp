/*
 * Runs the attack button and the skill buttons of a fight screen on widgets that the layout
 * already holds. A press on a skill cell asks the player to use the skill; the model's result
 * event then starts that cell's own cool-down, and the public one on the other filled cells that
 * are not cooling down already. The owner's ticks carry the cool-downs on, and cover, label and
 * usable flag follow them. A second event switches the normal attack and the skills on or off,
 * which each cell keeps in a flag apart from its cool-down state.
 */
#include "app/views/legacy/skill_node.h"

#include <algorithm>
#include <cmath>

#include "app/utils/game_config.h"
#include "app/utils/icon_mgr.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/legacy/cool_down.h"
#include "app/views/view_manager.h"
#include "engine/base/error.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stencil_clip.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "utils/filter/filters.h"

namespace reef::legacy {
namespace {

constexpr Vec2 CELL_CENTER{42.5f, 42.5f};
// Keeps the clipped icon under the cover at 5 and the seconds at 6, so that both can be read over
// it.
constexpr int CLIP_Z = -1;
constexpr int COVER_Z = 5;
constexpr float PRESSED_SCALE = 0.9f;
constexpr float CIRCLE_PRESSED_SCALE = 0.85f;
constexpr float PRESSED_OFF_SCALE = 0.75f;

/// A row of `text_tip`: a short message, by key into the text tables.
struct TextTipRow {
    static constexpr std::string_view TABLE = "text_tip";
    static TextTipRow fromJson(const Json& row) { return {.tip = _LANG(row["tip"].asString())}; }

    std::string tip;
};

}  // namespace

double SkillCellExtend::publicCdTime() {
    const Json& configured = gameConfig()["publicCoolDown"];
    const double seconds = configured.isNumber() ? configured.asDouble() : 0;
    return seconds > 0 ? seconds : DEFAULT_PUBLIC_CD_TIME;
}

std::shared_ptr<SkillCellExtend> SkillCellExtend::extend(Panel& panel, MapSkill* skill, MapModel& model) {
    auto cell = std::make_shared<SkillCellExtend>(panel, skill, model);
    // Building waits until the shared pointer exists: `build` gives `weak_from_this()` to the
    // touch handler, and taken inside the constructor that would be empty, so every touch would be
    // dropped.
    cell->build();
    return cell;
}

void SkillCellExtend::build() {
    auto stencil = create<Sprite>("fight/skill_mask.png");
    auto& clip = panel_.addChild(create<StencilClip>(stencil), CLIP_Z);
    clip.setAlphaThreshold(0);
    clip.setAnchor(anchor::BOTTOM_LEFT);
    clip.setPosition(CELL_CENTER);

    auto& mask = panel_.child<Sprite>("spMask");
    spMask_ = &*create<CustomCD>(CustomCDParams{.parent = mask.parent(), .maskSp = &mask, .zorder = COVER_Z});
    lblCd_ = &panel_.addChild(create<Text>("", TextStyle{.outline = TextOutline{color::BLACK, 2}}), COVER_Z + 1);
    lblCd_->setPosition(panel_.size().center());

    spIcon_ = &panel_.child<Sprite>("spIcon");
    if (skill_ != nullptr) {
        spIcon_->setImage(iconMgr().get("skill/" + skill_->getIcon()));
        spMask_->setVisible(false);
        // The handler holds the cell weakly, so a panel that outlives its cell neither keeps it
        // alive nor calls into it afterwards.
        panel_.onTouch(
            [weak = weak_from_this()](const TouchEvent& event) {
                if (const auto cell = weak.lock()) cell->handleTouchSkill(event);
            },
            true);
    } else {
        // Taking no touches also keeps `handleTouchSkill` from reading a null skill.
        panel_.setTouchEnabled(false);
        spMask_->setVisible(true);
    }
    spIcon_->moveToParent(clip);
    // The clip itself stands at the cell's centre, so the icon's place within it is the origin.
    spIcon_->setPosition(0, 0);
}

// Shows what is left of the public or the skill's own cool-down, whichever is on. With 1.5 of 6
// seconds left the cover stands at 25 percent and the label reads 2. The skill's own times are
// read from `skill_`, so an empty cell must not be ticked while its update flag is set.
void SkillCellExtend::update(double dt) {
    if (!isUpdateEnable_) {
        // With no cool-down running, a tick makes the cell usable again. This lifts the lock set
        // by a press when no result has started a cool-down by then.
        if (!isEnable_) isEnable_ = true;
        return;
    }
    const double total = isShowPublicCd_ ? publicCdTime() : skill_->getCd();
    // The count also falls during the skill's own cool-down, but nothing shows it then, and
    // `showPublicCd` sets it anew.
    publicCd_ -= dt;
    const double remaining = isShowPublicCd_ ? publicCd_ : skill_->getCdTime();
    // A total of 0 counts as a finished cool-down instead of being divided by.
    const double fraction = total > 0 ? remaining / total : 0;
    if (fraction <= 0) {
        spMask_->setPercentage(0);
        spMask_->setVisible(false);
        lblCd_->setText("");
        isUpdateEnable_ = false;
        isShowPublicCd_ = false;
        setEnabled(true);
        return;
    }
    // Adding 1 before rounding down keeps the label from reading 0 while time is left: 0.4 shows
    // 1, and exactly 2 shows 3.
    lblCd_->setText(std::to_string(static_cast<long long>(std::floor(remaining + 1))));
    spMask_->setPercentage(static_cast<float>(fraction * 100));
    spMask_->setVisible(true);
    setEnabled(false);
}

void SkillCellExtend::setEnabled(bool usable) {
    if (usable == isEnable_) return;
    isEnable_ = usable;
    // While the owner forbids skills the icon is grey already, so only the flag changes; a
    // cool-down that ends meanwhile must not brighten it.
    if (isForceEnabled_ && skill_ != nullptr) gray(!usable);
}

void SkillCellExtend::setForceEnabled(bool allowed) {
    if (allowed == isForceEnabled_) return;
    isForceEnabled_ = allowed;
    if (skill_ != nullptr) gray(!allowed);
}

void SkillCellExtend::gray(bool grey) {
    enabledGray(*spIcon_, grey);
}

void SkillCellExtend::showPublicCd() {
    // A cell that is cooling down keeps its count, so the public time neither hides the skill's
    // own nor starts over.
    if (isShowPublicCd_ || isUpdateEnable_) return;
    isUpdateEnable_ = true;
    isShowPublicCd_ = true;
    publicCd_ = publicCdTime();
}

double SkillCellExtend::getCd() const {
    return isShowPublicCd_ ? publicCdTime() : skill_->getCd();
}

double SkillCellExtend::getCdTime(double dt) {
    // The step comes off before the reading, so a call with 0 reads the public time without moving
    // it.
    publicCd_ -= dt;
    return isShowPublicCd_ ? publicCd_ : skill_->getCdTime();
}

void SkillCellExtend::handleTouchSkill(const TouchEvent& event) {
    switch (event.phase) {
        case TouchPhase::began:
            panel_.setScale(PRESSED_SCALE);
            if (isForceEnabled_ && isEnable_) {
                MapPlayer& owner = skill_->getOwner();
                owner.useSkill(*skill_, owner.getAngle(), owner.getX(), owner.getY());
                // Blocks further presses until a tick finds the cell idle or its cool-down over.
                // The flag is set directly, so the press itself does not grey the icon.
                isEnable_ = false;
            } else {
                viewManager->showTip(_CONFIG<TextTipRow>().at(TipConst::SKILL_IN_CD).tip,
                                     model_.getCtrlPlayer().getUITop());
            }
            return;
        case TouchPhase::ended:
        case TouchPhase::cancelled: panel_.setScale(1); return;
        case TouchPhase::moved: return;
    }
}

SkillNode::SkillNode(Panel& pnlNode, SeekNode seekNodeCallback, MapModel& model)
    : pnlNode_(pnlNode), seekNodeCallback_(std::move(seekNodeCallback)), model_(model) {
    // Both listeners capture `this`, so their handles are kept for `clearData` to remove before
    // the node is gone.
    handles_.push_back(model_.addEventListener(MapModel::EVENT_ENABLE_SKILL, [this](const MapModel::SkillSwitch& on) {
        setEnabled(on.enabled, on.includeNormalAttack, on.includeSkills);
    }));
    handles_.push_back(
        model_.addEventListener(MapModel::EVENT_USE_SKILL_RESULT,
                                [this](const MapModel::SkillResult& result) { handleUpdateSkillCd(result); }));
    btnAttack_ = &required<Widget>("btnAttack");
    imgBigCircle_ = &required<Node>("imgBigCircle");
    imgAttack_ = &required<Node>("imgAttack");
    imgPressed_ = &required<Node>("imgPressed");
    imgAttack_->setVisible(true);
    imgPressed_->setVisible(false);

    const std::vector<MapSkill*> skills = model_.getCtrlPlayer().getSpecSkills();
    for (int slot = 1; slot <= FightConst::MAX_EQUIP_SKILL_COUNT; ++slot) {
        // Slots count from 1 and the list from 0. With two skills, slot 2 takes `skills[1]` and
        // slot 3 gets null, which makes an empty, covered cell.
        MapSkill* skill = static_cast<std::size_t>(slot) <= skills.size() ? skills[slot - 1] : nullptr;
        pnlSkills_.push_back(
            SkillCellExtend::extend(required<Panel>("pnlSkill_" + std::to_string(slot)), skill, model_));
    }
    // The button belongs to the layout and may outlive this node; `alive_` expires with the node,
    // and later touches are then ignored.
    btnAttack_->onTouch(
        [this, alive = std::weak_ptr(alive_)](const TouchEvent& event) {
            if (!alive.expired()) handleTouchAttack(event);
        },
        true);
}

void SkillNode::clearData() {
    for (const ListenerHandle handle : handles_) model_.removeEventListener(handle);
    // Emptying the list lets the destructor call this again after the owner has.
    handles_.clear();
}

void SkillNode::setVisible(bool visible) {
    pnlNode_.setVisible(visible);
}

void SkillNode::update(double dt) {
    for (const auto& cell : pnlSkills_) {
        if (cell->getSkill() != nullptr) cell->update(dt);
    }
}

void SkillNode::setEnabled(bool enabled, bool isContainNormal, bool isContainSkill) {
    if (isContainNormal) {
        // `enabledGray` takes true for grey, hence the inverted flag.
        enabledGray(*imgAttack_, !enabled);
        btnAttack_->setEnabled(enabled);
    }
    if (isContainSkill) {
        for (const auto& cell : pnlSkills_) cell->setForceEnabled(enabled);
    }
}

void SkillNode::restAttack() {
    imgAttack_->setVisible(true);
    imgPressed_->setVisible(false);
    imgPressed_->setScale(1);
    imgBigCircle_->setScale(1);
}

void SkillNode::handleTouchAttack(const TouchEvent& event) {
    switch (event.phase) {
        case TouchPhase::began:
            imgBigCircle_->setScale(CIRCLE_PRESSED_SCALE);
            imgAttack_->setVisible(false);
            imgPressed_->setVisible(true);
            imgPressed_->setScale(PRESSED_SCALE);
            return;
        case TouchPhase::moved:
            // Off the button the circle grows back and the pressed picture shrinks further, to
            // show that the finger has left it.
            if (!btnAttack_->hitTest(event.point)) {
                imgBigCircle_->setScale(1);
                imgPressed_->setScale(PRESSED_OFF_SCALE);
            }
            return;
        // A touch that slides off and ends elsewhere attacks nothing, and leaves the button at rest.
        case TouchPhase::cancelled: return restAttack();
        case TouchPhase::ended:
            // The attack goes out on release, whereas a skill is used as soon as its cell is
            // pressed.
            restAttack();
            model_.getCtrlPlayer().normalAttack();
            return;
    }
}

void SkillNode::handleUpdateSkillCd(const MapModel::SkillResult& result) {
    const auto used = std::ranges::find_if(pnlSkills_, [&](const auto& cell) {
        // An empty cell reports id 0, so the null check keeps it from matching a result whose id
        // is 0.
        return cell->getSkill() != nullptr && cell->getSkillId() == result.skillId;
    });
    if (used == pnlSkills_.end()) return;
    (*used)->setUpdateEnabled(true);
    for (const auto& cell : pnlSkills_) {
        if (cell->getSkill() != nullptr && cell->getSkillId() != result.skillId) cell->showPublicCd();
    }
}

}  // namespace reef::legacy
