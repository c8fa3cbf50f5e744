/*
 * Drives the fund controller directly, without its window, and checks what it sends, what its
 * model remembers and which events and messages follow. Replies are set on the test server before
 * the controller call that needs them, and settle() then gives the exchange time to finish.
 * Listeners made with hear() collect event data from the moment of the call, so they are
 * registered before the step under test. The web server serves lists, addresses and pictures,
 * while joins, exchanges and read confirmations go through the game server.
 */
#include "app/protocol/fund.h"
#include "app/controllers/fund_ctrl.h"
#include "app/error_code.h"
#include "engine/system/crypto.h"
#include "engine/system/files.h"
#include "support/game_test.h"
#include "support/role_record.h"

namespace reef::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int PRIZE = 3, ROUND = 12, ROUND_SIZE = 100;

class TreasureHunt : public GameTest {
protected:
    TreasureHunt() {
        startWithRecord(*this);
        controller<FundCtrl>();
    }

    // Makes the server answer every join with the given reply, then asks for 5 entries of a round
    // of 100. The handler stays in place afterwards, so a later join in the same test gets this
    // reply too unless it is replaced.
    void join(server::Reply<std::int32_t> reply) {
        server.game().on(M_Fund.join, [reply](server::Role&, const msg::fund::Join&) { return reply; });
        ctrl().join(PRIZE, ROUND, 5, ROUND_SIZE);
        settle();
    }

    /// What the event carries from now on.
    template <class Data>
    const std::vector<Data>& hear(Event<Data> event) {
        // The listener shares ownership of the list, and after the return it is the one that keeps
        // it alive. The returned reference is valid as long as the model holds the listener.
        const auto heard = std::make_shared<std::vector<Data>>();
        model().addEventListener(event, [heard](const Data& data) { heard->push_back(data); });
        return *heard;
    }

    void settle() { player.wait(5 * Player::REACTION_TIME); }
    static FundCtrl& ctrl() { return *controller<FundCtrl>(); }
    static FundModel& model() { return ctrl().getModel(); }
};

TEST_F(TreasureHunt, ASoldOutRoundOffersItsRemainderAndAJoinEndsTheGuide) {
    const auto& joins = hear(FundModel::EVENT_JOIN_SUC);
    // The number beside the refusal is how many entries are taken: 100 - 97 leaves the 3 on offer,
    // fewer than the 5 asked for.
    join({FundError::itemSoldOut, 97});
    EXPECT_TRUE(player.sees("Only 3 entries are left in this round. Take them?"));
    EXPECT_FALSE(modelOf<RoleCtrl>().getSetting().has("doGuide"));

    // The accepted join answers with the new number of taken entries, which the event hands on as
    // joinedNum. The request at index 1 is the one sent by the dialog, after the refused one at
    // index 0.
    server.game().replaceReply(M_Fund.join, ROUND_SIZE);
    player.tap("btnOk").waitFor([&] { return !joins.empty(); });
    const auto sent = server.game().received(M_Fund.join).at(1);
    EXPECT_EQ(std::tie(sent.itemId, sent.round, sent.joinNum), std::tuple(PRIZE, ROUND, 3));
    EXPECT_EQ(std::tie(joins[0].joinedNum, joins[0].joinNum), std::tuple(ROUND_SIZE, 3));
    EXPECT_TRUE(modelOf<RoleCtrl>().getSetting()["doGuide"].asBool());
}

TEST_F(TreasureHunt, ASoldOutRoundWithoutARemainderIsOnlyToasted) {
    // None of these leaves a remainder to offer: no number at all, 100 of 100 taken, more taken
    // than the round holds, and a negative number.
    for (const auto taken : {std::optional<int>(), {ROUND_SIZE}, {ROUND_SIZE + 1}, {-1}}) {
        server::Reply<std::int32_t> refusal = FundError::itemSoldOut;
        refusal.data = taken;
        join(refusal);
        player.waitForText(errmsg(FundError::itemSoldOut));
        EXPECT_FALSE(player.seesWidget("btnOk")) << taken.value_or(0);
        // A toast with the same words is not queued while this one still rises.
        player.waitFor([&] { return !player.sees(errmsg(FundError::itemSoldOut)); });
    }
}

TEST_F(TreasureHunt, OtherRefusalsOfferTheirRemedy) {
    bool jumped = false;
    model().addEventListener(FundModel::EVENT_JUMP_TO_CONTACT, [&] { jumped = true; });
    join(FundError::addressError);
    player.waitForText(_LANG("FUND_ADDRESS_ERROR")).tap("btnOk").waitFor([&] { return jumped; });

    join(FundError::roundClose);
    player.waitForText(_LANG("FUND_JOIN_ROUND_CLOSE")).tap("btnOk");
    // Confirming the closed round's message fetches the shop again, which is the one request
    // counted here.
    EXPECT_EQ(server.web().received("getShopItems").size(), 1U);

    server.game().replyTo(M_Fund.exchange).refuse(FundError::addressEmpty).once();
    ctrl().exchange(PRIZE);
    player.waitForText(_LANG("FUND_ADDRESS_EMPTY")).tap("btnCancel");

    // Listening starts after the refused exchange, so the list holds what the accepted one
    // announces. The reply is empty, so the prize id in the event comes from the request.
    const auto& exchanged = hear(FundModel::EVENT_EXCHANGE_SUC);
    server.game().replaceReply(M_Fund.exchange, {});
    ctrl().exchange(PRIZE);
    player.waitForText(_LANG("EXCHANGE_ITEM_SUCCESS"));
    EXPECT_THAT(exchanged, ElementsAre(PRIZE));
}

TEST_F(TreasureHunt, UnseenResultsKeepTheDotLitUntilEachListIsConfirmedAsRead) {
    const auto& wins = hear(FundModel::EVENT_OPEN_AWARD);
    server.web().replaceReply("getRoleFinishRounds", {});
    // The push carries finished rounds first and won rounds second. Round 12 is therefore new
    // among the finished ones but not among the lucky ones, and the win in round 13 is announced
    // at once.
    server.game().pushToAll(M_Fund.onSyncFundRecord, {{{PRIZE, ROUND}}, {{PRIZE, ROUND + 1, "Phone"}}});
    settle();
    ASSERT_EQ(wins.size(), 1U);
    EXPECT_EQ(wins[0].goodsName, "Phone");
    EXPECT_TRUE(model().checkFinishItemNew({.itemId = PRIZE, .round = ROUND}));
    EXPECT_FALSE(model().checkRoleLuckyRecords({.itemId = PRIZE, .round = ROUND}));

    // The first confirmation is refused, so the second visit sends it again; the third has nothing
    // left to confirm. That gives 1, 1 for the finished list, and the lucky list adds the 2.
    server.game().replyTo(M_Fund.readFundRecord).refuse(FundError::serverError).once();
    for (int visit = 0; visit < 3; ++visit) {
        ctrl().getRoleFinishRounds();
        settle();
    }
    // The finished list is confirmed by now, but the unread win still keeps the dot lit.
    EXPECT_TRUE(model().checkRedPoint());
    ctrl().getRoleLuckyRounds();
    settle();
    EXPECT_THAT(server.game().received(M_Fund.readFundRecord), ElementsAre(1, 1, 2));
    EXPECT_FALSE(model().checkRedPoint());
}

TEST_F(TreasureHunt, AnAddressCountsOnceItIsSavedWithAPhoneAndAStreet) {
    const DeliveryAddress home{.phoneNum = "13800000000", .address = "7 Coral Lane"};
    server.web().replyTo("saveAddressInfo").refuse(1).once();
    ctrl().saveAddressInfo(home);
    settle();
    EXPECT_FALSE(model().checkAddress());
    ctrl().saveAddressInfo(home);
    player.waitForText(_LANG("FUND_CONTACT_SUBMIT_SUCCESS"));
    EXPECT_TRUE(model().checkAddress());

    server.web().replaceReply("getAddressInfo", {}).once();
    ctrl().getAddressInfo();
    settle();
    EXPECT_TRUE(model().checkAddress()) << "a reply without an address forgets none";
    // Unlike the empty reply above, these carry address data and replace what was known: a phone
    // without a street, the phone number 0, and a phone number with a letter in it.
    for (const char* unusable : {R"({"phoneNum": "138"})", R"({"phoneNum": "0", "address": "Lane"})",
                                 R"({"phoneNum": "13x", "address": "Lane"})"}) {
        server.web().replaceReply("getAddressInfo", Json::parse(unusable).value()).once();
        ctrl().getAddressInfo();
        settle();
        EXPECT_FALSE(model().checkAddress()) << unusable;
    }
    // The single-use replies are spent, so the server answers with the address saved earlier, and
    // it counts again.
    ctrl().getAddressInfo();
    player.waitFor([] { return model().checkAddress(); });
    EXPECT_THAT(log(), testing::Each(testing::Not(testing::HasSubstr("Coral"))));
}

TEST_F(TreasureHunt, WhatAWebReplyLacksIsEmpty) {
    const auto& details = hear(FundModel::EVENT_FORMULA_DATA);
    const auto& running = hear(FundModel::EVENT_RECORDS_DATA);
    const auto& latest = hear(FundModel::EVENT_LATEST_RECORDS);
    server.web().replaceReply("getLuckyCardCalDetail", {});
    server.web().replaceReply("getLastFinishRounds", {});
    // The round arrives as a string and must still read as 12. maxJoinNum is left out and becomes
    // 0, for which the percentage has to be 0 and not a division by zero.
    server.web().replaceReply("getRoleRunRounds", *Json::parse(R"([{"round": "12", "joinNum": 4}])"));
    ctrl().getLuckyCardCalDetail(PRIZE, ROUND);
    ctrl().getLastFinishRounds(false);
    ctrl().getRoleRunRounds();
    // Checked before the replies are in: the flag changes with the reply to
    // getLastFinishRounds(false), not with the call.
    EXPECT_TRUE(model().isShowReal());
    settle();

    EXPECT_FALSE(details.at(0).has_value());
    EXPECT_THAT(latest.at(0), IsEmpty());
    EXPECT_EQ(server.web().received("getLastFinishRounds").at(0).text("flag"), "false");
    EXPECT_FALSE(model().isShowReal());
    EXPECT_EQ(running.at(0).list, FundConst::Records::FUND_RUNNING);
    const FundJoinRecord& round = running.at(0).records.at(0);
    EXPECT_EQ(round.round, ROUND);
    EXPECT_TRUE(round.cardNums.empty() && round.md5.empty() && !round.leftTime);
    EXPECT_EQ(roundPercent(round.joinNum, round.maxJoinNum), 0);
}

TEST_F(TreasureHunt, OnlyAnIntactPictureIsCachedAndOnlyUnderADigest) {
    const auto& cached = hear(FundModel::EVENT_DOWNLOAD_IMAGE);
    server.web().route("/prize.png", [](const server::HttpRequest&) { return server::HttpResponse{.body = "abc"}; });
    // Forgets earlier requests first, so the result counts the requests of this one download,
    // repeats included.
    const auto fetchesFor = [this](const std::string& path, const std::string& digest) {
        server.web().forgetReceived();
        ctrl().downloadImage({.image = server.web().url() + path, .md5 = digest});
        settle();
        return server.web().received().size();
    };
    const std::string digest = "900150983CD24FB0D6963F7D28E17F72";

    // A body that does not match its digest is asked for four times before the controller gives
    // up, whereas a picture the server does not have is asked for once.
    EXPECT_EQ(fetchesFor("prize.png", md5("another picture")), 4U);
    EXPECT_EQ(fetchesFor("absent.png", digest), 1U);
    // The digest becomes part of the cached file's path, so this one would lead out of the picture
    // folder to a file that exists. It must neither start a download nor pass as a cached picture.
    installFile("res/outside.png", "abc");
    EXPECT_EQ(fetchesFor("prize.png", "../outside"), 0U);
    EXPECT_FALSE(ctrl().checkMD5("../outside") || ctrl().checkMD5(digest));
    EXPECT_THAT(cached, IsEmpty());

    EXPECT_EQ(fetchesFor("prize.png", digest), 1U);
    EXPECT_EQ(cached.size(), 1U);
    EXPECT_TRUE(ctrl().checkMD5(digest));
    EXPECT_EQ(files().read(ctrl().SHOP_IMAGES_PATH + digest + ".png"), "abc");
}

}  // namespace
}  // namespace reef::test
