/*
 * Puts the login, registration, password and account windows into the gallery, along with two
 * alerts raised by the sdk. Most entries go through one helper, which starts at the login view,
 * stores some accounts and opens the window over it. Entries that need a further state then tap or
 * type in the open window. Where something else ends up on top, the entry names that node as its
 * front, and the sweep judges the layout with it.
 */
#include "app/controllers/sdk_facade.h"
#include "app/models/login/stored_accounts.h"
#include "app/utils/lang.h"
#include "app/views/login/login_params.h"
#include "app/views/login/platform_params.h"
#include "gallery/gallery.h"

namespace reef::test {
namespace {

// The accounts are stored before the window opens, so a window that reads them on opening has four
// to show. Their names run from 4 to 16 characters, which tries both short and long rows. The
// closing wait lets the window come in before a caller taps or types.
void openOverLogin(Game& game, const ViewKey& key, const std::any& params = {}) {
    game.startAtLoginView();
    for (const char* name : {"finn", "13800138000", "a_very_long_name", "marina2025"}) {
        storedAccounts::remember({name, "Coral-reef-7"});
    }
    viewManager->showView(key, params);
    game.player.wait(0.6);
}

void showNewPassword(Game& game) {
    // Replaced before the window opens, so that a request to this address sent by the steps below
    // gets the empty reply.
    game.server.web().replaceReply("/platform/api.php", {});
    openOverLogin(game, SDK_SEARCH_PWD_VIEW);
    game.player.type("pnlPhone/box", "13800138000").type("pnlCode/box", "123456").tap("btnNext").wait(0.6);
}

const GalleryEntry login{SDK_LOGIN_VIEW, [](Game& game) { openOverLogin(game, SDK_LOGIN_VIEW); }};
// A refusal's toast as it has come in at the foot of the screen, before its rise takes it over the form's lower edge.
const GalleryEntry refused{SDK_LOGIN_VIEW,
                           "toast",
                           [](Game& game) {
                               openOverLogin(game, SDK_LOGIN_VIEW);
                               // The 0.3 of settleTime counts from here, because openOverLogin has
                               // already waited its 0.6. A longer settle time would draw the toast
                               // at a later point of its rise.
                               viewManager->showTip(_LANG("REQUEST_SERVER_DATA_FAILURE"), LOGIN_TIP_POSITION);
                           },
                           {.settleTime = 0.3}};
// The sweep looks up pnlMoreAccount after this function has run, so the tap must have brought the
// panel up by then.
const GalleryEntry accounts{SDK_LOGIN_VIEW,
                            "accounts",
                            [](Game& game) {
                                openOverLogin(game, SDK_LOGIN_VIEW);
                                game.player.tap("btnShow");
                            },
                            {.front = "pnlMoreAccount"}};
const GalleryEntry byName{SDK_REG_VIEW,
                          [](Game& game) { openOverLogin(game, SDK_REG_VIEW, SdkRegParams{"diver204817"}); }};
const GalleryEntry byPhone{SDK_REG_VIEW, "phone", [](Game& game) {
                               // No parameters are given, so the view receives an empty std::any
                               // here, where the entry above hands it a name.
                               openOverLogin(game, SDK_REG_VIEW);
                               game.player.tap("pnlTabPhone");
                           }};
const GalleryEntry reset{SDK_SEARCH_PWD_VIEW, [](Game& game) { openOverLogin(game, SDK_SEARCH_PWD_VIEW); }};
const GalleryEntry newPassword{SDK_SEARCH_PWD_VIEW, "new_password", showNewPassword};
const GalleryEntry forget{SDK_DEL_VIEW,
                          [](Game& game) { openOverLogin(game, SDK_DEL_VIEW, SdkDelParams{"marina2025"}); }};
const GalleryEntry bind{LOGIN_BIND_ACCOUNT,
                        [](Game& game) { openOverLogin(game, LOGIN_BIND_ACCOUNT, BindAccountParams{"13800138000"}); }};
const GalleryEntry leave{LOGIN_VIEW,
                         "exit",
                         [](Game& game) {
                             game.startAtLoginView();
                             // The alert comes from the sdk and has no view key of its own. The
                             // entry therefore stands under LOGIN_VIEW, with alertLayer as the
                             // front.
                             sdk()->defaultExit();
                         },
                         {.front = "alertLayer"}};
const GalleryEntry noShare{LOGIN_VIEW,
                           "share_unsupported",
                           [](Game& game) {
                               game.startAtLoginView();
                               sdk()->shareToWechat({}, {}, {});
                           },
                           {.front = "alertLayer"}};

}  // namespace
}  // namespace reef::test
