/*
 * Registers the gallery pictures of the battle's HUD: seats, pop-ups, chat, awards, the boss's
 * coming, arena banners and guide steps. Each one goes through `enterWith`, which sets up the role
 * and the room on the server and then enters the battle. After that a picture taps the HUD, feeds
 * the client's models directly or pushes a server message, so those steps have to follow the
 * entry.
 */
#include "app/controllers/arena_ctrl.h"
#include "app/controllers/chat_ctrl.h"
#include "app/views/catch_fish/catch_fish_ui.h"
#include "app/views/view_manager.h"
#include "gallery/gallery.h"
#include "server/role_service.h"
#include "support/battle.h"

namespace reef::test {
namespace {

constexpr int FREEZE_GUN = 9, CRIT_GUN = 11, SLICE_GUN = 15;
constexpr double ARROW_GONE = 5;
constexpr double PAST_BOSS_HOUR = 2 * 3600;

// Looks the HUD up anew at each call, so it can be used only after the battle has been entered.
CatchFishUI& hud() {
    return Player::find<CatchFishUI>(CATCH_FISH_UI.name);
}

/// A rich player with the gold gun's energy, two others, and an empty seat.
Battle enterWith(Game& game, int gun, int seat = 3) {
    // Everything from here to `enter` is set beforehand, so that the room opens with it. The clock
    // moves 7,200 seconds ahead, and only the boss picture turns it back.
    game.skipTime(PAST_BOSS_HOUR);
    Battle battle(game);
    battle.rules() = {.seat = seat, .robots = 2};
    server::Role& role = game.role();
    // Holds every gun that the callers pass as `gun`: 1, 9, 11 and 15.
    role.guns = {1, 7, FREEZE_GUN, CRIT_GUN, SLICE_GUN};
    role.gun = gun;
    role.gunLevel = 1000;
    role.gold = 1284500900;
    role.treasure = 136;
    server::Profile& profile = game.server.feature<server::RoleService>().profileOf(role.id);
    profile.frozenCharge = profile.sliceCharge = 1300;
    profile.critCharge = server::RoleService::SKILL_CHARGE;
    profile.energy = 3000;
    profile.energyCards = 12;
    battle.enter();
    return battle;
}

void showPopups(Game& game) {
    enterWith(game, CRIT_GUN, 4);
    game.player.wait(ARROW_GONE).tap(hud().getSelfPlayer().gun());
    // The player sits at 4, so these are the others' seats. A role id of 0 marks an empty one.
    // With two robots on three seats, at most one is skipped before a gun is tapped.
    for (int seat = 1; seat <= 3; ++seat) {
        if (hud().getPlayer(seat).roleId() == 0) continue;
        game.player.tap(hud().getPlayer(seat).gun());
        break;
    }
}

void showChat(Game& game) {
    enterWith(game, SLICE_GUN);
    game.player.wait(ARROW_GONE);
    // One message for each player in the room, the player and two robots. With more robots this
    // list has to grow too, as `next` moves on once per player.
    const int said[] = {21, 3, 24};
    const int* next = said;
    for (const auto& [roleId, player] : Battle::model().getPlayers())
        modelOf<ChatCtrl>().onSpeakToWorld({.msgId = *next++, .sender = roleId});
}

void showAwards(Game& game) {
    Battle battle = enterWith(game, 1);
    game.player.wait(ARROW_GONE);
    // Seat 1 is awarded 40,000 and seat 3, the player's own by default, 120,000.
    for (const int seat : {1, 3}) Battle::model().dispatchEvent(CatchFishModel::EVENT_PLAY_AWARD, {seat, 40000 * seat});
    game.player.wait(0.5);
    battle.push(M_CatchFish.handleJieNeng);
    battle.push(M_CatchFish.handleFishStrikes);
}

void showArenaBanner(Game& game, std::size_t players) {
    enterWith(game, 1);
    // The room's details go in before the player joins it, under the same id, 5. Only the number
    // of seats taken differs between the pictures: 2 while waiting, SEAT_COUNT when ready.
    modelOf<ArenaCtrl>().updateArenaInfo({.roomId = 5,
                                          .type = ArenaModel::TYPE_TREASURE,
                                          .level = 2,
                                          .players = std::vector<msg::catch_fish::VipSeat>(players)});
    modelOf<ArenaCtrl>().joinSuc(5);
}

const GalleryEntry seats{CATCH_FISH_UI, [](Game& game) { enterWith(game, FREEZE_GUN); }, {.settleTime = 2.5}};
const GalleryEntry popups{CATCH_FISH_UI, "popups", showPopups};
const GalleryEntry chat{CATCH_FISH_UI, "chat", showChat};
// Drawn after 0.2 seconds instead of the usual 1, while the awards are still playing.
const GalleryEntry awards{CATCH_FISH_UI, "awards", showAwards, {.settleTime = 0.2}};
const GalleryEntry boss{CATCH_FISH_UI, "boss", [](Game& game) {
                            enterWith(game, 1);
                            // Undoes the skip made in `enterWith`, so the clock is back at the
                            // hour where it started.
                            game.skipTime(-PAST_BOSS_HOUR);
                            game.player.wait(2);
                            hud().createBossComing();
                        }};
const GalleryEntry waiting{CATCH_FISH_UI, "arena_waiting", [](Game& game) { showArenaBanner(game, 2); }};
const GalleryEntry ready{CATCH_FISH_UI, "arena_ready", [](Game& game) { showArenaBanner(game, SEAT_COUNT); }};
const GalleryEntry running{
    CATCH_FISH_UI, "arena_running", [](Game& game) {
        enterWith(game, 1);
        modelOf<ArenaCtrl>().setDoingArena({.roomId = 5, .type = ArenaModel::TYPE_TREASURE, .level = 1});
    }};
// The step guide's speech, with the character on the left (the treasure card) and on the right (the menu).
GalleryEntry::Show showGuideStep(int id) {
    return [id](Game& game) {
        enterWith(game, 1);
        viewManager->showGuide({.guideId = id});
    };
}
const GalleryEntry cardGuide{CATCH_FISH_UI, "guide_card", showGuideStep(1), GUIDE_IN_FRONT};
const GalleryEntry menuGuide{CATCH_FISH_UI, "guide_menu", showGuideStep(1001), GUIDE_IN_FRONT};
const GalleryEntry review{CATCH_FISH_UI, "review", [](Game& game) {
                              // Has to be set before `enterWith`, which starts the client.
                              game.options.switches.IS_SUBMIT = true;
                              enterWith(game, 1);
                              game.player.wait(ARROW_GONE).tap(hud().getSelfPlayer().gun());
                          }};

}  // namespace
}  // namespace reef::test
