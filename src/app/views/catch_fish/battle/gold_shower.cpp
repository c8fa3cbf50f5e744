/*
 * Shows the payment for a caught fish as a label that pops up in the room and a row of coins that
 * fly to the catcher's gun on the HUD. Labels and coins come from pools and remove themselves when
 * their actions end, so each use sets their look afresh. prepare fills the pools a little per
 * call, and sends the label font's pictures ahead once the labels are there.
 */
#include "app/views/catch_fish/battle/gold_shower.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

#include "app/models/catalogues.h"
#include "app/utils/table.h"
#include "engine/actions/actions.h"
#include "engine/render/texture_cache.h"
#include "engine/text/bitmap_label.h"
#include "engine/text/font_library.h"

namespace reef {
namespace {

constexpr int MOST_COINS = 10;
constexpr float COIN_SPACING = 50;
constexpr float COIN_HOP = 50;
constexpr float COIN_FIRST_SCALE = 0.1f;
constexpr float COIN_SPREAD_SECONDS = 0.3f;
constexpr float COIN_FADE_IN_SECONDS = 0.05f;
constexpr float COIN_HOP_SECONDS = 0.5f;
constexpr float COIN_STAGGER = 0.05f;
constexpr float COIN_SPEED = 500;

/// What a bomb over a crowded sea shows at once, and how many of them one frame makes ahead.
constexpr std::size_t COINS_AHEAD = 400;
constexpr std::size_t LABELS_AHEAD = 80;
constexpr std::size_t MADE_PER_FRAME = 8;
constexpr std::string_view AMOUNT_FONT = "fonts/number4-export.fnt";

constexpr float LABEL_RISE = 70;
constexpr float LABEL_GROW_SECONDS = 0.5f;
constexpr float LABEL_HOLD_SECONDS = 0.7f;
constexpr float LABEL_FADE_SECONDS = 0.3f;
// Each value is also part of a picture's name, as in 120bei.png.
constexpr std::array BADGE_MULTIPLIERS{120, 200, 300, 400, 500};
constexpr Vec2 BADGE_OFFSET{20, -45};

/// How many coins the multipliers from `low` to `high` pay.
struct GoldEffectRow {
    static constexpr std::string_view TABLE = "gold_effect";
    static GoldEffectRow fromJson(const Json& row) {
        return {row["num"].asInt(), row["section"][std::size_t{0}].asInt(), row["section"][1].asInt()};
    }

    int num = 0;
    int low = 0;
    int high = 0;
};

/// Sends the pictures of the font's letters to the graphics card in the coming frames.
void sendLettersAhead(const BitmapFont& font) {
    std::vector<const Texture*> sent;
    for (const auto& [character, letter] : font.letters) {
        const TexturePtr& page = letter.page->texture;
        // Many letters share a page, and each page needs sending only once.
        if (std::ranges::find(sent, page.get()) != sent.end()) continue;
        sent.push_back(page.get());
        textures().sendAhead(page);
    }
}

int coinCount(int multiplier) {
    for (const GoldEffectRow& row : _CONFIG<GoldEffectRow>()) {
        // Both ends belong to the range and the first matching row wins. A multiplier that no row
        // covers pays MOST_COINS.
        if (multiplier >= row.low && multiplier <= row.high) return row.num;
    }
    return MOST_COINS;
}

}  // namespace

void GoldLabel::onCreate() {
    // Lets the fade at the end of pop reach the mark, the amount and the badge.
    setCascadeOpacity(true);
    critMark_ = &add<Sprite>("catch_fish_ui/txt_crit_bg.png");
    critMark_->setName("critMark");
    auto& word = critMark_->add<Sprite>("catch_fish_ui/txt_crit.png");
    word.setAnchor(anchor::RIGHT);
    word.setPosition(critMark_->size().center());
    amount_ = &add<BitmapLabel>(AMOUNT_FONT);
    badge_ = &add<Sprite>();
    badge_->setName("multiplierBadge");
}

void GoldLabel::pop(const GoldDrop& drop) {
    const bool isCritical = drop.crit > 1;
    critMark_->setVisible(isCritical);
    amount_->setText("+" + countOf(drop.gold));
    // Beside the critical mark the amount moves right by half its width, 40 for a width of 80;
    // alone it sits at the centre.
    amount_->setX(isCritical ? amount_->size().width / 2 : 0);
    // Only an exact match gets a badge: 200 does, 250 does not.
    badge_->setVisible(std::ranges::count(BADGE_MULTIPLIERS, drop.goldDrop) > 0);
    if (badge_->isVisible()) badge_->setImage(fmt::format("catch_fish_ui/{}bei.png", drop.goldDrop));
    // Follows the amount, so it has to come after the shift above.
    badge_->setPosition(amount_->position() + BADGE_OFFSET);

    setScale(0);
    // The label's last use ended faded out.
    setOpacity(OPAQUE);
    // The label is up for 1.5 seconds in all: 0.5 growing, 0.7 standing and 0.3 fading.
    runAction(act::sequence({act::scaleTo(LABEL_GROW_SECONDS, 1, ease::backOut()), act::delay(LABEL_HOLD_SECONDS),
                             act::fadeOut(LABEL_FADE_SECONDS), act::remove()}));
}

void GoldShower::_addDropLabel(const GoldDrop& drop) {
    GoldLabel& label = stage_.dropLayer.addChild(labels_.take());
    // In a turned room the player's up is the layer's down, so the label is moved the other way
    // and still appears above the fish.
    label.setPosition(flipY(drop.point) + Vec2{0, stage_.model.isRotate() ? -LABEL_RISE : LABEL_RISE});
    label.setRotation(stage_.uprightDegrees());
    label.pop(drop);
}

void GoldShower::_addDropGold(const GoldDrop& drop) {
    if (!stage_.hud) return;
    // The coins fly on the HUD, which does not turn with the sea.
    const auto shown = [this](Vec2 inRoom) { return stage_.fishLayer.toWorld(flipY(inRoom)); };
    // The catcher must be in the room, as at() throws for an unknown role; Drops::handleDrop
    // checks this before it pays.
    const int seat = stage_.model.getViewPosOfPlayer(stage_.model.getPlayers().at(drop.roleId).pos);
    const bool lastLeavesFirst = GUN_POS[seat].x > SCREEN_CENTER.x;
    const Vec2 from = shown(drop.point) + Vec2{0, COIN_HOP};
    const int count = coinCount(drop.goldDrop);
    for (int i = 0; i < count; ++i) {
        // Spreads the coins evenly about the fish: three lie at -50, 0 and 50, four at -75, -25,
        // 25 and 75.
        const float aside = static_cast<float>(2 * i - (count - 1)) / 2 * COIN_SPACING;
        // Three coins leave after 0, 0.05 and 0.1 seconds, or in the reverse order for a seat on
        // the right half.
        const float delay = static_cast<float>(lastLeavesFirst ? count - 1 - i : i) * COIN_STAGGER;
        throwCoin(stage_.hud->getDropLayer(), from, shown(drop.point + Vec2{aside, 0}), delay, flipY(GUN_POS_2[seat]));
    }
    playSound("gold");
}

void GoldShower::prepare() {
    // The table is read on first use, which would otherwise be the first catch's frame.
    if (coins_.size() == 0) static_cast<void>(_CONFIG<GoldEffectRow>());
    coins_.prepare(COINS_AHEAD, MADE_PER_FRAME, [](AnimationView& coin) { coin.setAnimeId(BattleAnime::COIN); });
    labels_.prepare(LABELS_AHEAD, MADE_PER_FRAME);
    // Once the labels are made, their font has been decoded; the first catch would otherwise send it to the card.
    if (labels_.size() == LABELS_AHEAD && !std::exchange(lettersSent_, true))
        sendLettersAhead(*fonts().bitmapFont(AMOUNT_FONT));
}

void GoldShower::throwCoin(Node& layer, Vec2 from, Vec2 rest, float delay, Vec2 purse) {
    AnimationView& coin = layer.addChild(coins_.take());
    coin.setName("coin");
    coin.setAnimeId(BattleAnime::COIN);
    coin.stopAnime();
    // The coin shows a still first frame until it has landed and hopped; only then does it start
    // to spin through its animation.
    coin.setSpriteFrameIndex(1);
    coin.setScale(COIN_FIRST_SCALE);
    coin.setOpacity(0);
    coin.setPosition(from);
    // Growing and fading in run beside the sequence below, during its first move.
    coin.runAction(act::scaleTo(COIN_SPREAD_SECONDS, 1));
    coin.runAction(act::fadeIn(COIN_FADE_IN_SECONDS));
    // The actions belong to the coin, so the captured reference is good whenever the call runs.
    // Dividing the way by the speed lets near and far coins fly equally fast: 1000 units take 2
    // seconds.
    coin.runAction(act::sequence({act::moveTo(COIN_SPREAD_SECONDS, rest), act::jumpBy(COIN_HOP_SECONDS, {}, COIN_HOP),
                                  act::call([&coin] { coin.playAnime(); }), act::delay(delay),
                                  act::moveTo(distance(rest, purse) / COIN_SPEED, purse), act::remove()}));
}

}  // namespace reef
