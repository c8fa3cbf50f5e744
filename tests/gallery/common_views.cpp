/*
 * Defines the gallery's pictures of the views shared by the whole game: rewards, rules and alerts.
 * Most of them start an empty game and open the view directly, with no server data; the lost
 * connection is the exception, as it needs a player who is logged in.
 */
#include "app/utils/table.h"
#include "app/views/common_view/rule_params.h"
#include "gallery/gallery.h"

namespace reef::test {
namespace {

GalleryEntry::Show rewarding(AwardParams params) {
    // The params are moved into the closure because it runs after rewarding has returned. They are
    // passed on without being moved again, so the function can run more than once.
    return [params = std::move(params)](Game& game) {
        game.startEmpty();
        viewManager->showAwards(params);
    };
}

void showRules(Game& game) {
    game.startEmpty();
    const RuleRow& rules = _CONFIG<RuleRow>().at("arena_1");
    viewManager->showView(RULE_VIEW, RuleParams{rules.name, rules.content});
}

void showAlert(Game& game) {
    game.startEmpty();
    // The name is the one the alert entry is listed under, so the two must stay the same.
    viewManager->alert(
        {.name = "ALERT", .type = AlertViewType::CONFIRM, .title = _LANG("EXIT"), .content = _LANG("GAME_EXIT_MSG")});
    viewManager->showTip(_LANG("REQUEST_SERVER_DATA_FAILURE"), {SCREEN_CENTER.x, 420});
}

const GalleryEntry oneReward{AWARD_VIEW, rewarding({.awards = {{.goodsId = 1, .amount = 1280000}}})};
const GalleryEntry gun{AWARD_GUN_VIEW, rewarding({.gunId = 9})};
const GalleryEntry sixRewards{AWARDS_VIEW, rewarding({.awards = {{.goodsId = 1, .amount = 1280000},
                                                                 {.goodsId = 2, .amount = 25},
                                                                 {.goodsId = 3, .amount = 2},
                                                                 {.gunId = 11},
                                                                 {.currencyId = 100},
                                                                 {.currencyId = 101}}})};
const GalleryEntry rules{RULE_VIEW, showRules};
const GalleryEntry alert{"ALERT", showAlert, {.settleTime = 0.6}};
const GalleryEntry disconnected{"ALERT",
                                "disconnected",
                                [](Game& game) {
                                    game.logInToLobby();
                                    // The alert is not opened by hand: the client raises it when
                                    // it notices the loss, so the picture waits for its text.
                                    game.server.game().dropConnections();
                                    game.player.waitForText(_LANG("DISCONNECTED"));
                                },
                                {.subject = "disconnected", .settleTime = 0.6}};

}  // namespace
}  // namespace reef::test
