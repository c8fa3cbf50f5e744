/*
 * Sets up the sea bed with a random picture, tune and handful of starfish, then animates the
 * starfish by hand from `update`. The wave is a one-off node that removes itself. The ice and the
 * critical glow are instead kept in a `Ref` each, so that showing one again restarts it rather
 * than stacking a second. Both hang on the interface, and without one the calls to show them do
 * nothing.
 */
#include "app/views/catch_fish/battle/scenery.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "app/utils/res_path.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/scene/particles.h"
#include "engine/time/random.h"

namespace reef {
namespace {

// Frame files are numbered from 1 with four digits, so a count of 12 with the name "hhx" reads
// hhx0001.png to hhx0012.png. The count has to match the art.
struct StarfishKind {
    std::string_view name;
    int frameCount;
};

constexpr int BACKGROUND_COUNT = 3;
constexpr int TUNE_COUNT = 8;
constexpr int MOST_STARFISH = 3;
constexpr std::array<StarfishKind, 2> STARFISH_KINDS{{{"hhx", 12}, {"zhx", 13}}};
constexpr float STARFISH_FRAME_SECONDS = 0.2f;
constexpr int RIPPLE_Z = 10000;
constexpr std::uint8_t RIPPLE_OPACITY = 200;
constexpr int WAVE_Z = -1;
constexpr float WAVE_SECONDS = 5;
constexpr Vec2 SPRAY_POSITION{40, 144};
constexpr int ICE_Z = -1;
constexpr float CRIT_GLOW_Y = 110;

float drawWhole(int low, int high) {
    return static_cast<float>(rng().between(low, high));
}

float drawStarfishWait() {
    return drawWhole(2, 8);
}

/// Starts a looping animation again, first making it when it is not showing.
void showLoop(Ref<AnimationView>& view, int animeId, Node& layer, int z = 0) {
    // `layer` and `z` count only when the view is made; one that is already showing stays where it
    // is.
    if (!view) view = layer.addChild(create<AnimationView>(), z).ref<AnimationView>();
    useSheetProgram(*view);
    startAnime(*view, animeId);
}

void hideLoop(Ref<AnimationView>& view) {
    // The member is emptied before the node goes, so a second hide does nothing and the next show
    // makes a new view.
    if (view) std::exchange(view, nullptr)->removeFromParent();
}

}  // namespace

Scenery::Scenery(Stage& stage) : stage_(stage) {
    stage.addModelEvent(CatchFishModel::EVENT_ENTER_CRIT, this, &Scenery::handleEnterCrit);
    stage.addModelEvent(CatchFishModel::EVENT_CANCEL_CRIT, this, &Scenery::handleCancelCrit);
}

void Scenery::initSeabedObj() {
    auto& bed = stage_.seaBedLayer.add<Sprite>(fmt::format("fish/bg_{:02}.jpg", rng().between(1, BACKGROUND_COUNT)));
    bed.setPosition(SCREEN_CENTER);
    audio().playMusic(ResPath::getSound(fmt::format("bg_{:02}", rng().between(1, TUNE_COUNT))));
    for (int count = rng().between(0, MOST_STARFISH); count > 0; --count) addStarfish();
    // Turns the bed against the view: with the view at 180 degrees the layer gets -180, and the
    // picture reads upright. Layers are anchored at their centre, so it stays in place.
    stage_.seaBedLayer.setRotation(-stage_.uprightDegrees());
    addRipple();
}

void Scenery::addStarfish() {
    Starfish& starfish = starfish_.emplace_back();
    const StarfishKind& kind = rng().pick(STARFISH_KINDS);
    for (int number = 1; number <= kind.frameCount; ++number)
        starfish.frames.push_back(findImage(fmt::format("{}{:04}.png", kind.name, number)));
    starfish.sprite = &stage_.seaBedLayer.add<Sprite>(starfish.frames.front());
    starfish.sprite->setPosition({drawWhole(0, SCREEN_SIZE.width), drawWhole(0, SCREEN_SIZE.height)});
    // Whole percents are drawn, so a draw of 120 gives a scale of 1.2.
    starfish.sprite->setScale(drawWhole(90, 150) / 100);
    starfish.wait = drawStarfishWait();
}

void Scenery::addRipple() {
    auto& ripple = stage_.fishLayer.addChild(create<AnimationView>(), RIPPLE_Z);
    startAnime(ripple, BattleAnime::RIPPLE);
    ripple.setPosition(SCREEN_CENTER);
    ripple.setOpacity(RIPPLE_OPACITY);
    // Each axis is scaled by itself, so the ripple covers the whole screen even if its proportions
    // differ.
    ripple.setScale({SCREEN_SIZE.width / ripple.size().width, SCREEN_SIZE.height / ripple.size().height});
}

void Scenery::update(float dt) {
    // By hand, since starting an action would be the one allocation of a quiet frame.
    for (Starfish& starfish : starfish_) {
        // The wait runs on while the starfish stirs, so it spans from the start of one stir to the
        // start of the next.
        starfish.wait -= dt;
        if (starfish.wait <= 0) {
            starfish.wait = drawStarfishWait();
            starfish.stirring = 0;
        }
        // Until the first wait is over there is no stir, and the sprite keeps its first frame.
        if (!starfish.stirring) continue;
        const auto index = static_cast<std::size_t>(*starfish.stirring / STARFISH_FRAME_SECONDS);
        // `stirring` keeps growing after the last frame, so the index is capped: 0.5 seconds shows
        // index 2, and 3 seconds would be index 15 but holds the last frame until the next stir.
        starfish.sprite->setFrame(starfish.frames[std::min(index, starfish.frames.size() - 1)]);
        *starfish.stirring += dt;
    }
}

void Scenery::playWave() {
    auto& wave = stage_.fishLayer.addChild(create<Sprite>("fish/surf.png"), WAVE_Z);
    wave.setName("wave");
    wave.setAnchor(anchor::LEFT);
    // Scaled before the path is laid out, because the end point below uses the scaled width.
    wave.setScale(SCREEN_SIZE.height / wave.size().height);
    wave.setPosition(SCREEN_SIZE.width, SCREEN_CENTER.y);
    auto& spray = wave.add<Particles>("particle/wave.plist");
    spray.setSpace(Particles::Space::parent);
    spray.setRotation(90);
    spray.setPosition(SPRAY_POSITION);
    // With its anchor on the left edge, the wave starts just beyond the right side of the screen
    // and ends one full width beyond the left, so it is out of sight when it is removed.
    wave.runAction(act::sequence({act::moveTo(WAVE_SECONDS, {-wave.bounds().width, SCREEN_CENTER.y}), act::remove()}));
    playSound("waves");
}

void Scenery::showFrozen() {
    if (!stage_.hud) return;
    showLoop(frozen_, BattleAnime::FROZEN, *stage_.hud, ICE_Z);
    frozen_->setName("frozenSea");
}

void Scenery::hideFrozen() {
    hideLoop(frozen_);
}

void Scenery::handleEnterCrit() {
    if (!stage_.hud) return;
    Node& layer = stage_.hud->getSelfGunEffectLayer();
    showLoop(critGlow_, BattleAnime::CRIT, layer);
    critGlow_->setName("critGlow");
    critGlow_->setPosition(layer.size().width / 2, CRIT_GLOW_Y);
}

void Scenery::handleCancelCrit() {
    hideLoop(critGlow_);
}

}  // namespace reef
