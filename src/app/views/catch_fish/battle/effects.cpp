/*
 * Plays the battle's short animations and sounds, and chooses the drawing programs that suit the
 * device's textures. Effects takes its views from a pool, sets them up anew in play and lets them
 * remove themselves at their end; the lightning is such a view, turned and stretched between two
 * points.
 */
#include "app/views/catch_fish/battle/effects.h"

#include <utility>

#include "app/utils/res_path.h"
#include "engine/audio/audio.h"
#include "engine/render/program_cache.h"
#include "engine/system/device.h"
#include "utils/filter/filters.h"

namespace reef {
namespace {

bool usesEtc() {
    return device().textureCompression() == "ETC";
}

}  // namespace

void startAnime(AnimationView& view, int animeId) {
    view.stopAnime();
    view.playAnime(animeId);
    view.setSpriteFrameIndex(1);
}

void useSheetProgram(Node& picture) {
    // With other texture formats the picture keeps the program it has.
    if (usesEtc()) picture.setProgramState(programs().sharedState(ProgramCache::ETC_SPRITE));
}

ProgramStatePtr makeShadowProgram() {
    if (usesEtc()) return programs().sharedState(ProgramCache::ETC_SHADOW);
    const auto filter = newFilter("DROP_SHADOW");
    // Null when the filter can't be made.
    return filter ? filter->getShader() : nullptr;
}

void playSound(std::string_view name) {
    audio().playEffect(ResPath::getSound(name));
}

AnimationView& Effects::play(int animeId, Node& layer, Vec2 position, int z) {
    const Ref<AnimationView> effect = pool_.take();
    effect->initData({.isRemove = true});
    startAnime(*effect, animeId);
    useSheetProgram(*effect);
    // A pooled view may last have been a lightning, which leaves it with a left anchor and a
    // rotation.
    effect->setAnchor(anchor::CENTER);
    effect->setRotation(0);
    effect->setPosition(position);
    return layer.addChild(effect, z);
}

void Effects::prepare() {
    // A lightning and a death for each fish that a bomb takes.
    constexpr std::size_t EFFECTS_AHEAD = 160;
    constexpr std::size_t MADE_PER_FRAME = 8;
    pool_.prepare(EFFECTS_AHEAD, MADE_PER_FRAME);
    // The exchange makes the frame lookup happen on the first call only, while the pool is topped
    // up on each.
    if (!std::exchange(chainPrepared_, true)) AnimationView::prepareRow(BattleAnime::CHAIN);
}

void Effects::playConnectEffect(Node& layer, Vec2 from, Vec2 to) {
    AnimationView& chain = play(BattleAnime::CHAIN, layer, from);
    const Vec2 way = to - from;
    // Anchored at its left end, the picture turns about the starting point and stretches away from
    // it.
    chain.setAnchor(anchor::LEFT);
    // Rotation counts clockwise while y points up, hence the minus: a way straight up gives -90
    // degrees.
    chain.setRotation(toDegrees(std::atan2(-way.y, way.x)));
    // A way of 300 with a picture 150 wide is stretched twofold; the thickness keeps the
    // configured scale.
    chain.setScale({way.length() / chain.size().width, chain.getConfigScale()});
}

}  // namespace reef
