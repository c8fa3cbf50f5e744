/*
 * Checks the client's copy of the player's data against the server's: balances, owned and lent
 * guns, the recharge total, settings and the daily mark. Changes arrive as pushes or as answers to
 * requests, and the tests then compare the record with the server's role or with fixed values. A
 * push counts only once a record exists, and it can be held back while events are frozen. Several
 * tests log in more than once to see what is kept in between.
 */
#include "support/role_record.h"
#include "app/controllers/seven_day_ctrl.h"
#include "app/controllers/wishwell_ctrl.h"
#include "app/protocol/catch_fish.h"
#include "app/protocol/lobby.h"
#include "app/protocol/red_point.h"
#include "app/views/view_registry.h"
#include "engine/system/key_value_store.h"
#include "server/draws.h"
#include "server/gift_code_service.h"
#include "server/operator_service.h"
#include "server/role_service.h"
#include "server/welfare_service.h"
#include "support/game_test.h"

namespace reef::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class RoleRecord : public GameTest {
protected:
    static RoleModel& record() { return modelOf<RoleCtrl>(); }

    // type_identity_t keeps the body out of type deduction, so Data comes from the push alone and
    // callers can pass braces such as {.gunId = 3} or a plain number. Without a body a default one
    // is sent.
    template <class Data>
    void push(const Push<Data>& proto, const std::type_identity_t<Data>& body = {}) {
        server.game().pushToAll(proto, body);
        player.wait(0.1);
    }

    server::Wallet& wallet = server.feature<server::Wallet>();
};

TEST_F(RoleRecord, PushesAreIgnoredWithoutARecordOrABody) {
    startConnected();
    // Called for its effect: the model exists from here on and could take the pushes, but no role
    // has been loaded into it.
    record();
    push(M_Role.handleGoldUpdate, 7);
    push(M_Role.handleGetActivityGun, {.gunId = 3, .endSec = START_TIME + 60});
    push(M_Role.handleActivityGunEnd, 3);
    EXPECT_EQ(record().getGold(), 0);
    EXPECT_THAT(record().getGuns(), IsEmpty());

    startWithRecord(*this);
    // Raw bytes get round the typed push, which would always send a body. The empty one must leave
    // the balance as it was, not set it to zero.
    server.game().pushBytes(M_Role.handleGoldUpdate, "");
    player.wait(0.1);
    EXPECT_EQ(record().getGold(), role().gold);
}

TEST_F(RoleRecord, TheLastHeldBalanceArrivesOnReleaseUnlessItWasSetSince) {
    startWithRecord(*this);
    // While frozen, only the newest value of a balance is kept: 1 and then 2 gives 2 on release.
    // The treasure is set to 9 after its push of 3, so the older 3 must be dropped and not
    // overwrite it.
    controller<RoleCtrl>()->freezeEvents();
    push(M_Role.handleGoldUpdate, 1);
    push(M_Role.handleGoldUpdate, 2);
    push(M_Role.handleTreasureUpdate, 3);
    push(M_LOBBY.syncLobbyInfo, {.classicsRoomPlayer = 4});
    EXPECT_EQ(record().getGold(), role().gold);
    record().setTreasure(9);

    controller<RoleCtrl>()->unfreezeEvents();
    EXPECT_EQ(record().getGold(), 2);
    EXPECT_EQ(record().getTreasure(), 9);
    // The pushed count is only 4, yet the getter must give at least 1500, so it does not return
    // the raw number.
    EXPECT_GE(record().getNormolCatchOnLineCount(), 1500);
}

TEST_F(RoleRecord, ALentGoldGunIsExtendedAndEndsWithItsEnergy) {
    startWithRecord(*this);
    // The second loan adds to the first instead of standing beside it: 2 + 3 seconds make one
    // entry that ends at START_TIME + 5.
    wallet.addGun(role(), RoleModel::GOLD_GUN, 2);
    wallet.addGun(role(), RoleModel::GOLD_GUN, 3);
    player.wait(0.1);
    ASSERT_EQ(record().getEndGuns().size(), 1U);
    EXPECT_EQ(record().getEndGuns()[0].endSec, START_TIME + 5);
    EXPECT_TRUE(record().getRoleInfo()->isEnergy);

    player.waitFor([] { return record().getEndGuns().empty(); }).wait(0.1);
    EXPECT_THAT(record().getGuns(), Not(Contains(RoleModel::GOLD_GUN)));
    EXPECT_FALSE(record().getRoleInfo()->isEnergy);
    // When the loan ends, the client goes back to gun type 1 and tells the server so.
    EXPECT_EQ(server.game().received(M_CatchFish.updateGun).at(0).gunType, 1);
}

TEST_F(RoleRecord, TheRechargeTotalUnlocksMultipliersAndTheSuperVip) {
    startWithRecord(*this);
    int announcements = 0;
    Scope scope;
    scope.listen(record(), RoleModel::EVENT_ADD_SUPER_VIP_ICON, [&] { ++announcements; });
    // Each pair is a total and the next step expected for it. 999 still has 5000 ahead, while from
    // 1000 on 0 says that no step is left. The six pushes together may announce the icon only
    // once.
    for (const auto& [total, next] : {std::pair{0, 200}, {20, 300}, {999, 5000}, {1000, 0}, {9999, 0}, {10000, 0}}) {
        push(M_Role.handleChargeNumUpdate, total);
        EXPECT_EQ(record().getNextLevel(), next) << total;
    }
    EXPECT_EQ(announcements, 1);
}

TEST_F(RoleRecord, AGiftCodeAddsEveryKnownGun) {
    server.feature<server::GiftCodeService>().gifts["ARMS"] = {9, {{.gunId = 3}, {.gunId = 99}, {.gunId = 5}}};
    startWithRecord(*this);
    // The code is entered in small letters though the server holds it in capitals, so case must
    // not matter.
    controller<RoleCtrl>()->useMiscCode("arms");
    player.waitFor(AWARDS_VIEW);
    EXPECT_THAT(record().getGuns(), IsSupersetOf({3, 5}));
    // Gun 99 is none that the client knows, but the server has made it the player's, and the record follows it.
    EXPECT_EQ(record().getGuns(), role().guns);
}

TEST_F(RoleRecord, AGunWonForGoodJoinsTheOwnedGunsAndEndsItsLoan) {
    constexpr int WELL_GUN = 10, CALENDAR_GUN = 3;
    // The well's second prize lends its gun for a day and its third gives it for good; on the calendar's seventh day
    // the login award lends the gun and the charge award gives it.
    server.feature<server::Draws>().fixNext("wishwell", {2, 3});
    // All seven days are ready for both awards, so day 7 can be claimed without playing the days
    // before it.
    server.feature<server::WelfareService>().welfareOf(role().id).calendar.list = std::vector<msg::seven_day::Day>(
        7, {.loginAward = SevenDayModel::LoginAwardState::GET, .chargeAward = SevenDayModel::ChargeAwardState::GET});
    startWithRecord(*this);
    wallet.addTreasure(role(), 100);
    const auto wish = [] { controller<WishwellCtrl>()->makeWish(1); };
    const struct {
        int gun;
        // The well uses the same wish for both steps: the fixed draws 2 and 3 make the first lend
        // the gun and the second give it, so their order matters.
        std::function<void()> lend, give;
    } prizes[] = {{WELL_GUN, wish, wish},
                  {CALENDAR_GUN, [] { controller<SevenDayCtrl>()->getLoginAward(7); },
                   [] { controller<SevenDayCtrl>()->getChargeAward(7); }}};
    for (const auto& [gun, lend, give] : prizes) {
        lend();
        player.wait(Player::REACTION_TIME);
        EXPECT_THAT(record().getEndGuns(), ElementsAre(testing::Field(&msg::role::TimedGun::gunId, gun))) << gun;
        give();
        player.wait(Player::REACTION_TIME);
        EXPECT_THAT(record().getGuns(), Contains(gun));
        EXPECT_EQ(record().getGuns(), role().guns);
        // The loan has to leave the list once the gun is owned. As the gold gun shows, a loan that
        // runs out takes its gun from the record.
        EXPECT_THAT(record().getEndGuns(), IsEmpty()) << gun;
    }
}

TEST_F(RoleRecord, SettingsSurviveALoginAndAreSavedOnlyWhenChanged) {
    // The stored settings are not valid JSON, and the login has to cope with them and still be
    // able to save.
    server.feature<server::RoleService>().profileOf(role().id).settings = "[not an object";
    for (int login = 0; login < 2; ++login) {
        startWithRecord(*this);
        controller<RoleCtrl>()->getSetting();
        player.wait(0.1);
        controller<RoleCtrl>()->setGuideState();
        controller<RoleCtrl>()->setGuideState();
        player.wait(0.1);
    }
    // Two calls in each of two logins make four, but only the first changes anything. A second
    // save would mean that the state was lost at the new login.
    EXPECT_EQ(server.game().received(M_Role.saveSeting).size(), 1U);
}

TEST_F(RoleRecord, TheDailyMarkIsRenewedOnAnotherDayOfTheMonth) {
    constexpr int DAY = 86400;
    server.feature<server::OperatorService>().switches.set("disk", true);
    // Moves the clock on, logs in again and returns how many days after START_TIME the stored mark
    // was made. The days add up from call to call.
    const auto markAfter = [&](int days) {
        skipTime(days * DAY);
        startWithRecord(*this);
        record().initLastData();
        const Json marks = Json::parse(keyValueStore().getString("showActivityInfo")).value();
        return (marks["roleId_" + std::to_string(role().id)]["time"].asInt64() - START_TIME) / DAY;
    };
    EXPECT_EQ(markAfter(0), 0);
    // Thirty days on, the calendar shows the same day of the month, so the old mark stands. One
    // more day, 31 in all, shows another and renews it.
    EXPECT_EQ(markAfter(30), 0);
    EXPECT_EQ(markAfter(1), 31);
}

TEST_F(RoleRecord, APushedRedPointIsRelayed) {
    startWithRecord(*this);
    std::vector<std::string> lit;
    Scope scope;
    scope.listen(record(), RoleModel::EVENT_PUSH_RED_POINT, [&](const RedPoint& point) {
        // Only lit points are collected, so the result proves both that the push was passed on and
        // that it arrived lit.
        if (point.isLit()) lit.push_back(point.name);
    });
    push(M_RedPoint.handleActive, {"Mail"});
    EXPECT_THAT(lit, ElementsAre("Mail"));
}

}  // namespace
}  // namespace reef::test
