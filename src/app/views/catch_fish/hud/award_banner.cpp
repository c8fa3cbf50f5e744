/*
 * Shows a medal over a seat as a chain of actions: it pops up, wobbles its gold text while the
 * backdrop and lights move, then hides itself. Callbacks on this object lead from one stage to the
 * next, and stop gives the resting state to which the constructor, a new award and the end of the
 * wobble all return.
 */
#include "app/views/catch_fish/hud/award_banner.h"
#include "app/models/catalogues.h"

#include "app/views/catch_fish/hud/notices.h"
#include "app/views/common_view/animation_view.h"
#include "engine/actions/actions.h"

namespace reef {
namespace {

constexpr int COINS_ANIME = 601;
constexpr float POP_SECONDS = 0.5f;
constexpr float SPIN_SECONDS = 0.5f;
constexpr float WOBBLE_DEGREES = 15;
constexpr int WOBBLES = 5;

}  // namespace

AwardBanner::AwardBanner(Node& root)
    : root_(root),
      imgBg_(root.child("imgBg")),
      awardLight1_(root.child("imgLight2")),
      awardLight2_(root.child("imgLight3")),
      txtGoldAward_(root.child<Text>("txtGoldAward")) {
    root.child("effect_layout").add<AnimationView>(AnimationParams{.animeId = COINS_ANIME}).playAnime();
    stop();
}

void AwardBanner::play(std::int64_t gold) {
    stop();
    // A wobble cut short leaves the text tilted, and the next one would start from that tilt.
    txtGoldAward_.setRotation(0);
    txtGoldAward_.setText(countOf(gold));
    root_.setVisible(true);
    root_.setScale(0);
    root_.runAction(
        act::sequence({act::scaleTo(POP_SECONDS, 1, ease::bounceOut()), act::call([this] { celebrate(); })}));
}

void AwardBanner::prepare() {
    // Ten calls cover '0' to '9'; later ones return at once.
    if (nextDigit_ > '9') return;
    txtGoldAward_.rasteriseAhead(std::string(1, nextDigit_));
    ++nextDigit_;
}

void AwardBanner::celebrate() {
    // Five wobbles of 0.6 s make 3 s, and then stop also ends the endless actions started below.
    txtGoldAward_.runAction(act::sequence({notices::wobble(WOBBLE_DEGREES, WOBBLES), act::call([this] { stop(); })}));
    imgBg_.runAction(act::repeatForever(act::rotateBy(SPIN_SECONDS, 360)));
    for (Node* light : {&awardLight1_, &awardLight2_})
        light->runAction(act::repeatForever(act::blink(SPIN_SECONDS, 1)));
}

void AwardBanner::stop() {
    root_.setVisible(false);
    for (Node* part : std::initializer_list<Node*>{&root_, &imgBg_, &txtGoldAward_, &awardLight1_, &awardLight2_})
        part->stopAllActions();
    // A blink cut short may leave a light hidden.
    awardLight1_.setVisible(true);
    awardLight2_.setVisible(true);
}

}  // namespace reef
