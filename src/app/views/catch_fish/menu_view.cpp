#include "app/views/catch_fish/menu_view.h"

#include <algorithm>

#include "app/controllers/catch_fish_ctrl.h"
#include "app/controllers/guide_ctrl.h"
#include "engine/actions/actions.h"

namespace reef {
namespace {

constexpr int SETTINGS_GROUP = 2;
constexpr float FIRST_ICON_X = 150;
constexpr float ICON_STEP = 105;
constexpr float SHOWN_X = 170;
/// Room after a row's last icon for the rounded end of its bar, which is never narrower than its two ends.
constexpr float ROW_END = 50;
constexpr float NARROWEST_ROW = 290;
/// The rightmost centre that keeps a shown row whole on the screen.
constexpr float LAST_ICON_X = SCREEN_SIZE.width - SHOWN_X - MainIcon::SIDE / 2 - ROW_END;
constexpr float HIDDEN_X = 1000;
constexpr float SLIDE_SECONDS = 0.2f;
constexpr float SLIDE_STAGGER = 0.1f;

}  // namespace

MenuView::MenuView(const IconSet* iconTb, TipOffer addTip)
    : ViewBase(LAYOUT_NAME), addTip_(std::move(addTip)), controller_(controller<CatchFishCtrl>()) {
    if (iconTb != nullptr) {
        for (const auto& icon : iconTb->all()) {
            if (icon->conf().isInMenu()) iconTb_.add(icon);
        }
    } else {
        for (const IconRow& row : iconRows()) {
            if (row.isInMenu() && !row.isHideByGame) iconTb_.build(row);
        }
    }
}

void MenuView::onCreate() {
    enableMask(true);
    setVisible(false);
    child<Widget>("pnlMenu").onTouch(
        [this](const TouchEvent& touch) {
            if (touch.phase == TouchPhase::ended) hideMenu();
        },
        /*isNotScale=*/true);
    for (int group = 1; group <= IconRow::MENU_GROUPS; ++group) {
        rowOf(group).panel = &child("pnlIcons" + std::to_string(group));
    }
    for (const auto& icon : iconTb_.all()) rowOf(icon->conf().group).panel->addChild(icon);
    listen(controller_->getModel(), CatchFishModel::EVENT_HIDE_MENU, [this] { hideMenu(); });
}

void MenuView::updateIcons() {
    const float y = (rowOf(1).panel->size().height - MainIcon::SIDE) / 2;
    for (int group = 1; group <= IconRow::MENU_GROUPS; ++group) {
        const std::vector<MainIcon*>& icons = iconTb_.visibleIn(group);
        rowOf(group).hasIcons = !icons.empty();
        // A long row closes up rather than run off the screen.
        const float gaps = static_cast<float>(std::max<std::size_t>(icons.size(), 2) - 1);
        const float step = std::min(ICON_STEP, (LAST_ICON_X - FIRST_ICON_X) / gaps);
        float x = FIRST_ICON_X;
        for (MainIcon* icon : icons) {
            icon->setPosition(std::exchange(x, x + step), y);
            icon->lowerCaption();
        }
        // The bar ends just after its last icon, so that it stands whole on the screen.
        Node& panel = *rowOf(group).panel;
        panel.setSize({std::max(x - step + MainIcon::SIDE / 2 + ROW_END, NARROWEST_ROW), panel.size().height});
    }
}

/// The group whose arrival ends the slide: the settings, or without them the last one. 0 for an empty menu.
int MenuView::closingGroup() {
    if (rowOf(SETTINGS_GROUP).hasIcons) return SETTINGS_GROUP;
    int group = IconRow::MENU_GROUPS;
    while (group > 0 && !rowOf(group).hasIcons) --group;
    return group;
}

void MenuView::showMenu() {
    if (isMoving_) return;
    const int closing = closingGroup();
    isMoving_ = closing != 0;
    setVisible(true);

    float wait = 0;
    for (int group = 1; group <= IconRow::MENU_GROUPS; ++group) {
        const Row& row = rowOf(group);
        if (!row.hasIcons) continue;
        wait += SLIDE_STAGGER;
        const auto arrive = [this, group, closing] {
            showTips(group);
            if (group != closing) return;
            isMoving_ = false;
            controller<GuideCtrl>()->doNextLimit("btnMenu");
        };
        const Vec2 target{SHOWN_X, row.panel->position().y};
        row.panel->setVisible(true);
        row.panel->runAction(
            act::sequence({act::delay(wait), act::moveTo(SLIDE_SECONDS, target, ease::in(2)), act::call(arrive)}));
    }
}

void MenuView::showTips(int group) {
    for (MainIcon* icon : iconTb_.visibleIn(group)) {
        if (addTip_) addTip_(*icon, rowOf(group).panel->position() + icon->position());
        icon->showTip(true);
    }
}

void MenuView::hideMenu() {
    if (isMoving_) return;
    setVisible(false);
    for (const Row& row : rows_) {
        row.panel->stopAllActions();
        row.panel->setVisible(false);
        row.panel->setX(HIDDEN_X);
    }
    for (const auto& icon : iconTb_.all()) icon->showTip(false);
}

bool MenuView::checkRedPoint() const {
    return std::ranges::any_of(iconTb_.all(), [](auto& icon) { return icon->isVisible() && icon->hasLitRedPoint(); });
}

}  // namespace reef
