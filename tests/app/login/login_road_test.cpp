/*
 * Follows a login from the start button to the hand-over to the game, and the points at which it
 * can stop: the queue, a refusal, a lost connection, unreadable game data or a missing answer. The
 * web server's login answer names the game servers, and the game server then admits, queues or
 * refuses the player. Tests press widgets as a player would and change a server's reply just
 * before the request that should meet it. Counts of logins and hand-overs run on across restarts
 * within a test and show that nothing is sent or entered twice.
 */
#include <google/protobuf/descriptor.pb.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "app/controllers/controller_registry.h"
#include "app/controllers/role_ctrl.h"
#include "app/error_code.h"
#include "app/search_paths.h"
#include "engine/base/format.h"
#include "engine/engine.h"
#include "engine/system/files.h"
#include "login_test.h"
#include "server/game_login_service.h"
#include "server/wallet.h"

namespace reef::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class LoginRoad : public LoginTest {
protected:
    // Answers every login from now on with a place in the queue, until another reply is set or the
    // normal one is restored.
    void queueAt(int place) { server.game().replaceReply(M_Auth.login, {.waittingInfo = {.selfPos = place}}); }
    std::size_t logins() { return server.game().received(M_Auth.login).size(); }

    // Expects the start button to be within reach. The ASSERT leaves only this helper when it
    // fails, and the calling test goes on.
    void joinQueue() {
        queueAt(2);
        player.tap("btnStart").wait(1.5);
        ASSERT_TRUE(isWaiting());
    }
    // A queued client repeats its login about once a second, as the queue test with three logins
    // in 2.5 seconds shows. Three seconds without another one therefore mean that the queue has
    // really been left, and not just that its next request is still due.
    void expectQueueLeft() {
        const auto sent = logins();
        player.wait(3);
        EXPECT_EQ(logins(), sent);
        EXPECT_FALSE(isWaiting());
    }
};

TEST_F(LoginRoad, ANewDeviceBecomesAGuestWithARoleAndComesBackAsIt) {
    operatorService.cdnStatus = false;
    launch();
    player.waitFor(ANNOUNCEMENT_VIEW).tap("btnClose").tap("btnStart").waitFor(CREATE_ROLE_VIEW);
    // The spaces around the name are cut off before it is sent. The choice of avatar starts at 1
    // and goes round, so one step to the left gives 5.
    player.type("nameBox", " Finn ").tap("btnLeft").tap("btnCreate");
    waitForHandOver();
    const Credentials guest = storedAccounts::current();
    const server::Role* created = server.roles().findByAccount(guest.account);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->nickname, "Finn");
    EXPECT_EQ(created->avatar, 5);
    EXPECT_TRUE(model().isNewRole());
    EXPECT_FALSE(viewManager->isOpen(CREATE_ROLE_VIEW));

    launch();
    player.waitFor(LOGIN_VIEW).waitForText(guest.account).tap("btnStart");
    waitForHandOver(2);
    // The count covers both launches: the second one found the stored guest and registered no new
    // one.
    EXPECT_EQ(calls("fastRegister"), 1U);
    EXPECT_FALSE(model().isNewRole());

    // The searches below need a real password, as an empty text is contained in every string.
    ASSERT_FALSE(guest.pwd.empty());
    for (const auto& file : std::filesystem::recursive_directory_iterator(dataPath())) {
        if (!file.is_regular_file()) continue;
        EXPECT_THAT(readFile(file.path()).value(), Not(HasSubstr(guest.pwd))) << file.path();
    }
    // The password must not stand in clear in the log either, nor in the server's own record of
    // the account.
    EXPECT_THAT(log(), testing::Each(Not(HasSubstr(guest.pwd))));
    EXPECT_THAT(server::recordJson(*accounts.find(guest.account)).dump(), Not(HasSubstr(guest.pwd)));
}

TEST_F(LoginRoad, ADamagedSettingsFileIsSetAsideWithoutCostingTheGuestItsAccount) {
    startAtLoginView();
    // The guest is registered by a request that may still be under way when the login view opens.
    player.waitFor([] { return !storedAccounts::current().account.empty(); });
    const Credentials guest = storedAccounts::current();

    // Stopping first keeps the running app from writing its settings over the noise.
    stop();
    // The fixed seed gives the same 500 bytes in every run, so a failure can be repeated.
    std::mt19937 random(500);
    std::string noise(500, '\0');
    std::ranges::generate(noise, [&] { return static_cast<char>(random()); });
    // Binary mode keeps the bytes free of line-end translation, which matters for the exact
    // comparison below. The unnamed stream closes at the end of the statement, so the file is
    // complete before the app starts.
    std::ofstream(dataPath() + "settings.json", std::ios::binary) << noise;
    startAtLoginView();
    player.waitForText(guest.account).tap("btnStart").waitFor(CREATE_ROLE_VIEW);
    // Still the one registration from before the damage: the account was found again without the
    // settings file.
    EXPECT_EQ(calls("fastRegister"), 1U);
    EXPECT_EQ(server.web().received("login").at(0).text("accountName"), guest.account);
    EXPECT_EQ(readFile(dataPath() + "settings.json.unreadable"), noise);
    EXPECT_EQ(storedAccounts::current().account, guest.account);
    // The next line reads element 0, so the test has to end here if the list is empty.
    ASSERT_EQ(storedAccounts::remembered().size(), 1U);
    EXPECT_EQ(storedAccounts::remembered()[0].pwd, guest.pwd);
}

TEST_F(LoginRoad, APhoneNumberLogsInUnderItsAccountsNameAndLearnsTheServersTime) {
    accounts.find(role().account)->phone = "13800138000";
    // The server runs 500 ahead, and the model ends up with -500: what it keeps is local time
    // minus server time, not a time of day.
    server.clock().advance(500);
    startAs({"13800138000", std::string(PASSWORD)});
    EXPECT_EQ(model().getServerTime(), 0);
    player.tap("btnStart");
    waitForHandOver();
    // Gives the requests that follow the hand-over time to arrive before they are checked.
    player.wait(0.2);

    // The pattern has to match the whole body, so it also pins the order of the fields and the
    // absence of further ones. The sign is checked for its form only, 32 hexadecimal digits.
    EXPECT_THAT(server.web().received("login").at(0).body,
                testing::MatchesRegex(
                    "accountName=13800138000&pwd=Coral-reef-7&method=login&sign=[0-9a-f]{32}&pid=1&channelId=1"));
    // The game server gets the account's real name, while the device goes on storing the phone
    // number that was typed.
    EXPECT_EQ(server.game().received(M_Auth.login).at(0).uid, "tester");
    EXPECT_EQ(server.web().received("loginInfoLog").at(0).text("accName"), "tester");
    EXPECT_EQ(storedAccounts::current().account, "13800138000");
    EXPECT_EQ(model().getServerTime(), -500);
    EXPECT_EQ(model().getCodeStr(), operatorService.couponMessage);
    EXPECT_EQ(calls("setLastServer") + calls("accountStepLog"), 0U);
}

TEST_F(LoginRoad, AClosedServerNamesItsOpeningAndAFullOneQueuesUnderAnUnbrokenOverlay) {
    // The opening lies 21 hours and 5 minutes after START_TIME. The box shows 09:05, which places
    // START_TIME at 12:00 on the displayed clock: 12:00 plus 21:05 is 33:05, or 09:05 on the next
    // day.
    accountService.servers = {{1, "Closed", START_TIME + 21 * 3600 + 5 * 60}, {2, "Busy"}};
    startAsTester();
    player.tap("btnStart").tap("btnEnterServer").waitForText("09:05").tap("btnOk");

    // These answers come during the wait, and each would take the overlay down.
    server.game().replyTo(M_Auth.getServerTime).delay(0.5);
    server.web().replyTo("getCouponMsg").delay(0.7);
    queueAt(3);
    player.tap("Busy").tap("btnEnterServer").waitForClosed(SERVER_LIST_VIEW);
    player.waitFor(
        [&] {
            // The condition also drives the scene, as it runs again and again during the wait.
            // After the first login the place moves from 3 to 1, after the second the normal
            // answer is restored, and the third is let in. Checking the overlay on every pass
            // catches even a short gap in it.
            EXPECT_TRUE(isWaiting());
            if (logins() == 1) queueAt(1);
            if (logins() == 2) server.game().replyTo(M_Auth.login).restore();
            return logins() == 3;
        },
        2.5);
    waitForHandOver();
    EXPECT_EQ(model().getServerName(), "Busy");
    // Once the player is in, no repeat of the login may follow.
    player.wait(3);
    EXPECT_EQ(logins(), 3U);
}

TEST_F(LoginRoad, TheQueueEndsWithARefusalALostConnectionOrAReset) {
    startAsTester();
    joinQueue();
    // Nothing is pressed here: the refusal is met by the next login that the queue sends by
    // itself.
    server.game().replyTo(M_Auth.login).refuse(AuthError::banAccount);
    player.waitForText(errmsg(AuthError::banAccount));
    expectQueueLeft();

    server.game().replyTo(M_Auth.login).restore();
    joinQueue();
    EXPECT_EQ(server.game().connectionCount(), 1U) << "the refused connection is closed by the next";
    server.game().dropConnections();
    player.waitForText(_LANG("DISCONNECTED"));
    expectQueueLeft();

    player.tap(_LANG("RELOGIN"));
    joinQueue();
    // The reset takes the waiting login down with the controllers, so no repeat may be sent
    // afterwards.
    app->controllers().reset();
    player.waitFrames(2);
    expectQueueLeft();
}

TEST_F(LoginRoad, SlowAnswersToTheQueueLetThePlayerInOnlyOnce) {
    auto& door = server.feature<server::GameLoginService>();
    // With no room at all the server's own queue keeps the player out, so there is no hand-over
    // yet.
    door.capacity = 0;
    startAsTester();
    player.tap("btnStart").wait(0.5);
    EXPECT_EQ(handOvers(), 0U);
    door.capacity = 1;
    // An answer now takes longer than the pause between two logins, so several are under way at
    // once and more than one can bring an admission. Seven seconds let a number of them arrive,
    // and only the first may hand over.
    server.game().replyTo(M_Auth.login).delay(2.5);
    player.wait(7);
    EXPECT_GT(logins(), 2U);
    EXPECT_EQ(handOvers(), 1U);
}

TEST_F(LoginRoad, EveryStopSaysWhyAndFreesTheStartButton) {
    // The bytes are sent as they stand, without being built as JSON, so a body can also be
    // malformed: "not JSON" becomes {not JSON}.
    const auto reply = [](const std::string& fields) { return server::ReplyRule().replaceBytes("{" + fields + "}"); };
    const auto listing = [&](const std::string& record) {
        return reply(R"("errorCode":0,"data":{"serverList":[)" + record + "]}");
    };
    startAsTester();
    const std::string noData = _LANG("REQUEST_SERVER_DATA_FAILURE");
    // Each rule is paired with the words the player must see, from a failed HTTP status through
    // error codes and missing data to a server that cannot be reached. The last record has no
    // opening time and shows 08:00, which is what time zero, midnight UTC, reads on a clock eight
    // hours ahead.
    const std::vector<std::pair<server::ReplyRule, std::string>> stops{
        {server::ReplyRule().failWithStatus(500), noData},
        {reply(R"("errorCode":1)"), _LANG("INVALID_ARG")},
        {reply("not JSON"), noData},
        {reply(R"("errorCode":5)"), _LANG("API_METHOD_NOT_SUPPORT")},
        {reply(R"("errorCode":0)"), noData},
        // The device's own account, unknown to the server, is offered a way back to a guest.
        {reply(R"("errorCode":1003,"data":"no")"), formatText(_LANG("LOGIN_UNKNOWN_ACCOUNT"), "tester")},
        {listing(""), noData},
        {listing(R"({"addr":"127.0.0.1","port":1,"allowStatus":true})"), _LANG("CONNECT_SERVER_FAILURE")},
        {listing(R"({"name":"Closed"})"), "08:00"},
    };
    for (const auto& [rule, message] : stops) {
        server.web().replyTo("login") = rule;
        player.tap("btnStart").waitForText(message);
        EXPECT_FALSE(isWaiting());
        // A stop that opens a box with a cancel button would otherwise cover the start button for
        // the next one. The last stop's box is closed by btnOk after the loop.
        if (player.seesWidget("btnCancel")) player.tap("btnCancel");
        // Each toast rises and goes, so that the queue of five never drops the next stop's words.
        player.wait(1.5);
    }
    // One request for each of the nine stops: none was repeated by itself, and no press was lost
    // on a blocked button.
    EXPECT_EQ(calls("login"), stops.size());
    server.web().replyTo("login").restore();
    player.tap("btnOk").tap("btnStart");
    waitForHandOver();
}

/// The packaged auth.pb, which brings common.proto, with a common.proto that lacks the prize record, as a set built
/// from another form of that file would be: auth.proto itself still builds, but the sets read after it that import the
/// record from that name cannot.
std::string clashingAuthSet() {
    google::protobuf::FileDescriptorSet set;
    EXPECT_TRUE(set.ParseFromString(readFile(packagePath() + "pb/auth.pb").value()));
    for (auto& file : *set.mutable_file()) {
        if (file.name() != "common.proto") continue;
        auto& messages = *file.mutable_message_type();
        // Going backwards keeps the indexes still to be visited valid, since a deletion moves only
        // the elements behind it.
        for (int i = messages.size() - 1; i >= 0; --i) {
            if (messages.Get(i).name() == "PrizeRecord") messages.DeleteSubrange(i, 1);
        }
    }
    return set.SerializeAsString();
}

TEST_F(LoginRoad, GameDataThatCannotBeReadEndsTheWaitInOneBoxThatNamesTheFileAndOffersARetryOrTheWayOut) {
    startAsTester();
    const std::string box = _LANG("LOGIN_DATA_UNREADABLE_TITLE");
    // The first set can be parsed but has lost a record, and the second is no set at all, so
    // trouble in building the message types is covered as well as trouble in reading the bytes.
    const std::vector<std::pair<std::string, std::string>> faults{{"pb/auth.pb", clashingAuthSet()},
                                                                  {"pb/mail.pb", "not a descriptor set"}};
    std::size_t entered = 0;
    for (const auto& [file, bytes] : faults) {
        installFile(file, bytes);
        player.tap("btnStart").waitForText(box);
        EXPECT_FALSE(isWaiting()) << file;
        EXPECT_EQ(std::ranges::count(player.texts(), box), 1) << file;
        EXPECT_TRUE(player.sees(file)) << file;
        EXPECT_FALSE(player.canTap("btnStart")) << file;
        EXPECT_TRUE(std::ranges::any_of(log(), [&](const std::string& line) {
            return line.find(writableRootOf(dataPath()) + file) != std::string::npos;
        })) << file;
        // Trying again reads the files again: one that is still wrong says so again, in one box.
        player.tap(_LANG("UPDATE_RETRY")).waitForText(box);
        EXPECT_EQ(std::ranges::count(player.texts(), box), 1) << file;
        // With the installed copy gone the packaged file is found again, but only after the
        // remembered lookups are dropped. Without that the retry could still go to the removed
        // path.
        std::filesystem::remove(writableRootOf(dataPath()) + file);
        files().forgetLookups();
        player.tap(_LANG("UPDATE_RETRY"));
        // Hand-overs add up over the loop, so the second fault has to wait for number 2.
        waitForHandOver(++entered);
        EXPECT_FALSE(player.sees(box));
        startAsTester();
    }
    // One login for each fault, although each also had two failed tries: the game server is asked
    // only after the data could be read.
    EXPECT_EQ(logins(), faults.size());
    installFile("pb/mail.pb", "not a descriptor set");
    player.tap("btnStart").tap(_LANG("EXIT"));
    player.wait(0.2);
    EXPECT_TRUE(engine().isQuitting());
}

TEST_F(LoginRoad, ASecondPressDuringALoginDoesNothing) {
    // The unanswered login keeps the first attempt open, so the second press surely falls within
    // it.
    server.game().replyTo(M_Auth.login).withhold();
    startAsTester();
    player.tap("btnStart").tap("btnStart");
    EXPECT_EQ(calls("login"), 1U);
}

TEST_F(LoginRoad, ALoginFromTheSwitchWhileTheLobbyIsOnItsWayKeepsTheGamesConnection) {
    // The role's record comes late, so that the login screen is still up when the switch's confirmation logs in.
    server.game().replyTo(M_Role.getRoleInfo).restore();
    // The restore lifts the silence in which this call otherwise stays, as the timeout test below
    // relies on. The delay then holds the answer back for 3 seconds.
    server.game().replyTo(M_Role.getRoleInfo).delay(3);
    startAsTester();
    player.tap("btnStart");
    waitForHandOver();
    const Credentials stored = storedAccounts::current();
    // Called directly, past the start button, because the button is not the only way into a login.
    controller<LoginCtrl>()->authLogin(stored.account, stored.pwd);
    // Outlasts the delay of 3 seconds, so the lobby has had its data by the time of the checks.
    player.wait(5);
    EXPECT_EQ(logins(), 1U);
    // The game still hears its pushes.
    server::Role& role = *server.roles().find(modelOf<RoleCtrl>().getRoleId());
    // The gold changes on the server alone. The model can match it only if the push arrives over
    // the connection of the first login.
    server.feature<server::Wallet>().addGold(role, -100);
    player.wait(1);
    EXPECT_EQ(modelOf<RoleCtrl>().getGold(), role.gold);
}

TEST_F(LoginRoad, ARequestThatTheServerKeepsUnansweredOnAnOpenConnectionFailsInsteadOfHoldingTheScreen) {
    startAsTester();
    // A weak pointer tells the old login view from a new one under the same key without keeping it
    // alive.
    const std::weak_ptr<Node> first = viewManager->getViewByName(LOGIN_VIEW)->ref();
    player.tap("btnStart");
    waitForHandOver();
    // The role's record is never answered: the game goes back to a fresh login screen.
    player.waitForText(errmsg(SystemError::timeout)).waitFor([&] { return first.expired(); }).waitFor(LOGIN_VIEW);
    EXPECT_FALSE(isWaiting());
    // From which the player can start again, on a connection of its own.
    server.game().replyTo(M_Role.getRoleInfo).restore();
    // The role's record is answered this time, so the test can wait for the login view to close
    // and not just for the hand-over.
    player.tap("btnStart").waitForClosed(LOGIN_VIEW);
    EXPECT_EQ(logins(), 2U);
}

TEST_F(LoginRoad, ADroppedConnectionLeadsToAFreshLoginViewThatWorks) {
    startAsTester();
    const std::weak_ptr<Node> first = viewManager->getViewByName(LOGIN_VIEW)->ref();
    player.tap("btnStart");
    waitForHandOver();
    server.game().dropConnections();
    player.waitForText(_LANG("DISCONNECTED"));
    EXPECT_EQ(std::ranges::count(player.texts(), _LANG("DISCONNECTED")), 1);

    player.tap(_LANG("RELOGIN"));
    // The view is replaced and the account name cleared at once, so the next login starts with
    // nothing left from the lost session.
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(model().getAccountName(), "");
    player.tap("btnStart");
    waitForHandOver(2);
}

TEST_F(LoginRoad, TheGameServerAdmitsOnlyTheAccountThatAFreshTokenWasMadeFor) {
    // A token counts only for its own account: bob has one too, yet ann's grant is refused for
    // him. An account that never got a token must not pass with an empty grant either.
    const auto grant = accountService.issueToken("ann");
    accountService.issueToken("bob");
    EXPECT_EQ(accountService.checkToken("ann", grant), SystemError::success);
    EXPECT_EQ(accountService.checkToken("bob", grant), AuthError::tokenIsInvalid);
    EXPECT_EQ(accountService.checkToken("nobody", {}), AuthError::tokenIsInvalid);

    // A second server makes the login stop at the list, after the token was issued and before it
    // is used. That gap is where the time is skipped.
    accountService.servers.push_back({2, "Other"});
    startAsTester();
    player.tap("btnStart").waitFor(SERVER_LIST_VIEW);
    skipTime(server::AccountService::TOKEN_LIFETIME + 1);
    player.tap("btnEnterServer").waitForText(errmsg(AuthError::tokenIsTimeout));
    EXPECT_TRUE(server.game().onlineRoles().empty());
}

}  // namespace
}  // namespace reef::test
