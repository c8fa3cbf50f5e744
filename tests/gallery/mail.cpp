/*
 * Shows the mail window with three letters and with none. The letters are sent to the server's
 * mail service first; openMailBox then starts the game, asks for the mail status and opens the
 * window. Letters sent after that would miss the request.
 */
#include "app/controllers/mail_ctrl.h"
#include "gallery/gallery.h"
#include "server/mail_service.h"

namespace reef::test {
namespace {

void openMailBox(Game& game) {
    game.startConnected();
    controller<MailCtrl>()->getAllMailsStatus();
    // Gives the answer to the status request time to arrive before the window is built from it.
    game.player.wait(0.1);
    viewManager->showView(MAIL_VIEW);
}

void showFullBox(Game& game) {
    // A reference, so the letters land in the running server and not in a copy.
    auto& post = game.server.feature<server::MailService>();
    const auto to = game.role().id;
    post.send(to, {.title = game.say({"周四维护", "Maintenance on Thursday"}),
                   .endTime = Game::START_TIME + 2400,
                   .content = game.say({"我们将于06:00回来。", "We are back at 06:00."})});
    post.send(to,
              {.title = game.say({"来自珊瑚礁守护者们的一封长长的信", "A long letter from the keepers of the reef"}),
               .content = game.say({"感谢你的陪伴！", "Thank you for playing!"})});
    // The amount 123456789012 does not fit in 32 bits and tries the longest label. The last
    // attachment is given by gunId instead of goodsId, and the content carries font markup in both
    // languages.
    post.send(
        to,
        {.title = game.say({"竞技场奖励", "Arena prize"}),
         .content = game.say({"恭喜你获得本周竞技场<font color=#ffe27a >第一名</font>，奖励请查收。",
                              "You finished <font color=#ffe27a >first</font> in this week's arena ranking. Your "
                              "prizes are attached."}),
         .attach = {{.goodsId = 1, .amount = 123456789012}, {.goodsId = 2, .amount = 25}, {.gunId = 9, .amount = 1}}});
    openMailBox(game);
    game.player.tap("mail_item");
}

const GalleryEntry full{MAIL_VIEW, showFullBox};
// No letter is sent, so the tap on award_btn happens with nothing to collect.
const GalleryEntry empty{MAIL_VIEW, "empty", [](Game& game) {
                             openMailBox(game);
                             game.player.tap("award_btn");
                         }};

}  // namespace
}  // namespace reef::test
