/*
 * Describes how to bring the game to the lobby and to the windows around it: menu, marquee, chat,
 * help and guides. Each constant pairs a view key, and a variant name where one view has several
 * pictures, with a function that drives a fresh Game there. Most go through opened, which shows
 * the view on an empty root and then taps its way to the wanted page. The others start the lobby
 * or feed the server first, because what they show depends on it.
 */
#include "app/controllers/chat_ctrl.h"
#include "app/controllers/game_ctrl.h"
#include "app/protocol/marquee.h"
#include "app/views/help/help_params.h"
#include "gallery/gallery.h"
#include "server/marquee_service.h"

namespace reef::test {
namespace {

/// Opens a view on an empty root and taps these in turn.
GalleryEntry::Show opened(const ViewKey& view, std::vector<std::string> taps = {}) {
    // The key is captured by reference and used only when the entry runs, so it must be a lasting
    // constant, not a temporary. The taps are moved into the function and stay there, so it can
    // run more than once.
    return [&view, taps = std::move(taps)](Game& game) {
        game.startConnected();
        viewManager->showView(view);
        // The wait after each tap lets the window react before the next target is looked up.
        for (const std::string& target : taps) game.player.tap(target).wait(0.5);
    };
}

void showLobby(Game& game) {
    // The role is filled in before the start, so the lobby finds these values when it opens. The
    // gold has ten digits, which tries the width of its label.
    game.role().nickname = "Captain Marina";
    game.role().gold = 1280465000;
    game.role().treasure = 2350;
    game.startInLobby();
    game.player.wait(3);
}

const GalleryEntry lobby{GameCtrl::LOBBY_NAME, showLobby};
const GalleryEntry more{GameCtrl::LOBBY_NAME,
                        "more",
                        [](Game& game) {
                            showLobby(game);
                            game.player.tap("Button_more");
                        },
                        {.front = "more_icon"}};

const GalleryEntry menu{GameCtrl::LOBBY_NAME,
                        "menu",
                        [](Game& game) {
                            showLobby(game);
                            game.player.tap("Button_setting");
                        },
                        {.front = "pnlMenu"}};

const GalleryEntry marquee{MARQUEE_VIEW, [](Game& game) {
                               // Old notices are dropped before the start so that only the catch
                               // announced below can run.
                               game.server.feature<server::MarqueeService>().notices.clear();
                               game.startInLobby();
                               // A catch of five hundred times the gun's rate is told as a lord of the deep.
                               constexpr int RATE = 1000;
                               // Worth 500 * 1000 = 500000 at a rate of 1000. It is announced once
                               // the lobby is up, and no line here shows the view: the notice has
                               // to bring it, within the wait that follows.
                               game.server.feature<server::MarqueeService>().announceCatch({.nickname = "Marina"},
                                                                                           500 * RATE, RATE);
                               game.player.wait(5);
                           }};

const GalleryEntry customer{CUSTOMER_VIEW, [](Game& game) {
                                // The window is reached by its lobby button, not by showView, so
                                // the lobby stays behind it.
                                game.logInToLobby();
                                game.player.tap("Button_custom");
                            }};
const GalleryEntry share{SHARE_VIEW, opened(SHARE_VIEW)};

const GalleryEntry faces{CHAT_VIEW, opened(CHAT_VIEW)};
const GalleryEntry phrases{CHAT_VIEW, "phrases", opened(CHAT_VIEW, {"tabMsg"})};
const GalleryEntry history{CHAT_VIEW, "history", [](Game& game) {
                               // opened only builds a function; the second pair of brackets runs
                               // it at once, so the tab is open before the lines arrive.
                               opened(CHAT_VIEW, {"tabChat"})(game);
                               // Handed straight to the chat model, as if the three lines had come
                               // from the world channel.
                               for (const int id : {21, 26, 29}) modelOf<ChatCtrl>().onSpeakToWorld({id, 7});
                           }};

const GalleryEntry help{HELP_VIEW, [](Game& game) {
                            // Written out because opened has no way to pass parameters to the
                            // view.
                            game.startEmpty();
                            viewManager->showView(HELP_VIEW, HelpParams{.isGuide = true});
                        }};
// Each further tap on btnNext turns one more page: one for power, two for bombs, three for prizes.
const GalleryEntry power{HELP_VIEW, "power", opened(HELP_VIEW, {"btnNext"})};
const GalleryEntry bombs{HELP_VIEW, "bombs", opened(HELP_VIEW, {"btnNext", "btnNext"})};
const GalleryEntry prizes{HELP_VIEW, "prizes", opened(HELP_VIEW, {"btnNext", "btnNext", "btnNext"})};

const GalleryEntry features{PLAY_GUIDE_VIEW, opened(PLAY_GUIDE_VIEW)};
// The tabs' buttons share the name tab_btn, so the path names the parent to tell them apart.
const GalleryEntry skills{PLAY_GUIDE_VIEW, "skills", opened(PLAY_GUIDE_VIEW, {"PLAY_GUIDE_SKILL_TITLE/tab_btn"})};
const GalleryEntry rates{PLAY_GUIDE_VIEW, "rates", opened(PLAY_GUIDE_VIEW, {"PLAY_GUIDE_RATE_TITLE/tab_btn"})};

const GalleryEntry intro{NEW_USER_GUIDE_VIEW, opened(NEW_USER_GUIDE_VIEW)};
// The next two entries repeat this tap and then tap the mask once or twice, each going a step
// further in the same guide.
const GalleryEntry gun{NEW_USER_GUIDE_VIEW, "gun", opened(NEW_USER_GUIDE_VIEW, {"btn_oldbird"})};
const GalleryEntry pay{NEW_USER_GUIDE_VIEW, "pay", opened(NEW_USER_GUIDE_VIEW, {"btn_oldbird", "mask"})};
const GalleryEntry fire{NEW_USER_GUIDE_VIEW, "fire", opened(NEW_USER_GUIDE_VIEW, {"btn_oldbird", "mask", "mask"})};

}  // namespace
}  // namespace reef::test
