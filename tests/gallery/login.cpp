/*
 * Describes how to reach the login screens, from the splash through server choice and account
 * windows to the alerts of a failed start. The order of steps carries the meaning: what the game
 * must find at launch goes into options.beforeStart or the server's features before the start, and
 * taps come after it. Windows that only need the login view behind them are built by over. Entries
 * that stop before that view use launch and wait for the screen they expect.
 */
#include "app/models/login/stored_accounts.h"
#include "app/views/login/login_params.h"
#include "engine/system/virtual_device.h"
#include "gallery/gallery.h"
#include "server/account_service.h"
#include "server/operator_service.h"

namespace reef::test {
namespace {

/// Opens a window over the login view.
GalleryEntry::Show over(const ViewKey& key, std::any params = {}) {
    // The key is held by reference and must outlast the entry, while the parameters are copied
    // into the function. Without parameters an empty std::any is passed on.
    return [&key, params](Game& game) {
        game.startAtLoginView();
        viewManager->showView(key, params);
    };
}

void showSeveralServers(Game& game) {
    // Replaced before the start so that the login view gets this list. Only the first server
    // carries a third value, a time 9000 after Game::START_TIME; the names differ in length to try
    // the rows.
    game.server.feature<server::AccountService>().servers = {
        {1, game.say({"珊瑚湾", "Coral Bay"}), Game::START_TIME + 9000},
        {2, game.say({"沉船海峡", "Shipwreck Strait"})},
        {3, game.say({"深渊龙宫", "The Dragon's Deep Palace"})},
        {4, game.say({"珍珠岛", "Pearl Isle"})}};
    game.startAtLoginView();
    game.player.tap("btnStart").waitFor(SERVER_LIST_VIEW);
}

void showNoNetwork(Game& game) {
    // Set before launch, since the network must already be gone when the game first looks for it.
    // The login view is not waited for, because this run ends at NOT_NET_VIEW.
    game.options.beforeStart = [] { Game::virtualDevice().setReachability(Reachability::None); };
    game.launch();
    game.player.waitFor(NOT_NET_VIEW);
}

// Nothing is waited for after launch and the settle time is short, as the splash is on screen only
// at the beginning.
const GalleryEntry splash{"anti_addiction_view", [](Game& game) { game.launch(); }, {.settleTime = 0.5}};
const GalleryEntry scene{LOGIN_SCENE, [](Game& game) {
                             // With this reply held back the game cannot move past the login
                             // scene, which keeps it in place for the picture. It has to be
                             // arranged before launch, or the reply could already be out.
                             game.server.web().replyTo("getCdnStatus").withhold();
                             game.launch();
                             game.player.waitFor(LOGIN_SCENE);
                         }};
const GalleryEntry unreadableKeys{LOGIN_SCENE,
                                  "unreadable_keys",
                                  [](Game& game) {
                                      // Announced before launch, because the warning comes up
                                      // while the game starts.
                                      game.expectWarning("keys.json cannot be read");
                                      // A lone opening brace is not complete JSON, so parsing
                                      // fails. The file is put in place by beforeStart, ahead of
                                      // the first read.
                                      game.options.beforeStart = [&game] { game.installFile("keys.json", "{"); };
                                      game.launch();
                                      game.player.waitForText(_LANG("LOGIN_KEYS_UNREADABLE_TITLE"));
                                  },
                                  {.front = "alertLayer"}};
const GalleryEntry unreadableData{LOGIN_VIEW,
                                  "unreadable_data",
                                  [](Game& game) {
                                      game.startAtLoginView();
                                      // Swapped only after the login view is up: the start itself
                                      // must succeed, and the alert is to come from the tap on
                                      // btnStart.
                                      game.installFile("pb/mail.pb", "not a descriptor set");
                                      game.player.tap("btnStart").waitForText(_LANG("LOGIN_DATA_UNREADABLE_TITLE"));
                                  },
                                  {.front = "alertLayer"}};
const GalleryEntry unknownAccount{LOGIN_VIEW,
                                  "unknown_account",
                                  [](Game& game) {
                                      game.options.beforeStart = [] {
                                          // Made the current account before the start, so the
                                          // login view opens with it. The server has not been told
                                          // of it, and the tap on btnStart leads to the new guest
                                          // question.
                                          storedAccounts::setCurrent({"guest0417", "5f0c3a9e21b7d4e86a10"});
                                      };
                                      game.startAtLoginView();
                                      game.player.tap("btnStart").waitForText(_LANG("LOGIN_NEW_GUEST"));
                                  },
                                  {.front = "alertLayer"}};
const GalleryEntry noNetwork{NOT_NET_VIEW, showNoNetwork};
const GalleryEntry login{LOGIN_VIEW, [](Game& game) { game.startAtLoginView(); }};
const GalleryEntry notices{ANNOUNCEMENT_VIEW, over(ANNOUNCEMENT_VIEW)};
const GalleryEntry noNotices{ANNOUNCEMENT_VIEW, "empty", [](Game& game) {
                                 // Must precede the call below, which starts the game and opens
                                 // the window in one go.
                                 game.server.feature<server::OperatorService>().notices = {};
                                 over(ANNOUNCEMENT_VIEW)(game);
                             }};
const GalleryEntry agreement{DISCLAIMER_VIEW, over(DISCLAIMER_VIEW)};
const GalleryEntry servers{SERVER_LIST_VIEW, showSeveralServers};
const GalleryEntry maintenance{SERVER_LIST_VIEW,
                               "closed",
                               [](Game& game) {
                                   // Goes on from the same server list, so both pictures share one
                                   // set of servers; entering then raises the alert.
                                   showSeveralServers(game);
                                   game.player.tap("btnEnterServer");
                               },
                               {.front = "alertLayer"}};
const GalleryEntry newRole{CREATE_ROLE_VIEW, over(CREATE_ROLE_VIEW)};
const GalleryEntry switchTab{CHANGE_COUNT_VIEW, over(CHANGE_COUNT_VIEW)};
const GalleryEntry rememberedAccount{CHANGE_COUNT_VIEW, "remembered", [](Game& game) {
                                         // The account is remembered before the start, and the
                                         // same name is then typed, so that the window meets a
                                         // name it already knows.
                                         game.options.beforeStart = [] {
                                             storedAccounts::remember({"guest2719", "5f0c3a9e21b7d4e86a10"});
                                         };
                                         over(CHANGE_COUNT_VIEW)(game);
                                         game.player.type("account_bg/box", "guest2719");
                                     }};
const GalleryEntry accountList{CHANGE_COUNT_VIEW,
                               "accounts",
                               [](Game& game) {
                                   // Two accounts, so the opened list has more than one row.
                                   game.options.beforeStart = [] {
                                       storedAccounts::remember({"guest2719", "5f0c3a9e21b7d4e86a10"});
                                       storedAccounts::remember({"marina2025", "Coral-reef-7"});
                                   };
                                   over(CHANGE_COUNT_VIEW)(game);
                                   game.player.tap("btnShow");
                               },
                               {.front = "pnlMoreAccount"}};
const GalleryEntry registerTab{CHANGE_COUNT_VIEW, "register", [](Game& game) {
                                   over(CHANGE_COUNT_VIEW)(game);
                                   // The register tab has input boxes of its own, whose parents
                                   // end in _rg; the paths without it belong to the other tab.
                                   game.player.tap("register_btn").type("account_bg_rg/box", "marina2025");
                                   game.player.type("pwd_bg_rg/box", "Coral-reef-7");
                               }};
const GalleryEntry confirmSwitch{LOGIN_INFO_SUC_TIP_VIEW, over(LOGIN_INFO_SUC_TIP_VIEW)};
const GalleryEntry wrongPassword{LOGIN_INFO_FAIL_VIEW, over(LOGIN_INFO_FAIL_VIEW)};
const GalleryEntry reset{GET_LOGIN_INFO_VIEW, over(GET_LOGIN_INFO_VIEW)};
const GalleryEntry resetDone{GET_LOGIN_INFO_SUC_VIEW, over(GET_LOGIN_INFO_SUC_VIEW)};
// The parameters travel in a std::any, so the view must read them back as exactly
// GetLoginInfoFailParams. A bare string here would not match.
const GalleryEntry notBound{GET_LOGIN_INFO_FAIL_VIEW,
                            over(GET_LOGIN_INFO_FAIL_VIEW, GetLoginInfoFailParams{"800123456"})};

}  // namespace
}  // namespace reef::test
