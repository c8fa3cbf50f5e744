/*
 * Assembles an icon from its row: back picture, button, caption, an optional countdown and the
 * named decorations. The parts come into being in onCreate, so setLook, lowerCaption and fitInBar
 * have to come after it. Dot, effect and countdown stay null where the row asks for none, and the
 * methods that use them check for that, so a caller may address any icon alike. A tap drops the
 * tip, closes the menu and then runs the icon's action.
 */
#include "app/views/catch_fish/main_icon.h"

#include "app/controllers/catch_fish_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/utils/display_text.h"
#include "app/views/catch_fish/icons/icon_actions.h"
#include "app/views/catch_fish/icons/icon_decorations.h"
#include "app/views/common_view/attention.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"

namespace reef {
namespace {

/// Just under the disc, which it then leaves clear; the next icon of a column begins below it.
constexpr Vec2 CAPTION_AT{35, 1};
/// Below the disc's foot, where the caption's letters stand clear of its rim.
constexpr float LOWERED_CAPTION_Y = -11;
/// The disc in the battle's bar: 80 points from one icon of a column to the next leave room for a disc of 56 and a
/// caption of 19 between clear gaps.
constexpr float BAR_DISC_SCALE = .82f;
constexpr Vec2 BAR_DISC_CENTRE{35, 41};
constexpr Size LEFT_TIME_SIZE{74, 22};
constexpr Rect LEFT_TIME_SLICE{6, 6, 1, 1};
constexpr float LEFT_TIME_FONT_SIZE = 16;

}  // namespace

MainIcon::MainIcon(IconRow conf, std::optional<int> displayRuType)
    : Panel({SIDE, SIDE}),
      conf_(std::move(conf)),
      displayRuType_(displayRuType),
      controller_(controller<CatchFishCtrl>()) {}

void MainIcon::onCreate() {
    setName("pnl" + conf_.name);
    setAnchor({0.5f, 0});
    if (!conf_.params.noBg && conf_.name != "Hide") addPicture(*this, iconImage("icon_bg"), ICON_CENTRE, IconZ::BACK);

    icon_ = &addChild(create<Button>(iconImage(conf_.icon)), IconZ::BUTTON);
    icon_->setName("btn" + conf_.name);
    icon_->setPosition(ICON_CENTRE);
    icon_->onTap([this] { handleTap(); });
    text_ = &addPicture(*this, iconImage(conf_.text), CAPTION_AT, IconZ::CAPTION);
    text_->setName("txt" + conf_.name);
    if (conf_.params.leftTime) addLeftTime();

    for (const std::string& name : conf_.params.effects) {
        if (name == "redPoint") {
            redPoint_ = &attention::addRedPoint(*this, ICON_CORNER, IconZ::BADGE);
        } else if (Node* effect = addDecoration(*this, name)) {
            effect_ = effect;
        }
    }
    if (conf_.name == "Recharge") addPicture(*this, "common/hot_point.png", ICON_CORNER, IconZ::BADGE);
}

void MainIcon::lowerCaption() {
    // Sets a fixed height instead of moving by a distance, so the menu can call this at each
    // layout.
    text_->setY(LOWERED_CAPTION_Y);
    if (pnlLeftTime_ != nullptr) pnlLeftTime_->setY(LOWERED_CAPTION_Y);
}

void MainIcon::fitInBar() {
    for (const Ref<Node>& part : children()) {
        if (part.get() == text_ || part.get() == pnlLeftTime_) continue;
        // Shrinks the distances from the disc's centre and moves that centre up by 6: a dot at
        // (60, 60) goes to 35 + 25 * .82 = 55.5 and 41 + 25 * .82 = 61.5. It starts from the
        // present place and scale, so an icon may go through this once only; a second pass would
        // shrink it again.
        part->setPosition(BAR_DISC_CENTRE + (part->position() - ICON_CENTRE) * BAR_DISC_SCALE);
        // Dots and badges pulse at their own size.
        if (part->localZOrder() != IconZ::BADGE) part->setScale(part->scale() * BAR_DISC_SCALE);
    }
}

void MainIcon::addLeftTime() {
    ImageView& plate = addPicture(*this, "common/box_7_bg.png", CAPTION_AT, IconZ::CAPTION);
    plate.setName("pnlLeftTime");
    plate.setSlice(LEFT_TIME_SLICE);
    plate.setSize(LEFT_TIME_SIZE);
    plate.setVisible(false);
    pnlLeftTime_ = &plate;
    txtLeftTime_ = &plate.add<Text>(formatLeftTime(0));
    txtLeftTime_->setName("txtLeftTime");
    txtLeftTime_->setFontSize(LEFT_TIME_FONT_SIZE);
    txtLeftTime_->setPosition(LEFT_TIME_SIZE.width / 2, LEFT_TIME_SIZE.height / 2);
}

bool MainIcon::isCanShow() const {
    if (conf_.isHideByGame) return false;
    // A rule other than BOTH has to equal the type the icon was built with, such as FISH_MUNE from
    // IconSet or HALL from the older bar. As setVisible asks here, a refused icon can be hidden
    // but not shown.
    return conf_.displayRule == ActivityConst::DisplayRuType::BOTH || conf_.displayRule == displayRuType_;
}

void MainIcon::showRedPoint(bool status) {
    if (redPoint_ != nullptr) redPoint_->setVisible(status);
}

void MainIcon::showEffect(bool shown) {
    if (effect_ != nullptr) effect_->setVisible(shown);
}

void MainIcon::showLeftTime(int seconds) {
    if (pnlLeftTime_ == nullptr) return;
    txtLeftTime_->setText(formatLeftTime(seconds));
    // Countdown and caption share one place, so they are switched as opposites: 5 seconds show the
    // countdown, 0 or less the caption.
    pnlLeftTime_->setVisible(seconds > 0);
    text_->setVisible(seconds <= 0);
}

void MainIcon::setLook(const std::string& icon) {
    icon_->setImages(iconImage(icon));
    text_->setImage(iconImage(icon + "_txt"));
}

void MainIcon::attachTip(Node& bubble) {
    // Held weakly, because the bubble belongs to its parent and may remove itself when its time is
    // up. showTip and handleTap then find null and leave it.
    pnlTip_ = bubble.ref();
    hasTips_ = true;
}

void MainIcon::showTip(bool shown) {
    if (const auto bubble = pnlTip_.lock()) bubble->setVisible(shown);
}

void MainIcon::handleTap() {
    if (const auto bubble = std::exchange(pnlTip_, {}).lock()) bubble->removeFromParent();
    // MenuView listens for this and hides itself, unless it is sliding. Icons outside the menu
    // send it too, so a tap on one of them also closes an open menu.
    controller_->getModel().dispatchEvent(CatchFishModel::EVENT_HIDE_MENU);
    runIconAction(*this, controller_);
}

void MainIcon::handleTouchAim() {
    CatchFishModel& room = controller_->getModel();
    room.setToAim(!room.isToAim());
    // Read back from the model after the change, so the ring shows what the model holds.
    showEffect(room.isToAim());
}

void MainIcon::handleTouchAuto() {
    CatchFishModel& room = controller_->getModel();
    room.setAutoFire(!room.isAutoFire());
    showEffect(room.isAutoFire());
}

}  // namespace reef
