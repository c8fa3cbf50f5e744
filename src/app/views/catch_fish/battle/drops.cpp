/*
 * Turns the server's news of catches into deaths, payments, cards and pop-ups. Gold is paid in a
 * first pass over the drops and the fish are killed in a second, as a payment needs the fish's
 * place and multiplier. All deaths go through kill, which takes the fish from the table before its
 * death plays.
 */
#include "app/views/catch_fish/battle/drops.h"

#include <fmt/core.h>

#include "app/controllers/boss_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/models/login/player_status.h"
#include "app/my_app.h"
#include "app/utils/res_path.h"
#include "app/views/catch_fish/award_fish_object.h"
#include "app/views/catch_fish/catch_award_drop.h"
#include "app/views/view_manager.h"
#include "engine/audio/audio.h"
#include "engine/base/numbers.h"
#include "engine/time/random.h"

namespace reef {
namespace {

/// From this sum of multipliers on, a catch gets a banner.
constexpr std::int64_t AWARD_MULTIPLIER = 30;
constexpr int CRY_COUNT = 17;
constexpr std::string_view GREAT_CATCH_SOUND = "bingo";
/// On the HUD's drop layer, where the coins lie at 0.
constexpr int ABOVE_COINS_Z = 1;

/// A fish that is not to be seen pays from the middle of the room.
Vec2 dropPoint(const FishObject* fish) {
    return fish != nullptr && fish->isAlive() ? fish->getPoint() : SCREEN_CENTER;
}

}  // namespace

Drops::Drops(Stage& stage, std::function<void(const GoldDrop&)> addDrop) : stage_(stage), addDrop_(std::move(addDrop)) {
    stage.addModelEvent(CatchFishModel::EVENT_DROP, this, &Drops::handleDrop);
    if (app->cdnStatus) stage.addModelEvent(CatchFishModel::EVENT_DROP_TREASURE, this, &Drops::handleDropTreasure);
    stage.view.listen(modelOf<BossCtrl>(), BossModel::EVENT_KILL_BOSS,
                      [this](const msg::boss::BossKill& killed) { handleBossFishDrop(killed); });
}

void Drops::handleDrop(const msg::catch_fish::DropInfo& info) {
    const RoomPlayer* catcher = stage_.model.getPlayerInfo(info.roleId);
    if (catcher == nullptr) return;
    std::int64_t gold = 0;
    std::int64_t multiplier = 0;
    for (const auto& drop : info.drops) {
        const FishObject* fish = stage_.fishes.find(drop.fishId);
        // The catch has overtaken the fish's born data. The mark makes FishTable::add refuse the
        // fish when that data arrives.
        if (fish == nullptr) stage_.fishes.markCaught(drop.fishId);
        // An unknown fish still pays its gold, from the middle of the room, but adds nothing to
        // the multiplier.
        const int goldDrop = fish != nullptr ? fish->getDropGold() : 0;
        addDrop_({info.roleId, dropPoint(fish), drop.gold, goldDrop, drop.crit});
        // The sum stops at the limit of its type instead of overflowing.
        gold = saturatingAdd(gold, drop.gold);
        multiplier += goldDrop;
    }
    if (gold < 0) return;

    // One after the other: a bomb's lightning reaches the fish that are named after it.
    for (const auto& drop : info.drops) {
        FishObject* fish = stage_.fishes.find(drop.fishId);
        // Such a drop was paid and marked above, and there is nothing to kill.
        if (fish == nullptr) continue;
        playSound(fmt::format("fish_{:02}", rng().between(1, CRY_COUNT)));
        kill(*fish);
    }
    // The multipliers of the whole message count together: two fish of 20 and 15 make 35 and get
    // the banner, a single one of 29 does not.
    if (multiplier < AWARD_MULTIPLIER || gold == 0) return;
    stage_.model.dispatchEvent(CatchFishModel::EVENT_PLAY_AWARD, {stage_.model.getViewPosOfPlayer(catcher->pos), gold});
    playSound(GREAT_CATCH_SOUND);
}

void Drops::prepare() {
    // Counts 60 calls down to 0 and loads on the last of them. At 0 the first test fails, so it
    // happens once.
    if (framesToPreload_ > 0 && --framesToPreload_ == 0) audio().preloadEffect(ResPath::getSound(GREAT_CATCH_SOUND));
}

void Drops::handleDropTreasure(const msg::catch_fish::TreasureDrop& drop) {
    const RoomPlayer* winner = stage_.model.getPlayerInfo(drop.roleId);
    // While the exchange switch is on, the card is neither shown nor added to the own treasure.
    if (winner == nullptr || playerStatus().isOn(Switch::exchange)) return;
    if (stage_.model.isMe(drop.roleId)) modelOf<RoleCtrl>().addTreasure(drop.treasure);
    CatchAwardDrop::Params params{.isRotate = stage_.model.isRotate(),
                                  .point = dropPoint(stage_.fishes.find(drop.fishId)),
                                  .pos = winner->pos,
                                  .icon = "card_big",
                                  .amount = drop.treasure};
    // Without a HUD the card flies in the room itself, so point, seat and turn stay as the room
    // has them.
    if (!stage_.hud) {
        stage_.dropLayer.add<CatchAwardDrop>(std::move(params));
        return;
    }
    // Above the coins of the same catch, which fly on the HUD: there the room is seen as the player sees it.
    Node& layer = stage_.hud->getDropLayer();
    // The point is flipped into the layers' upward y, carried from the fish layer through world
    // space to the HUD's layer, and flipped back, because the parameters hold room points.
    params.point = flipY(layer.toLocal(stage_.fishLayer.toWorld(flipY(params.point))));
    params.pos = stage_.model.getViewPosOfPlayer(params.pos);
    // Point and seat now are as the player sees them, so no turn is left to apply.
    params.isRotate = false;
    layer.addChild(create<CatchAwardDrop>(std::move(params)), ABOVE_COINS_Z);
}

void Drops::handleBossFishDrop(const msg::boss::BossKill& killed) {
    FishObject* fish = stage_.fishes.find(killed.bossId);
    if (fish == nullptr) return;
    kill(*fish);
    // The fish has left the table, but its layer still holds it, so its type and icon can be read.
    // Only the player who killed it sees the pop-up.
    const auto* prize = dynamic_cast<const AwardFishObject*>(fish);
    if (prize != nullptr && stage_.model.isMe(killed.roleId))
        viewManager->showAwards({.awards = {{.icon = prize->getDropIcon()}}});
}

void Drops::kill(FishObject& fish) {
    // Out of the table, a dying fish can't be found, aimed at or struck again.
    stage_.fishes._removeFish(fish);
    fish.playDie();
}

}  // namespace reef
