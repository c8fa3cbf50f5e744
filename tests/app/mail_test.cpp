/*
 * Plays the mail view as a connected player against a test server. Mails enter the role's mailbox
 * on the server through post, both before the view opens and while it is open. The cases then tap
 * widgets by name or by shown text and check the view, the model's red point, the role's gold and
 * the requests that the server received. Connecting comes before asking for the mails, and the
 * view opens last.
 */
#include "app/controllers/mail_ctrl.h"
#include "app/error_code.h"
#include "engine/text/text_layout.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "server/mail_service.h"
#include "server/record_json.h"
#include "support/game_test.h"

namespace reef::test {
namespace {

using testing::ElementsAre;

constexpr MailPageType PRIZE_PAGE = MailModel::MailType::PROTAL;

class MailBox : public GameTest {
protected:
    // Runs after post is bound, since members are initialised before the constructor's body.
    // Emptying the box leaves lookups by title to meet only the mails that a case sends.
    MailBox() { post.mailsOf(role().id).clear(); }

    void send(Mail mail) { post.send(role().id, std::move(mail)); }

    // The short wait lets the answer to the status request arrive before the view is built.
    void open() {
        startConnected();
        controller<MailCtrl>()->getAllMailsStatus();
        player.wait(0.1);
        viewManager->showView(MAIL_VIEW);
    }

    server::MailService& post = server.feature<server::MailService>();
};

TEST_F(MailBox, AMailIsReadTakenAndOnlyThenDeleted) {
    // The markup in the content must be rendered: the case waits for "For you", which the raw
    // string does not contain.
    send({.title = "Gift",
          .content = "For <font color=#ff0000 >you</font>",
          .attach = {{.goodsId = 1, .amount = 5000}}});
    const auto goldBefore = role().gold;
    open();

    player.tap("Gift").waitForText("For you");
    EXPECT_EQ(player.find<ImageView>("mail_icon_img").image(), "mail/icon_open.png");
    // Reading alone does not clear the red point while the attachment is still to be taken; taking
    // it does, as checked further down.
    EXPECT_TRUE(modelOf<MailCtrl>().checkRedPoint());
    // This is the second tap on the same mail, yet the server must count one readMail request.
    player.tap("mail_item").tap("del_btn").waitForText(_LANG("MAIL_DEL_WITH_ATTACH_TIP"));
    EXPECT_EQ(server.game().received(M_Mail.readMail).size(), 1U);

    player.tap("extract_btn").waitFor(AWARD_VIEW);
    EXPECT_TRUE(player.sees("x5,000"));
    EXPECT_EQ(role().gold, goldBefore + 5000);
    EXPECT_FALSE(modelOf<MailCtrl>().checkRedPoint());

    // The award view has to be gone before the mail's own buttons are tapped again. Deleting asks
    // for a confirmation, hence btnOk.
    player.waitForClosed(AWARD_VIEW).tap("del_btn").tap("btnOk").waitForText(_LANG("NO_MAIL_TIP"));
    EXPECT_FALSE(player.sees("For you"));
}

// delAll_btn answers with a different tip for each obstacle: an attachment left to take, then an
// unread mail, and at the end an empty box. Of its four further taps and this first one, a single
// one reaches the server.
TEST_F(MailBox, DeletingAllWaitsUntilNothingIsLeftToTakeOrRead) {
    send({.title = "Gift", .attach = {{.goodsId = 2, .amount = 1}}});
    send({.title = "News"});
    open();

    player.tap("delAll_btn").waitForText(_LANG("MAIL_DEL_WITH_ATTACH_TIP"));
    player.tap("extractAll_btn").waitFor(AWARD_VIEW).waitForClosed(AWARD_VIEW);
    player.tap("extractAll_btn").waitForText(_LANG("MAIL_NULL_ATTACH_TIP"));
    player.tap("delAll_btn").waitForText(_LANG("MAIL_NULL_READ_TIP"));
    // Gift is never tapped by its title, yet the one deletion after News has been read empties the
    // whole list.
    player.tap("News").tap("delAll_btn").tap("btnOk").waitForText(_LANG("NO_MAIL_TIP"));
    player.tap("delAll_btn").waitForText(_LANG("MAIL_NULL_DEL_TIP"));
    EXPECT_EQ(server.game().received(M_Mail.delAllMail).size(), 1U);
}

TEST_F(MailBox, APushedMailGoesOnTopOfItsOwnPage) {
    send({.title = "Old"});
    open();
    send({.title = "Prize", .pageType = PRIZE_PAGE});
    send({.title = "New"});

    // Both later mails are sent while the view is open. The first title_txt found is that of the
    // topmost row, so New must stand above Old, while Prize shows only after award_btn has changed
    // the page.
    player.waitForText("New");
    EXPECT_EQ(player.textOf("title_txt"), "New");
    EXPECT_FALSE(player.seesWidget("Prize"));
    player.tap("award_btn");
    EXPECT_EQ(player.textOf("title_txt"), "Prize");
    EXPECT_FALSE(player.seesWidget("extractAll_btn"));
}

// Units are cut down, not rounded: 77 h is 3 d 5 h and shows 3 d, 9000 s is 2.5 h and shows 2 h,
// 2430 s is 40.5 min and shows 40 min. A mail past its end shows 0. The spare half units also
// absorb the short waits of the case.
TEST_F(MailBox, TimeLeftIsInTheLargestUnitAndNeverNegative) {
    open();
    for (const auto& [seconds, shown] :
         {std::pair{77 * 3600, "3 d left"}, {9000, "2 h left"}, {2430, "40 min left"}, {-60, "0 min left"}}) {
        // The newest mail goes on top, so left_txt finds the one just sent and not those of
        // earlier rounds.
        send({.title = "Mail", .endTime = START_TIME + seconds});
        player.wait(0.1);
        EXPECT_EQ(player.textOf("left_txt"), shown);
    }
}

// Five attachments leave one text in the list, 70. The entries around it must neither end the list
// early nor leave a blank text, and after the refusal the 70 must still be there to take.
TEST_F(MailBox, AttachmentsWithoutAPictureAreSkippedAndARefusalChangesNothing) {
    send({.title = "Odd",
          .attach = {{.gunId = 2},
                     {.goodsId = 99, .amount = 9},
                     {.goodsId = 1, .amount = 70},
                     {},
                     {.goodsId = 2, .amount = 8}}});
    open();
    server.game().replyTo(M_Mail.getAttachment).refuse(MailError::invalidAttach);

    player.tap("Odd").tap("extract_btn").waitForText(errmsg(MailError::invalidAttach));
    EXPECT_THAT(player.textsIn("extract_list"), ElementsAre("70"));
}

// Every amount up to the largest balance is what the player takes, so it is shown whole, inside its plate and the
// tile's frame, in letters no smaller than the art allows; amounts of ordinary size keep the tile as it was.
TEST_F(MailBox, AnAttachmentsWholeAmountStandsInsideItsTileAtAReadableSize) {
    constexpr float LEAST_SIZE = 14;
    // The letters keep this much room from their plate's ends.
    constexpr float ROOM = 3.5f;
    // One amount with its expected text in both languages. keepsTheTile marks the amounts whose
    // tile must stay as wide as the template.
    struct Case {
        std::int64_t amount;
        const char* english;
        const char* chinese;
        bool keepsTheTile;
    };
    // English groups digits by threes and Chinese does not, so the English text is the longer one:
    // the largest amount has 19 digits and 6 commas. That amount is 2^62 - 1.
    const std::vector<Case> cases{{25, "25", "25", true},
                                  {1'280'000, "1,280,000", "1280000", true},
                                  {123'456'789'012, "123,456,789,012", "123456789012", false},
                                  {server::MOST_AMOUNT, "4,611,686,018,427,387,903", "4611686018427387903", false}};
    for (const char* language : {"English", "cn"}) {
        SCOPED_TRACE(language);
        setLanguage(language);
        // The mail of the previous language would otherwise still be in the box under the same
        // title.
        post.mailsOf(role().id).clear();
        std::vector<msg::common::Award> attach;
        for (const Case& each : cases) attach.push_back({.goodsId = 1, .amount = each.amount});
        send({.title = "Riches", .attach = attach});
        open();
        player.tap("Riches").wait(0.1);

        const float templateWidth = viewManager->getViewByName(MAIL_VIEW)->child("pnlExtractItem").size().width;
        const auto& tiles = Player::find<ListView>("extract_list").items();
        // Tiles are matched to cases by index, so a differing count must end the case before the
        // loop reads past the list.
        ASSERT_EQ(tiles.size(), cases.size());
        for (std::size_t i = 0; i < cases.size(); ++i) {
            Node& tile = *tiles[i];
            const Node& plate = tile.child("pnlAmount");
            const auto& amount = tile.child<Text>("txtAmount");
            SCOPED_TRACE(amount.text());
            // Wrapping "cn" in a string makes this compare characters; two plain pointers would
            // compare addresses.
            EXPECT_EQ(amount.text(), language == std::string("cn") ? cases[i].chinese : cases[i].english);
            // The text is laid out again with its own style and box to learn the size it is really
            // set in, which may be smaller than the style asks.
            const TextLayout shown = layOutText(amount.text(), amount.style(), amount.box());
            EXPECT_GE(shown.fontSize, LEAST_SIZE);
            EXPECT_FALSE(amount.overflows());
            // The letters, as they are set in their box, stand inside the plate with room to spare, and the plate
            // inside the tile.
            const Rect box = amount.worldBounds();
            // The letters are centred in their box: with the box at 10, 100 wide, and letters 60
            // wide, they begin at 10 + 40 / 2 = 30.
            const float lettersLeft = box.x + (box.width - shown.textSize.width) / 2;
            const Rect plateBounds = plate.worldBounds(), tileBounds = tile.worldBounds();
            EXPECT_GE(lettersLeft, plateBounds.x + ROOM);
            EXPECT_LE(lettersLeft + shown.textSize.width, plateBounds.right() - ROOM);
            EXPECT_GE(plateBounds.x, tileBounds.x);
            EXPECT_LE(plateBounds.right(), tileBounds.right());
            if (cases[i].keepsTheTile) {
                EXPECT_EQ(tile.size().width, templateWidth);
            }
        }
        // Ends this session so that open() can connect afresh in the next language.
        stop();
    }
}

}  // namespace
}  // namespace reef::test
