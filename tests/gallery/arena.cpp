/*
 * Defines the gallery's pictures of the arena: its room list and the pop-ups opened from it, a
 * match under way and its result. openRoomList fills the server's lobby before the player enters a
 * battle and opens the arena view, and openFromList adds a tap on one of that view's buttons.
 * Replies are replaced before the tap that leads to their request. The scores pushed by playMatch
 * reappear as fixed numbers in the results entry.
 */
#include "app/controllers/arena_ctrl.h"
#include "app/protocol/rank.h"
#include "app/views/arena/arena_params.h"
#include "gallery/gallery.h"
#include "server/arena_service.h"
#include "support/arena_match.h"

namespace reef::test {
namespace {

/// Rooms of every level, one of them the player's, a locked one and one whose match has begun.
void openRoomList(Game& game, bool joins = true) {
    // Rooms are numbered in the order they are opened, and callers rely on it: the third is the
    // one joined below, and the second, with the password, is the one the locked entry picks from
    // the list.
    auto& arena = game.server.feature<server::ArenaService>();
    arena.openLobby(2, 1, "", 2);
    arena.openLobby(2, 3, "pearl", 1);
    arena.openLobby(2, 2, "", 3);
    arena.openLobby(2, 4, "", 4).isBegan = true;
    arena.openLobby(2, 1, "", 1);
    // Set before the player enters, so the client starts out with this balance and account.
    game.role().treasure = 480;
    game.role().account = "guest";
    Battle battle(game);
    battle.enter();
    viewManager->showView(ARENA_VIEW);
    game.player.wait(0.3);
    if (joins) {
        // The id, type and level must describe the same room: the third one opened above has type
        // 2 and level 2. The list is given 0.3 seconds to load before the player joins.
        controller<ArenaCtrl>()->joinArena({.roomId = 3, .type = 2, .level = 2});
        game.player.wait(0.3);
    }
}

const GalleryEntry rooms{ARENA_VIEW, [](Game& game) { openRoomList(game); }};
// No lobby is opened on the server here, which leaves the list without rooms.
const GalleryEntry empty{ARENA_VIEW, "empty", [](Game& game) {
                             Battle(game).enter();
                             viewManager->showView(ARENA_VIEW);
                         }};
const GalleryEntry creating{ARENA_CREATE_VIEW, [](Game& game) {
                                // The player stays out of the rooms, since this picture is about
                                // making a new one.
                                openRoomList(game, false);
                                game.player.tap("btnCreate").tap("btnLevel3");
                            }};
const GalleryEntry locked{ARENA_PWD_VIEW, [](Game& game) {
                              openRoomList(game, false);
                              // Index 1 is the second room in the list, the one opened with a
                              // password.
                              viewManager->showView(ARENA_PWD_VIEW,
                                                    ArenaPwdParams{modelOf<ArenaCtrl>().getArenaList().at(1)});
                          }};

/// A match under way: the robots' catches have given every seat a score.
void playMatch(Game& game) {
    Battle battle(game);
    // With no robots of its own, the room adds none of their catches to the scores pushed below,
    // which keeps the numbers the same from run to run.
    battle.rules().robots = 0;
    enterArenaMatch(game, battle);
    // Each seat gets two thirds of the score before it, rounded down: 12400, 8266, 5510, 3673. The
    // remaining gold follows from the score, so the first seat shows 50000 - 12400 / 4 = 46900 and
    // the second 50000 - 8266 / 4 = 47934.
    std::int64_t score = 12400;
    for (const auto& [roleId, player] : Battle::model().getPlayers()) {
        battle.push(M_CatchFish.handleDrop, {.roleId = roleId, .drops = {{.fishId = 0, .gold = score}}});
        battle.push(M_CatchFish.handleArenaGoldUpdate, {.roleId = roleId, .gold = 50000 - score / 4});
        score = score * 2 / 3;
    }
    battle.push(M_CatchFish.handlePlayerStateUpdate,
                {.roleId = Battle::model().getPlayers().begin()->first, .state = 2});
}

const GalleryEntry match{ARENA_FISH_UI, playMatch, {.settleTime = 1.5}};
const GalleryEntry results{ARENA_RESULT_VIEW, [](Game& game) {
                               playMatch(game);
                               // The scores repeat those playMatch has given the four seats. A
                               // change to its starting score or to the two thirds has to be made
                               // here too, or the result will contradict the match.
                               Battle(game).push(M_CatchFish.handleArenaOver,
                                                 {{{1, 12400, "海底捞月的小王子", 19, 19, 2},
                                                   {2, 8266, "Captain Kelp", 0, 0, 2},
                                                   {3, 5510, "Finn", 0, 0, 2},
                                                   {4, 3673, "珍珠", 0, 0, 2}}});
                           }};

// Opens the list with no room joined, then taps the button whose pop-up is wanted.
void openFromList(Game& game, const char* button) {
    openRoomList(game, false);
    game.player.tap(button);
}

const GalleryEntry ranking{ARENA_RANK_VIEW, [](Game& game) {
                               game.role().nickname = "Finn";
                               openFromList(game, "btnRank");
                           }};
const GalleryEntry ranked{
    ARENA_RANK_VIEW, "ranked", [](Game& game) {
        // The nickname matches the last row of the reply, whose place 13 is also given as lastPos,
        // so the player appears in the ranking as well as in the player's own place. The jump from
        // 4 to 13 shows a place far below the leaders.
        game.role().nickname = "Finn";
        game.server.game().replaceReply(
            M_Rank.getArenaDayInfo,
            {.list = {{1, "海底捞月的小王子", 98400, game.server.text("ARENA_RANK_CONFIG_JINGDONG_1000")},
                      {2, "Barracuda", 87150, game.server.text("ARENA_RANK_CONFIG_JINGDONG_500")},
                      {3, "CoralQueen", 76300, game.server.text("ARENA_RANK_CONFIG_JINGDONG_300")},
                      {4, "潜水员老李", 65020, game.server.text("ARENA_RANK_CONFIG_JINGDONG_100")},
                      {13, "Finn", 1540, game.server.text("ARENA_RANK_CONFIG_JINGDONG_50")}},
             .lastPos = 13});
        openFromList(game, "btnRank");
    }};
const GalleryEntry prizes{ARENA_RANK_AWARD, [](Game& game) {
                              // The prizes are reached in two steps: the ranking opens from the
                              // list, and its own button opens the awards. The reply is in place
                              // before either tap.
                              game.server.game().replaceReply(
                                  M_Rank.getAwardInfo,
                                  {{{"2026-10-07", 1, 1, game.server.text("ARENA_RANK_CONFIG_JINGDONG_1000"), 2},
                                    {"2026-10-05", 2, 4, game.server.text("ARENA_RANK_CONFIG_JINGDONG_500"), 1},
                                    {"2026-09-28", 1, 12, game.server.text("ARENA_RANK_CONFIG_JINGDONG_50"), 2}}});
                              openFromList(game, "btnRank");
                              game.player.tap("btnAward");
                          }};
const GalleryEntry records{ARENA_RECORD_VIEW, [](Game& game) {
                               // Three matches from an hour, a day and three days before the
                               // start, newest first.
                               game.server.game().replaceReply(M_CatchFish.getArenaResults,
                                                               {{{2, 3, 1, Game::START_TIME - 3600, 190, 2},
                                                                 {2, 1, 3, Game::START_TIME - 86400, 0, 2},
                                                                 {2, 4, 2, Game::START_TIME - 3 * 86400, 0, 2}}});
                               openFromList(game, "btnRecord");
                           }};
const GalleryEntry rules{ARENA_RULE_VIEW, [](Game& game) { openFromList(game, "btnRule"); }};

}  // namespace
}  // namespace reef::test
