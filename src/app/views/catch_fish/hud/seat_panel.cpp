/*
 * Switches one seat between an empty, waiting state and a player's gun and counts. setOwn picks
 * the panel in use and points info_ and gold_ into it; showGold and showCards write through these
 * pointers, so setOwn has to run before them. The constructor ends in vacate, which gives the
 * pointers their first values. occupy leaves the counts to its caller.
 */
#include "app/views/catch_fish/hud/seat_panel.h"

#include "app/controllers/login_ctrl.h"
#include "app/models/catalogues.h"
#include "app/models/catch_fish/catch_fish_model.h"
#include "app/utils/lang.h"
#include "app/utils/review_mode.h"
#include "app/views/common_view/animation_view.h"
#include "app/views/common_view/html_label.h"
#include "engine/actions/actions.h"

namespace reef {
namespace {

constexpr int ARRIVAL_ANIME = 602;
constexpr float WAIT_FADE_SECONDS = 1.5f;
/// From the middle of the gun assembly's top edge.
constexpr Vec2 POINT_OFFSET{10, -70};

constexpr const char* REVIEW_NAME_KEY = "FIGHT_REVIEW_NAME";
constexpr float REVIEW_NAME_SIZE = 22;
constexpr Color REVIEW_NAME_COLOR{239, 209, 12};
constexpr Vec2 REVIEW_NAME_OFFSET{20, 0};

}  // namespace

SeatPanel::SeatPanel(Node& layout, int index)
    : index_(index),
      root_(layout.child("playerLayout" + std::to_string(index))),
      gunLayout_(root_.child("gun_layout")),
      waitLayout_(root_.child("wait_layout")),
      otherInfo_(layout.child("other_info_layout_" + std::to_string(index))),
      myselfInfo_(layout.findChild("myself_info_layout_" + std::to_string(index))),
      turret_(gunLayout_),
      banner_(root_.child("award_layout")) {
    if (myselfInfo_ != nullptr && (isUnderReview() || playerStatus().isOn(Switch::exchange))) {
        myselfInfo_->child("card_img").setVisible(false);
        myselfInfo_->child("card_txt").setVisible(false);
        // An empty plate would look broken, but the review build writes its label on it.
        myselfInfo_->child("card_bg_img").setVisible(app->switches.IS_SUBMIT);
    }
    vacate();
}

Vec2 SeatPanel::worldPoint() const {
    // The offset is added before the conversion, so it follows any mirroring of the layout. In a
    // layout of 100 by 120 the point is (50, 120) + (10, -70) = (60, 50).
    return gunLayout_.toWorld(Vec2{gunLayout_.size().width / 2, gunLayout_.size().height} + POINT_OFFSET);
}

void SeatPanel::onLevelButtons(std::function<void()> add, std::function<void()> reduce) {
    if (myselfInfo_ == nullptr) return;
    root_.child<Widget>("btnAdd").onTap(std::move(add));
    root_.child<Widget>("btnReduce").onTap(std::move(reduce));
}

void SeatPanel::occupy(const RoomPlayer& player, bool isOwn) {
    roleId_ = player.roleId;
    gunLayout_.setVisible(true);
    waitLayout_.setVisible(false);
    // The waiting fade repeats for ever, so hiding the layout alone would not end it.
    waitLayout_.stopAllActions();
    // This goes before addReviewLabel, which builds on the panel that info_ points to.
    setOwn(isOwn);
    playArrival();
    if (!isOwn) {
        otherInfo_.child<Text>("name_txt").setText(player.nickname);
    } else if (app->switches.IS_SUBMIT) {
        addReviewLabel();
    }
}

void SeatPanel::vacate() {
    roleId_ = 0;
    gunLayout_.setVisible(false);
    // From here on info_ is the other player's panel, so the zero counts below go there and not to
    // the own panel.
    setOwn(false);
    otherInfo_.child<Text>("name_txt").setText("");
    showGold(0);
    showCards(0);

    waitLayout_.setVisible(true);
    waitLayout_.stopAllActions();
    // A fade stopped halfway leaves the layout partly transparent, so the loop is given full
    // opacity to start from.
    waitLayout_.setOpacity(Node::OPAQUE);
    waitLayout_.runAction(
        act::repeatForever(act::sequence({act::fadeOut(WAIT_FADE_SECONDS), act::fadeIn(WAIT_FADE_SECONDS)})));
}

void SeatPanel::showGold(std::int64_t gold) {
    gold_->setText(countOf(gold));
}

void SeatPanel::showCards(std::int64_t cards) {
    info_->child<Text>("card_txt").setText(countOf(cards));
}

void SeatPanel::setOwn(bool isOwn) {
    info_ = &otherInfo_;
    if (myselfInfo_ != nullptr) {
        // Where there is no own panel, isOwn has no effect and the other panel stays in use.
        if (isOwn) info_ = myselfInfo_;
        myselfInfo_->setVisible(isOwn);
        otherInfo_.setVisible(!isOwn);
        root_.child("btnAdd").setVisible(isOwn);
        root_.child("btnReduce").setVisible(isOwn);
    }
    // The label is looked up again whenever info_ changes; otherwise the gold would go to the
    // hidden panel.
    gold_ = &info_->child<Text>("gold_txt");
}

void SeatPanel::playArrival() {
    // With isRemove the beam goes once it has played, so repeated arrivals do not pile up.
    AnimationView& beam = gunLayout_.add<AnimationView>(AnimationParams{.animeId = ARRIVAL_ANIME, .isRemove = true});
    beam.setAnchor({0.5f, 0});
    beam.setPosition(gunLayout_.size().width / 2, 0);
    beam.playAnime();
}

void SeatPanel::addReviewLabel() {
    // The plate carries the name in place of the cards, so it takes the gold plate's whole length: no guide rings it in
    // a review build.
    auto& plate = info_->child<Widget>("card_bg_img");
    plate.setSize({info_->size().width, plate.size().height});
    plate.setPosition(0, plate.position().y);
    const Node& count = info_->child("card_txt");
    auto& name = info_->add<HTMLLabel>(
        HTMLLabelParams{.text = _LANG(REVIEW_NAME_KEY), .fontSize = REVIEW_NAME_SIZE, .color = REVIEW_NAME_COLOR});
    // The name begins there, as the count does at its own position, rather than spreading both ways onto the plate's
    // rim.
    name.setAnchor({0, 0.5f});
    // The count's position is in its parent's space, which need not be that of info_, so it goes
    // through world space before the offset is added.
    name.setPosition(info_->toLocal(count.parent()->toWorld(count.position())) + REVIEW_NAME_OFFSET);
}

}  // namespace reef
