/*
 * Sends the login controller's requests to a scripted web server and checks what the models, the
 * stored accounts and the server's record of calls hold afterwards. Answers set before a start are
 * met by the requests that the login view makes by itself, while later ones need a direct call to
 * the controller. Where a visible result is expected a test waits for it; where none is, it lets
 * 0.1 seconds pass. The last test works on the key-value store alone, across restarts.
 */
#include <filesystem>

#include "engine/system/key_value_store.h"
#include "login_test.h"

namespace reef::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class AccountRequests : public LoginTest {
protected:
    static LoginCtrl& ctrl() { return *controller<LoginCtrl>(); }
    // The raw JSON lets a test give a method data of a type that does not fit it. The reply stays
    // in force until the next one replaces it.
    void answer(std::string_view method, const char* data) {
        server.web().replaceReply(method, Json::parse(data).value());
    }
};

TEST_F(AccountRequests, SwitchesAreThoseOfThisVersionAndOnUnlessFalse) {
    options.platform = Platform::Ios;
    // Only the block under 1.0.1 is read: box is true under 1.0.0 and still counts as off. Inside
    // the block 0 and the empty text count as on, and only a real false, as for card, turns a
    // switch off.
    answer("getSwitchStatus", R"({"1.0.0":{"box":true},"1.0.1":{"fund":0,"help":"","card":false,"appstore":1}})");
    startAtLoginView();
    for (const auto key : {Switch::fund, Switch::help, Switch::appstore}) EXPECT_TRUE(playerStatus().isOn(key)) << key;
    for (const auto key : {Switch::box, Switch::card}) EXPECT_FALSE(playerStatus().isOn(key)) << key;
    EXPECT_FALSE(model().isAppStore());
    EXPECT_EQ(server.web().received("getSwitchStatus").at(0).text("os"), "android");

    server.web().replaceReply("getSwitchStatus", server::ApiReply::error(7));
    ctrl().getPlayerStatus();
    // The first getNoticeInfo came with the start. The second one shows that the refused switch
    // request has been dealt with, so that the check below does not run too early. Since fund was
    // on before, a failure clears the switches instead of keeping the old ones.
    player.waitFor([&] { return calls("getNoticeInfo") == 2; });
    EXPECT_FALSE(playerStatus().isOn(Switch::fund));
}

TEST_F(AccountRequests, PayChannelsComeFromAListInAText) {
    startEmpty();
    for (const char* chargeIds : {"[2,5,9]", "{\"1\":1}", "1"}) {
        operatorService.chargeIds = chargeIds;
        ctrl().getPayChoseInfo();
        player.wait(0.1);
        EXPECT_EQ(model().getGamePayItems(), (GamePayItems{.AliPay = true, .telkPay = true})) << chargeIds;
    }
    EXPECT_EQ(server.web().received("getChargeConfig").at(0).text("channelld"), "1");
}

TEST_F(AccountRequests, DataOfTheWrongFormCountsAsEmpty) {
    startConnected();
    std::vector<Json> rounds;
    model().addEventListener(LoginModel::EVENT_LUCKY_ROUNDS, [&](const Json& list) { rounds.push_back(list); });
    for (const char* data : {"\"text\"", "7", "{\"endTime\":1}"}) {
        for (const char* method : {"getRoleLuckyRounds", "getCouponMsg", "getNoticeInfo", "getDownUrl"})
            answer(method, data);
        ctrl().getRoleLuckyRounds(role().id);
        ctrl().getCodeStr();
        ctrl().getNoticeInfo();
        ctrl().getDownUrl();
        player.wait(0.1);
        EXPECT_FALSE(model().getCodeStr() || model().getNoticeInfo() || model().isOpenDownload() || isWaiting())
            << data;
    }
    // Each of the three wrong answers still raises the event, with an empty list, so a listener is
    // told every time.
    EXPECT_EQ(rounds, std::vector<Json>(3, Json::array()));

    answer("getDownUrl", R"({"flag":5})");
    ctrl().getDownUrl();
    player.waitFor([] { return model().isOpenDownload(); });
    EXPECT_FALSE(model().isAlertDownload());
}

TEST_F(AccountRequests, APasswordIsChangedOnlyWithTheOldOne) {
    startConnected();
    int changes = 0;
    model().addEventListener(LoginModel::EVENT_UPDATE_CHANGE_PASSWORD, [&] { ++changes; });
    ctrl().changeOldPassword("guess", "Anchor-9");
    player.waitForText(_LANG("LOGIN_TOAST_OLD_PWD_WRONG"));
    EXPECT_EQ(changes, 0);
    ctrl().changeOldPassword(std::string(PASSWORD), "Anchor-9");
    player.waitForText(_LANG("LOGIN_TOAST_PWD_CHANGED"));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(accounts.find("tester")->password.matches("Anchor-9"));
    EXPECT_FALSE(accounts.find("tester")->password.matches(PASSWORD));
}

TEST_F(AccountRequests, TheStepLogGoesOutOnlyWithTheSdkAndLeavesOutWhatIsNotKnown) {
    for (const bool useSdk : {false, true}) {
        options.global = Json::object({{"useSdk", useSdk}});
        startEmpty();
        ctrl().behaviorRecord("checkUpdate");
        player.wait(0.1);
    }
    ASSERT_EQ(calls("accountStepLog"), 1U);
    using testing::Key;
    // ElementsAre pins the exact set of keys in sorted order: an unknown value has no key at all,
    // instead of an empty one.
    EXPECT_THAT(server.web().received("accountStepLog").at(0).fields,
                ElementsAre(Key("channel_id"), Key("flag"), Key("imeiOrIdfa"), Key("method"), Key("pid"), Key("sign")));
}

TEST_F(AccountRequests, PasswordsThatAnEarlierVersionLeftInClearAreMoved) {
    startEmpty();
    keyValueStore().setString("account", "ann");
    keyValueStore().setString("pwd", "one");
    keyValueStore().setString("accounts", R"([{"account":"ann","pwd":"one"},{"account":"bob","pwd":"two"}])");
    EXPECT_THAT(storedAccounts::current(), FieldsAre("ann", "one"));
    // Bob's new password replaces "two" without a second entry, and cy then goes to the front.
    // Forgetting ann takes her off the list only: she stays the current account.
    storedAccounts::remember({"bob", "three"});
    storedAccounts::remember({"cy", "four"});
    storedAccounts::forget("ann");

    startEmpty();
    EXPECT_FALSE(keyValueStore().contains("pwd"));
    // The settings now hold names alone, yet the passwords still come back below, so they are kept
    // elsewhere.
    EXPECT_EQ(keyValueStore().getString("accounts"), R"([{"account":"cy"},{"account":"bob"}])");
    EXPECT_THAT(storedAccounts::remembered(), ElementsAre(FieldsAre("cy", "four"), FieldsAre("bob", "three")));
    EXPECT_THAT(storedAccounts::current(), FieldsAre("ann", "one"));

    // Without the settings file all of them are still known, and it learns them again.
    stop();
    // The app has to be stopped before this, or it could write the file again from memory.
    std::filesystem::remove(dataPath() + "settings.json");
    startEmpty();
    EXPECT_THAT(storedAccounts::current(), FieldsAre("ann", "one"));
    EXPECT_THAT(storedAccounts::remembered(), ElementsAre(FieldsAre("cy", "four"), FieldsAre("bob", "three")));
    EXPECT_EQ(keyValueStore().getString("account"), "ann");
    EXPECT_EQ(keyValueStore().getString("accounts"), R"([{"account":"cy"},{"account":"bob"}])");
}

}  // namespace
}  // namespace reef::test
