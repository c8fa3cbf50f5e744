/*
 * Tests scrolling notices at three levels. The first cases step a queue directly and compare the
 * ids it gives; the next broadcast notices from a test server and watch the bar scroll them one
 * after another; the order case checks where the bar is drawn among lobby, dialogs and pop-ups. In
 * the bar cases a notice travels from the broadcast into the controller's queue and then becomes a
 * label named "notice", which exists only while it scrolls.
 */
#include "app/controllers/marquee_ctrl.h"
#include "app/views/common_view/html_label.h"
#include "server/marquee_service.h"
#include "support/game_test.h"
#include "support/screen.h"

namespace reef::test {
namespace {

using testing::ElementsAre;
using Notice = MarqueeModel::Notice;

// The id of a default Notice, which steps() records when no notice is due. A notice in these cases
// must therefore not use id 0.
constexpr int NOTHING = 0;

// Each content names its id, so the text read from the bar tells which notice was served.
Notice composed(int id, int priority = 5) {
    return {.id = id, .content = "Notice " + std::to_string(id), .priority = priority, .type = 1, .times = 1};
}

class MarqueeQueue : public GameTest {
protected:
    MarqueeQueue() { startEmpty(); }

    /// The ids that so many steps give.
    std::vector<int> steps(int count) {
        std::vector<int> ids;
        for (int i = 0; i < count; ++i) ids.push_back(queue.checkNewMarquee().value_or(Notice{}).id);
        return ids;
    }

    // Separate from the controller's own model, so only the case adds to it and only steps()
    // advances it.
    MarqueeModel queue;
};

TEST_F(MarqueeQueue, ServesByPriorityThenTypeThenIdAndSkipsWhatItCannotPlace) {
    Notice special = composed(10009, 4);
    special.type = MarqueeModel::SPECIAL_TYPE;
    // Priorities 0 and 11 are refused and 10 is accepted. Notice 6 is sent with priority 9 but
    // comes before 10009 with 4, so its place does not follow from the priority sent. Notice 999,
    // without content, finds no place, though with content it is served in the next case. Five of
    // the eight remain, and the sixth step is empty.
    for (const Notice& notice : {composed(10001, 0), composed(10002, 11), composed(10003, 10), Notice{.id = 3}, special,
                                 Notice{.id = 1}, Notice{.id = 999}, Notice{.id = 6, .priority = 9}})
        queue.addMsgBySentence(notice);

    EXPECT_THAT(steps(6), ElementsAre(6, 10009, 1, 3, 10003, NOTHING));
}

TEST_F(MarqueeQueue, TheFullListKeepsItsOrderAndItsWaitingTimes) {
    // Notice 6 stands before 999 but has to wait: 999 overtakes it on the third step, and its
    // leftTime of 4 brings it on the fourth. The order 5, 1 also shows that this list is not
    // sorted by id.
    queue.setMarquees({{{.id = 5}, {.id = 1}, {.id = 6, .leftTime = 4}, composed(999)}});
    EXPECT_THAT(steps(5), ElementsAre(5, 1, 999, 6, NOTHING));
}

TEST_F(MarqueeQueue, ANoticeRepeatsAndThoseBehindADueOneAreNotCountedDown) {
    queue.addMsgBySentence({.id = 10001, .priority = 1, .times = 3, .timeInterval = 2});
    queue.addMsgBySentence({.id = 10002, .priority = 2, .leftTime = 3});
    // The least int in both fields must count as due now and as one showing. A plain decrement of
    // either would overflow.
    queue.addMsgBySentence({.id = 10003, .priority = 3, .times = INT32_MIN, .leftTime = INT32_MIN});
    // 10001 shows on step 1 and then waits 2, so it returns on steps 3 and 5 and is used up.
    // Whenever it is served, 10002 keeps its count, so its leftTime of 3 runs down on steps 2, 4
    // and 6 only.
    EXPECT_THAT(steps(7), ElementsAre(10001, 10003, 10001, NOTHING, 10001, 10002, NOTHING));
}

TEST_F(MarqueeQueue, AFullBucketDropsItsSecondNoticeUnlessItIsUrgent) {
    // Eleven notices go to each priority. Priority 2 keeps them all, while priority 3 stays at
    // ten: the eleventh drops 20001, the second in line, and 20000 keeps the head.
    for (int i = 0; i < 11; ++i) {
        queue.addMsgBySentence(composed(10000 + i, 2));
        queue.addMsgBySentence(composed(20000 + i, 3));
    }
    EXPECT_EQ(queue.getMarqueeList().at(2).size(), 11U);
    const auto& capped = queue.getMarqueeList().at(3);
    ASSERT_EQ(capped.size(), 10U);
    EXPECT_EQ(capped[0].id, 20000);
    EXPECT_EQ(capped[1].id, 20002);
}

class MarqueeBar : public GameTest {
protected:
    MarqueeBar() {
        // Must come before connecting, or the server's own notices could scroll among those of a
        // case.
        server.feature<server::MarqueeService>().notices.clear();
        startConnected();
        bar = viewManager->showView(MARQUEE_VIEW).getUINode();
    }

    void send(const Notice& notice) { server.game().broadcast(M_Marquee.handleSendMsgBySentence, notice); }
    bool isScrolling() const { return bar->findChild("notice") != nullptr; }
    // Returns once a notice has left the bar, so successive calls read successive notices; one
    // already scrolling counts as the next. The Ref keeps the label alive after the bar has
    // dropped it, and losing its parent is the sign that the scroll is over.
    std::string nextText() {
        player.waitFor([&] { return isScrolling(); });
        const Ref<HTMLLabel> label = bar->child<HTMLLabel>("notice").ref<HTMLLabel>();
        player.waitFor([&] { return label->parent() == nullptr; });
        return label->shownText();
    }

    Node* bar = nullptr;
};

TEST_F(MarqueeBar, WordsFillTheSlotsAsPlainTextHoweverManyThereAre) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"<br />%s%n", "9", "extra"}, "<br />%s%n landed a big one and won 9 gold!"},
        {{"Ann"}, "Ann landed a big one and won  gold!"}};
    for (const auto& [words, text] : cases) {
        server.game().broadcast(M_Marquee.handleSendMsgByKeyWord, {1, words});
        EXPECT_EQ(nextText(), text);
    }
}

TEST_F(MarqueeBar, TheServerAnnouncesOnlyGreatCatchesAndTheGreatestGoesFirst) {
    // All three calls are made before time advances, so 3,000 can overtake 1,000 in the queue.
    // That no third notice follows shows that 990 was not announced.
    for (const int gold : {990, 1000, 3000}) server.feature<server::MarqueeService>().announceCatch(role(), gold, 10);
    // An English server writes its amounts as the game does.
    EXPECT_THAT(nextText(), testing::AllOf(testing::HasSubstr(role().nickname), testing::HasSubstr("for 3,000 gold")));
    EXPECT_THAT(nextText(), testing::HasSubstr("won 1,000 gold"));
    player.wait(2);
    EXPECT_FALSE(isScrolling());
}

TEST_F(MarqueeBar, QueuedNoticesCanBeAlteredAndWithdrawn) {
    for (const int id : {10001, 10002, 10003}) send(composed(id));
    server.game().broadcast(M_Marquee.handleDelMsg, {10001});
    // Both remaining notices have priority 5, so the change to type 2 is what puts 10003 ahead of
    // 10002.
    server.game().broadcast(M_Marquee.handleAltMsg, {.id = 10003, .content = "Changed", .priority = 5, .type = 2});
    // 10004 was never queued; altering it must not add it.
    server.game().broadcast(M_Marquee.handleAltMsg, composed(10004));

    EXPECT_EQ(nextText(), "Changed");
    EXPECT_EQ(nextText(), "Notice 10002");
    EXPECT_FALSE(isScrolling());
}

TEST_F(MarqueeBar, NoticesFollowEachOtherAtTheirOwnSpeedsAndThenTheBarFades) {
    // Distance moved to the left in one second: from x 600 to 450 gives 150. The notice has to be
    // on the bar for the whole second, as it is looked up again at the end.
    const auto speed = [&] {
        const float before = bar->child("notice").position().x;
        player.wait(1);
        return before - bar->child("notice").position().x;
    };
    send(composed(10001));
    // The first notice must already be scrolling, or the urgent one, with its better priority,
    // would be served before it. Once begun, a scroll is not cut short.
    player.waitFor([&] { return isScrolling(); });
    send({.id = 10002, .content = "Urgent", .priority = 1, .type = MarqueeModel::SPECIAL_TYPE});
    EXPECT_NEAR(speed(), 150, 3);
    EXPECT_TRUE(player.seesWidget("ordinaryBar"));

    EXPECT_EQ(nextText(), "Notice 10001");
    EXPECT_TRUE(bar->child("specialBar").isVisible() && !bar->child("ordinaryBar").isVisible());
    EXPECT_NEAR(speed(), 100, 3);

    EXPECT_EQ(nextText(), "Urgent");
    player.wait(0.25);
    EXPECT_EQ(bar->opacity(), 0);
}

/// Whether the first is drawn beneath the second.
bool isDrawnBeneath(const Node& lower, const Node& upper) {
    // The shown nodes come in drawing order, so an earlier place means beneath. A node that is not
    // shown makes the answer false, whichever way round it is asked.
    const std::vector<Node*> nodes = screen::shownNodes();
    const auto lowerAt = std::ranges::find(nodes, &lower), upperAt = std::ranges::find(nodes, &upper);
    return lowerAt != nodes.end() && upperAt != nodes.end() && lowerAt < upperAt;
}

TEST(MarqueeOrder, TheNoticeStandsOverTheLobbyAndBeneathDialogsAndWhatOpensOverThem) {
    Game game;
    game.server.feature<server::MarqueeService>().notices.clear();
    game.logInToLobby();
    game.server.game().broadcast(M_Marquee.handleSendMsgBySentence, composed(10001));
    game.player.waitFor([] { return viewManager->getViewByName(MARQUEE_VIEW)->findChild("notice") != nullptr; });
    const Node& bar = *viewManager->getViewByName(MARQUEE_VIEW);
    const Node& lobby = game.player.find("Button_custom");
    EXPECT_TRUE(isDrawnBeneath(lobby, bar));

    game.player.tap("Button_custom").waitFor(CUSTOMER_VIEW);
    EXPECT_TRUE(isDrawnBeneath(bar, *viewManager->getViewByName(CUSTOMER_VIEW)));
    // A view without a mask stands over a dialog that opened before it, and so over the notice too.
    const Node& sign = viewManager->showView(RED_PACKET_ICON);
    game.player.wait(0.1);
    EXPECT_TRUE(isDrawnBeneath(*viewManager->getViewByName(CUSTOMER_VIEW), sign));

    // A prize won in a dialog stands over it.
    viewManager->showAwards({.awards = {{.goodsId = 1, .amount = 3}}});
    game.player.waitFor(AWARD_VIEW);
    EXPECT_TRUE(isDrawnBeneath(*viewManager->getViewByName(CUSTOMER_VIEW), *viewManager->getViewByName(AWARD_VIEW)));
    viewManager->close(AWARD_VIEW);

    // Without a dialog it stands beneath the notice again.
    viewManager->close(CUSTOMER_VIEW);
    viewManager->close(RED_PACKET_ICON);
    game.player.wait(0.2);
    EXPECT_TRUE(isDrawnBeneath(viewManager->showView(RED_PACKET_ICON), bar));
}

TEST_F(MarqueeBar, ANoticeThatComesJustAfterAScrollIsSeen) {
    // Each digit more ends the scroll some 0.08 s later, so that one of them ends just before a poll.
    for (std::size_t digits = 1; digits <= 14; ++digits) {
        send({.id = 10001, .content = std::string(digits, '0'), .priority = 1});
        nextText();
        // Goes straight into the model, without a broadcast, so that it arrives at the moment the
        // previous scroll has ended and the bar is about to fade.
        modelOf<MarqueeCtrl>().addMsgBySentence(composed(10002));

        // Half a second is longer than the 0.25 s in which the bar fades out, so a fade that ran
        // on behind the new notice would show in the opacity.
        player.waitFor([&] { return isScrolling(); }).wait(0.5);
        EXPECT_TRUE(bar->opacity() == Node::OPAQUE && bar->child("ordinaryBar").isVisible()) << digits;
        // Lets this notice finish, so that the next length starts with nothing scrolling.
        nextText();
    }
}

}  // namespace
}  // namespace reef::test
