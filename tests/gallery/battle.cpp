#include "support/battle.h"

#include "app/controllers/game_ctrl.h"
#include "gallery/gallery.h"

namespace reef::test {
namespace {

constexpr std::string_view BATTLE = "BATTLE";
/// How long the arrow that jumps over the own seat on arrival stays.
constexpr double ARRIVAL_ARROW_SECONDS = 4.5;

GalleryOptions after(double seconds) {
    return {.subject = std::string(GameCtrl::CLASSIC_BATTLE), .settleTime = seconds};
}

/// A room as the server runs it, with the player's gun on automatic.
Battle enterBusyRoom(Game& game, int seat) {
    Battle battle(game);
    battle.rules() = {.seat = seat, .robots = 3};
    battle.enter();
    Battle::model().setAutoFire(true);
    game.player.wait(3);
    return battle;
}

void showLockFromTopSeat(Game& game) {
    Battle battle = enterBusyRoom(game, 1);
    battle.rules().catchChance = 0;
    const int shark = battle.place(17, {520, 330});
    Battle::model().setToAim(true);
    game.player.tapAt(Battle::onScreen(Battle::fish(shark)->getPoint()));
}

void showSpecialFish(Game& game) {
    Battle battle(game);
    battle.enter();
    BornFish grown = battle.bornAt(FishType::VARI_FISH, {790, 420});
    grown.goldDrop = 640;
    battle.bear({battle.bornAt(FishType::SAME_FISH, {270, 200}, {5}),
                 battle.bornAt(FishType::THREE_FISH, {260, 390}, {7, 9, 10}),
                 battle.bornAt(FishType::FOUR_FISH, {450, 290}, {3, 8, 12, 13}),
                 battle.bornAt(FishType::COMPOSE_FISH, {660, 180}, {2, 5, 7, 14}),
                 battle.bornAt(FishType::LOCAL_BOMB, {560, 400}), battle.bornAt(FishType::GLOBAL_BOMB, {580, 490}),
                 battle.bornAt(FishType::PRIZE_FISH, {900, 240}, {1}), grown});
}

void showBomb(Game& game) {
    Battle battle = enterBusyRoom(game, 3);
    battle.capture(battle.place(FishType::GLOBAL_BOMB, {420, 260}));
}

/// A new player's first room: the guide points at the cards while a rich catch comes in after the arrival arrow, its
/// crit standing clear of the guide's captain.
void showRichCatch(Game& game) {
    Battle battle(game);
    battle.enter();
    game.player.wait(ARRIVAL_ARROW_SECONDS);
    const int fishId = battle.place(24, {290, 265});
    // The cards' fish swims clear of the seat's award banner, which the cards would hide for their second.
    const int other = battle.place(17, {520, 215});
    game.player.wait(1);
    battle.push(M_CatchFish.handleDrop, {game.role().id, {{fishId, 600000, 2}}});
    battle.push(M_CatchFish.handleDropThreasure, {game.role().id, other, 3});
}

void showSlicingInIce(Game& game) {
    Battle battle = enterBusyRoom(game, 4);
    Battle::model().setAutoFire(false);
    battle.place(23, {500, 280});
    game.player.wait(1);
    battle.room().freeze();
    Battle::model().handleSliceEvent(true);
    game.player.press({250, 200});
    for (float x = 280; x < 640; x += 30) game.player.moveTo({x, 300 - (x - 520) * (x - 520) / 700}).waitFrames();
}

const GalleryEntry busy{BATTLE, [](Game& game) { enterBusyRoom(game, 3); }, after(1)};
const GalleryEntry locked{BATTLE, "locked", showLockFromTopSeat, after(1.2)};
const GalleryEntry special{BATTLE, "special_fish", showSpecialFish, after(1)};
const GalleryEntry bomb{BATTLE, "bomb", showBomb, after(0.25)};
const GalleryEntry rich{BATTLE, "rich_catch", showRichCatch, after(0.75)};
const GalleryEntry sliced{BATTLE, "ice_and_slice", showSlicingInIce, after(0.02)};
const GalleryEntry tide{BATTLE, "tide", [](Game& game) { enterBusyRoom(game, 3).room().tide(); }, after(1.5)};

}  // namespace
}  // namespace reef::test
