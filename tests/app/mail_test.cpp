#include "app/controllers/mail_ctrl.h"
#include "app/error_code.h"
#include "engine/ui/image_view.h"
#include "server/mail_service.h"
#include "support/game_test.h"

namespace reef::test {
namespace {

using testing::ElementsAre;

constexpr MailPageType PRIZE_PAGE = MailModel::MailType::PROTAL;

class MailBox : public GameTest {
protected:
    MailBox() { post.mailsOf(role().id).clear(); }

    void send(Mail mail) { post.send(role().id, std::move(mail)); }

    void open() {
        startConnected();
        controller<MailCtrl>()->getAllMailsStatus();
        player.wait(0.1);
        viewManager->showView(MAIL_VIEW);
    }

    server::MailService& post = server.feature<server::MailService>();
};

TEST_F(MailBox, AMailIsReadTakenAndOnlyThenDeleted) {
    send({.title = "Gift",
          .content = "For <font color=#ff0000 >you</font>",
          .attach = {{.goodsId = 1, .amount = 5000}}});
    const auto goldBefore = role().gold;
    open();

    player.tap("Gift").waitForText("For you");
    EXPECT_EQ(player.find<ImageView>("mail_icon_img").image(), "mail/icon_open.png");
    EXPECT_TRUE(modelOf<MailCtrl>().checkRedPoint());
    player.tap("mail_item").tap("del_btn").waitForText(_LANG("MAIL_DEL_WITH_ATTACH_TIP"));
    EXPECT_EQ(server.game().received(M_Mail.readMail).size(), 1U);

    player.tap("extract_btn").waitFor(AWARD_VIEW);
    EXPECT_TRUE(player.sees("x5,000"));
    EXPECT_EQ(role().gold, goldBefore + 5000);
    EXPECT_FALSE(modelOf<MailCtrl>().checkRedPoint());

    player.waitForClosed(AWARD_VIEW).tap("del_btn").tap("btnOk").waitForText(_LANG("NO_MAIL_TIP"));
    EXPECT_FALSE(player.sees("For you"));
}

TEST_F(MailBox, DeletingAllWaitsUntilNothingIsLeftToTakeOrRead) {
    send({.title = "Gift", .attach = {{.goodsId = 2, .amount = 1}}});
    send({.title = "News"});
    open();

    player.tap("delAll_btn").waitForText(_LANG("MAIL_DEL_WITH_ATTACH_TIP"));
    player.tap("extractAll_btn").waitFor(AWARD_VIEW).waitForClosed(AWARD_VIEW);
    player.tap("extractAll_btn").waitForText(_LANG("MAIL_NULL_ATTACH_TIP"));
    player.tap("delAll_btn").waitForText(_LANG("MAIL_NULL_READ_TIP"));
    player.tap("News").tap("delAll_btn").tap("btnOk").waitForText(_LANG("NO_MAIL_TIP"));
    player.tap("delAll_btn").waitForText(_LANG("MAIL_NULL_DEL_TIP"));
    EXPECT_EQ(server.game().received(M_Mail.delAllMail).size(), 1U);
}

TEST_F(MailBox, APushedMailGoesOnTopOfItsOwnPage) {
    send({.title = "Old"});
    open();
    send({.title = "Prize", .pageType = PRIZE_PAGE});
    send({.title = "New"});

    player.waitForText("New");
    EXPECT_EQ(player.textOf("title_txt"), "New");
    EXPECT_FALSE(player.seesWidget("Prize"));
    player.tap("award_btn");
    EXPECT_EQ(player.textOf("title_txt"), "Prize");
    EXPECT_FALSE(player.seesWidget("extractAll_btn"));
}

TEST_F(MailBox, TimeLeftIsInTheLargestUnitAndNeverNegative) {
    open();
    for (const auto& [seconds, shown] :
         {std::pair{77 * 3600, "3 d left"}, {9000, "2 h left"}, {2430, "40 min left"}, {-60, "0 min left"}}) {
        send({.title = "Mail", .endTime = START_TIME + seconds});
        player.wait(0.1);
        EXPECT_EQ(player.textOf("left_txt"), shown);
    }
}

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

}  // namespace
}  // namespace reef::test
