/*
 * Drives the two prize draws, bags and boxes, with replies scripted by the test, and checks the
 * models, the award views and the red dots that follow. A test asks through the controller,
 * answers in the server's place and then reads the model or the screen. Captions and amounts of
 * prizes are checked as text on the way.
 */
#include <limits>
#include <map>

#include "app/controllers/crazy_box_ctrl.h"
#include "app/controllers/lucky_bag_ctrl.h"
#include "app/error_code.h"
#include "app/models/catalogues.h"
#include "app/protocol/crazy_box.h"
#include "app/protocol/lucky_bag.h"
#include "support/role_record.h"
#include "support/scripted_test.h"

namespace reef::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Draw : public ScriptedTest {
protected:
    Draw() {
        startWithRecord(*this);
        // Keeps the latest state of each dot by name. A name that is absent was never announced,
        // which differs from one that was put out.
        modelOf<RoleCtrl>().addEventListener(RoleModel::EVENT_PUSH_RED_POINT,
                                             [this](const RedPoint& dot) { dots[dot.name] = dot.isLit(); });
    }

    std::map<std::string, bool> dots;
};

class LuckyBag : public Draw {
protected:
    static constexpr int PHONE_CREDIT = 8, GOLD = 18, GUN = 68;

    LuckyBag() {
        // Holds only the last announcement, so it must be read before the next one comes. `bags`
        // is ready here because member initialisers run before the constructor's body.
        bags.addEventListener(LuckyBagModel::EVENT_LUCKY_BAG_RECORDS, [this](const auto& added) { news = added; });
    }

    void open(int count, std::vector<int> drawn) {
        controller<LuckyBagCtrl>()->open(count);
        answer(M_LuckyBag.open, {std::move(drawn)});
    }

    LuckyBagModel& bags = modelOf<LuckyBagCtrl>();
    LuckyBagModel::NewRecords news;
};

TEST_F(LuckyBag, OneBagShowsItsPrizeEvenBeforeTheFirstInfo) {
    // No info has been asked for yet, so the model has to take a record without a list from the
    // server.
    open(1, {GOLD});
    EXPECT_TRUE(player.waitFor(AWARD_VIEW).sees("x10,000"));
    player.waitForClosed(AWARD_VIEW);

    open(1, {PHONE_CREDIT});
    EXPECT_FALSE(player.waitFor(AWARD_VIEW).sees("x0"));
    player.waitForClosed(AWARD_VIEW);

    // None of these ids is a known prize, so no view opens and the announced records are empty.
    open(1, {0, 69, -1});
    EXPECT_FALSE(viewManager->isOpen(AWARD_VIEW) || viewManager->isOpen(AWARDS_VIEW));
    EXPECT_THAT(news.records, IsEmpty());

    open(1, {GUN});
    EXPECT_TRUE(player.waitFor(AWARD_GUN_VIEW).sees(_LANG("LUCKY_BAG_CONFIG_SHUANGSHENG")));
    EXPECT_THAT(modelOf<RoleCtrl>().getGuns(), Contains(8));
    // Gold, credit and the gun make three; the unknown ids left nothing. With fewer than ten
    // records, none had to be removed.
    EXPECT_EQ(bags.getInfo().selfRecords.size(), 3U);
    EXPECT_FALSE(news.remove);
}

TEST_F(LuckyBag, BothListsKeepTheTenNewestRecords) {
    const std::vector<LuckyRecord> old(10, {.nickname = "Old"});
    controller<LuckyBagCtrl>()->getInfo();
    answer(M_LuckyBag.getInfo, {.sysRecords = old, .selfRecords = old});

    // Ten new records push out all ten old ones. The newest stands in front, so the last one
    // drawn, the gun, comes first and the phone credit drawn first ends up at the back.
    open(10, {PHONE_CREDIT, GOLD, GOLD, GOLD, GOLD, GOLD, GOLD, GOLD, GOLD, GUN});
    const auto& own = bags.getInfo().selfRecords;
    ASSERT_EQ(own.size(), 10U);
    EXPECT_EQ(own.front().goodsName, _LANG("LUCKY_BAG_CONFIG_SHUANGSHENG"));
    EXPECT_EQ(own.back().goodsName, "5 Phone Credit");
    EXPECT_EQ(own.back().nickname, role().nickname);
    EXPECT_EQ(own.back().type, 2);
    EXPECT_TRUE(news.remove && viewManager->isOpen(AWARDS_VIEW));

    server.game().pushToAll(M_LuckyBag.handleSysBagOpen, {.nickname = "New"});
    player.waitFor([this] { return news.type == LuckyBagModel::Type::SYS; });
    // The pushed record is the eleventh, so one old record leaves and the size stays at ten.
    EXPECT_TRUE(news.remove);
    EXPECT_EQ(bags.getInfo().sysRecords.size(), 10U);
    EXPECT_EQ(bags.getInfo().sysRecords.front().nickname, "New");
}

TEST_F(LuckyBag, TheDotFollowsThePushedCount) {
    for (const int count : {2, 0}) {
        push(M_LuckyBag.handleBagNumUpdate, count);
        EXPECT_THAT(dots, ElementsAre(Pair("Bag", count > 0)));
    }
}

class CrazyBox : public Draw {
protected:
    void receive(const msg::crazy_box::Info& info) {
        controller<CrazyBoxCtrl>()->getInfo();
        answer(M_CrazyBox.getInfo, info);
    }

    CrazyBoxModel& boxes = modelOf<CrazyBoxCtrl>();
};

TEST_F(Draw, CaptionsOfPrizesSetTheirThousandsApartInEnglish) {
    // A caption is a pair of amount and language key. Keys with WAN count in ten thousands: "10"
    // becomes 100,000 and "1-10" becomes 10,000 to 100,000. An empty amount leaves the name alone.
    const std::pair<const char*, const char*> cases[] = {
        {R"(["4000", "CRAZY_CONFIG_GOLD"])", "4,000 Gold"},
        {R"(["1250000", "CRAZY_CONFIG_GOLD"])", "1,250,000 Gold"},
        {R"(["10", "CRAZY_CONFIG_WAN_GOLD"])", "100,000 Gold"},
        {R"(["1-10", "LUCKY_BAG_CONFIG_WAN_JINBI"])", "10,000 to 100,000 Gold"},
        {R"(["5-10", "LUCKY_BAG_CONFIG_HUAFEI"])", "5 to 10 Phone Credit"},
        {R"(["100", "LUCKY_BAG_CONFIG_HUAFEI"])", "100 Phone Credit"},
        {R"(["", "CRAZY_CONFIG_JINENG"])", "Thunder"}};
    for (const auto& [caption, shown] : cases) EXPECT_EQ(captionOf(*Json::parse(caption)), shown) << caption;
    // Amounts written in code with a goods name read the same way.
    EXPECT_EQ(amountOf(1280000, "Gold"), "1,280,000 Gold");
    EXPECT_EQ(amountOf(500, "Gold"), "500 Gold");
    EXPECT_EQ(amountOf(-2500, "Gold"), "-2,500 Gold");
    // A count alone follows the same rule, whatever its sign.
    const std::pair<std::int64_t, const char*> counts[] = {
        {123456789, "123,456,789"}, {-123456789, "-123,456,789"}, {-1000, "-1,000"}, {-100, "-100"}, {0, "0"}};
    // The sign must not count as a digit when grouping, or -100 would get a comma after the minus.
    for (const auto& [count, shown] : counts) EXPECT_EQ(countOf(count), shown) << count;
    EXPECT_EQ(amountOf(1, "Cards"), "1 Card");
    EXPECT_EQ(amountOf(50, "Cards"), "50 Cards");
}

TEST_F(CrazyBox, KnowsTheRechargeThatEarnsTheNextOpening) {
    constexpr int MOST = std::numeric_limits<int>::max();
    const struct {
        msg::crazy_box::Info info;
        std::int64_t needed;
        // Cases that leave this out expect a full set of prizes. The two whose cycle is not in the
        // catalogue set it to 0.
        std::size_t prizes = CrazyBoxModel::BOXES_PER_CYCLE;
    } cases[] = {
        {{.cycle = 1}, 20},
        {{.cycle = 1, .positionIds = {3, 7}, .boxInfos = {1, 2}, .leftTimes = 1, .chargeNum = 120}, 60},
        {{.cycle = 3, .positionIds = {1}, .boxInfos = {25}, .leftTimes = 11}, 0},
        {{.cycle = 6, .leftTimes = 11, .chargeNum = 54000}, 1000},
        {{.cycle = 6, .leftTimes = MOST}, 0},
        {{.cycle = 2, .positionIds = {1, 2}, .chargeNum = 5100}, 100},
        {{.cycle = 2, .leftTimes = -3, .chargeNum = 5000}, 40},
        {{.cycle = 0}, 0, 0},
        {{.cycle = MOST}, 0, 0},
    };
    for (const auto& [info, needed, prizes] : cases) {
        receive(info);
        EXPECT_EQ(boxes.getInfo().value().needRecharge, needed) << info.cycle << ", " << info.leftTimes;
        EXPECT_EQ(boxes.getConf().size(), prizes);
    }
}

TEST_F(CrazyBox, AnOpeningNeedsInfoAndCountsOnlyWhenGranted) {
    const auto ctrl = controller<CrazyBoxCtrl>();
    server.game().replyTo(M_CrazyBox.getInfo).refuse(CrazyBoxError::isOpen).once();
    ctrl->getInfo();
    player.wait(Player::REACTION_TIME);
    // No info has arrived, as the request was refused. That this call sends nothing shows in the
    // list of received requests below, which holds only 5 and 6.
    ctrl->openBox(4);
    boxes.checkRedPoint();
    EXPECT_FALSE(player.sees(errmsg(CrazyBoxError::isOpen)));
    EXPECT_THAT(dots, IsEmpty());

    receive({.cycle = 1, .leftTimes = 1});
    server.game().replyTo(M_CrazyBox.openBox).refuse(CrazyBoxError::isOpen).once();
    ctrl->openBox(5);
    player.waitForText(errmsg(CrazyBoxError::isOpen));
    // The refusal must not use up the one opening left, so the dot is still lit.
    EXPECT_TRUE(dots["Crazy"]);

    ctrl->openBox(6);
    answer(M_CrazyBox.openBox, 9);
    EXPECT_THAT(server.game().received(M_CrazyBox.openBox), ElementsAre(5, 6));
    // Box 6 is stored with prize 9 once granted. That was the last opening, so the dot goes out.
    EXPECT_THAT(boxes.getOpenBox(), ElementsAre(Pair(6, 9)));
    EXPECT_FALSE(dots["Crazy"]);
}

}  // namespace
}  // namespace reef::test
