/*
 * Draws a fish that alternates between two strokes and scales with the multiplier on its badge.
 * The number may arrive before birth, so it is kept in goldDrop_ and written to the badge once
 * playMoveAction() has built the view.
 */
#include "app/views/catch_fish/variable_fish_object.h"

#include "app/views/catch_fish/battle/effects.h"
#include "engine/actions/actions.h"
#include "engine/text/bitmap_label.h"

namespace reef {
namespace {

/// The two strokes that it swims with in turn.
constexpr int GLIDE_ANIME = 52;
constexpr int KICK_ANIME = 53;
constexpr float BASE_SCALE = 0.65f;
constexpr float SCALE_PER_MULTIPLE = 0.01f / 11;
constexpr Vec2 BADGE_POSITION{80, 270};
constexpr float BADGE_SCALE = 0.8f;
constexpr float BADGE_FADE_SECONDS = 0.5f;
constexpr Vec2 NUMBER_OFFSET{0, 5};

}  // namespace

void VariableFishObject::resetFish(const FishParams& params) {
    FishObject::resetFish(params);
    setMultileNumber(params.goldDrop);
}

void VariableFishObject::playMoveAction() {
    fadeIn();
    fishView_ = &add<AnimationView>(AnimationParams{.callback = [this] { onCompleteOneTime(); }});
    fishView_->setAnchor(fishConfig().anchor);
    startAnime(*fishView_, fishConfig().moveAnim);
    useSheetProgram(*fishView_);
    createMultileLayer(*fishView_);
}

void VariableFishObject::createMultileLayer(Node& parent) {
    fishBg_ = &parent.add<Sprite>("catch_fish_ui/increas_fish_bg.png");
    fishBg_->setPosition(BADGE_POSITION);
    fishBg_->setScale(BADGE_SCALE);
    fishBg_->setRotation(180);
    // Lets the fade in playDie() reach the number, which is a child of the badge.
    fishBg_->setCascadeOpacity(true);
    txtMul_ = &fishBg_->add<BitmapLabel>("fonts/number-export.fnt");
    txtMul_->setPosition(fishBg_->size().center() + NUMBER_OFFSET);
    setMultileNumber(goldDrop_);
}

void VariableFishObject::onCompleteOneTime() {
    // Whatever is not the kick, the table's first animation included, is followed by the kick.
    startAnime(*fishView_, fishView_->animeId() == KICK_ANIME ? GLIDE_ANIME : KICK_ANIME);
}

void VariableFishObject::setMultileNumber(int num) {
    const int base = fishConfig().goldDrop;
    goldDrop_ = num > 0 ? num : base;
    // Each 11 above the table's multiplier add 0.01 to the scale: a base of 100 and a number of
    // 210 give 0.75.
    setScale(BASE_SCALE + static_cast<float>(goldDrop_ - base) * SCALE_PER_MULTIPLE);
    if (txtMul_ != nullptr) txtMul_->setText(std::to_string(goldDrop_));
}

// Turns the drawn view with its badge, not the fish node itself. An angle set before birth is
// dropped.
void VariableFishObject::setRotation(float degrees) {
    if (fishView_ != nullptr) fishView_->setRotation(degrees);
}

void VariableFishObject::setColor(Color color) {
    FishObject::setColor(color);
    if (fishView_ == nullptr) return;
    fishView_->setColor(color);
    fishBg_->setColor(color);
}

void VariableFishObject::playDie() {
    FishObject::playDie();
    if (fishBg_ != nullptr) fishBg_->runAction(act::fadeOut(BADGE_FADE_SECONDS));
}

}  // namespace reef
