/*
 * Takes the account windows through login, registration, password reset, the list of remembered
 * accounts and the binding of a channel user. Input passes from a window to the controller and on
 * to the test server as a form; success comes back into the login model and the stored accounts.
 * The tests look at both ends, so a message on screen is checked against what the server holds.
 * The fixture creates one account with a phone number, and each test starts the game itself so
 * that it can change the options first.
 */
#include "app/login/login_test.h"
#include "app/views/login/platform_params.h"
#include "engine/system/crypto.h"
#include "engine/system/device.h"
#include "engine/system/key_value_store.h"
#include "engine/ui/edit_box.h"
#include "server/sms_codes.h"

namespace reef::test {
namespace {

// The first path takes the account calls, the second the check that follows an accepted login.
// Tests read the recorded forms by these names.
constexpr const char* API = "/platform/api.php";
constexpr const char* VERIFICATION = "/platform/login.php";
constexpr const char* PHONE = "13800138000";

class AccountPlatform : public LoginTest {
protected:
    AccountPlatform() {
        // Must be set before the game starts. Tests for another platform replace it at their
        // beginning.
        options.platformConfig = Json::object({{"pid", 38}, {"channel_id", 5}});
        accounts.create("finn", "Old-pass-1").phone = PHONE;
    }

    void open(const ViewKey& key, const std::any& params = {}) {
        viewManager->showView(key, params);
        player.wait(POP_IN);
    }
    // Reads the code from the server in place of a text message, so the window must have asked for
    // one first.
    std::string code(const char* phone = PHONE) { return server.feature<server::SmsCodes>().codeFor(phone); }
    // Reads what the box holds, which for a hidden password differs from what the screen shows.
    static std::string typedIn(const char* box) { return Player::find<EditBox>(box).getText(); }

    // Seconds for a window to grow to its full size; until then its buttons may not take a tap.
    static constexpr double POP_IN = 0.6;
};

TEST_F(AccountPlatform, AWrongPasswordIsResetBySmsAndOnlyTheNextLoginChangesTheStoredAccount) {
    startAsTester();
    // Stops after the confirmation and leaves the wait for the outcome to the caller, because the
    // first use fails and the second succeeds.
    const auto switchTo = [&](const char* password) {
        player.tap("change_btn").type("account_bg/box", "finn").type("pwd_bg/box", password).tap("login_btn");
        player.waitFor(LOGIN_INFO_SUC_TIP_VIEW).tap("LOGIN_INFO_SUC_TIP_VIEW/confirm_btn");
    };
    // The server still has the old password, so this login must fail and lead to the reset.
    switchTo("New-pass-2");
    player.waitFor(LOGIN_INFO_FAIL_VIEW).tap("Try Again").tap("forget_pwd").waitFor(GET_LOGIN_INFO_VIEW);
    player.type("phone_bg/box", PHONE).tap("code_btn").type("text_bg/box", "wrong");
    player.type("password_bg/box", "New-pass-2")
        .tap("GET_LOGIN_INFO_VIEW/confirm_btn")
        .waitForText(_LANG("LOGIN_TOAST_CODE_WRONG"));
    // A wrong code must leave the password on the server as it was.
    EXPECT_TRUE(accounts.find("finn")->password.matches("Old-pass-1"));

    player.type("text_bg/box", code()).tap("GET_LOGIN_INFO_VIEW/confirm_btn").waitFor(GET_LOGIN_INFO_SUC_VIEW);
    player.tap("GET_LOGIN_INFO_SUC_VIEW/confirm_btn");
    // The password has been reset, but the device still remembers the tester. The account changes
    // with the next login.
    EXPECT_EQ(storedAccounts::current().account, role().account);

    switchTo("New-pass-2");
    // This account has no role yet, so its login ends at the creation of one.
    player.waitFor(CREATE_ROLE_VIEW);
    EXPECT_EQ(storedAccounts::current().account, "finn");
    EXPECT_EQ(storedAccounts::current().pwd, "New-pass-2");
}

TEST_F(AccountPlatform, ALoginIsSignedVerifiedAndRemembered) {
    startEmpty();
    open(SDK_LOGIN_VIEW);
    player.tap("btnLogin").waitForText(_LANG("LOGIN_ACCOUNT_IS_NULL"));
    // The name is trimmed and put into lower case before it is sent, as the signature below shows.
    // A password of blanks counts as empty.
    player.type("pnlAccount/box", " FINN ").type("pnlPwd/box", "  ").tap("btnLogin");
    player.waitForText(_LANG("LOGIN_PWD_IS_NULL"));
    // Neither incomplete input has caused a request.
    EXPECT_EQ(calls(API), 0U);
    // Differs from the real password in the case of one letter, which is enough to be refused.
    player.type("pnlPwd/box", "old-pass-1").tap("btnLogin").waitForText("The password is wrong.");
    EXPECT_TRUE(storedAccounts::remembered().empty());

    player.type("pnlPwd/box", "Old-pass-1").tap("btnLogin").waitForClosed(SDK_LOGIN_VIEW);
    EXPECT_TRUE(model().getTarvoUserData()->tarvoUserId);
    EXPECT_EQ(storedAccounts::remembered().at(0).pwd, "Old-pass-1");
    EXPECT_EQ(storedAccounts::current().account, "finn");

    // Form 0 is the refused login and form 1 the accepted one; their nonces must differ.
    const auto forms = server.web().received(API);
    const std::string nonce = forms.at(1).text("nonceStr");
    EXPECT_EQ(nonce.size(), 16U);
    EXPECT_NE(nonce, forms[0].text("nonceStr"));
    // The fields stand in alphabetical order as name=value with nothing between them. The key
    // follows the last one, and MD5 is taken of the whole text.
    EXPECT_EQ(forms[1].text("sign"), md5("account=finnchannelId=5cpId=1gameId=1001imei=" + device().identifier() +
                                         "mac=" + device().hardwareAddress() + "method=loginnonceStr=" + nonce +
                                         "password=Old-pass-1type=1" + PLATFORM_KEY));
    const auto check = server.web().received(VERIFICATION).at(0);
    EXPECT_EQ(check.text("logicChannelID"), "3801");
    // Here the pairs are joined by an ampersand, but the key again follows directly.
    EXPECT_EQ(check.text("sign"), md5("appID=1&channelID=38&extension=" + check.text("extension") + PLATFORM_KEY));
}

TEST_F(AccountPlatform, FailuresToastAndLeaveTheScreenUsable) {
    options.platformConfig = Json::object({{"pid", 1}});
    startEmpty();
    open(SDK_LOGIN_VIEW);
    player.tap("btnReg").waitForText("not signed correctly");
    // With this pid the form goes out empty, and the server turns it down as unsigned.
    EXPECT_EQ(server.web().received(API).at(0).body, "");
    // An answer that is not JSON must end in a message too, with the window still there for the
    // next tap.
    server.web().replyTo(API).replaceBytes("<html>");
    player.tap("btnReg").waitForText(_LANG("REQUEST_SERVER_DATA_FAILURE"));
    player.tap("btnQQ").waitForClosed(SDK_LOGIN_VIEW);
}

TEST_F(AccountPlatform, RegistersWithTheSuggestionsOrByPhone) {
    startEmpty();
    open(SDK_LOGIN_VIEW);
    player.tap("btnReg").waitFor(SDK_REG_VIEW).wait(POP_IN);
    // The window fills both boxes itself. The suggested password is shown in plain letters, so the
    // player can note it down.
    const std::string name = Player::textOf("pnlAccount/box");
    const std::string suggested = Player::textOf("pnlPwd/box");
    player.tap("btnReg").waitForClosed(SDK_REG_VIEW);
    ASSERT_NE(accounts.find(name), nullptr);
    EXPECT_TRUE(accounts.find(name)->password.matches(suggested)) << "the suggestion is readable";

    const char* phone = "13900139000";
    open(SDK_REG_VIEW);
    player.tap("pnlTabPhone").type("pnlPhone/box", phone).type("pnlPwd/box", "Phone-pass").tap("btnGetCode");
    // A password that the player types is hidden, unlike the suggested one.
    EXPECT_FALSE(player.sees("Phone-pass"));
    // After a wrong code the phone and the password stay filled in, so the code alone is typed
    // again.
    player.type("pnlCode/box", "0").tap("btnReg").waitForText("The code is wrong.");
    player.type("pnlCode/box", code(phone)).tap("btnReg").waitForClosed(SDK_REG_VIEW);
    ASSERT_NE(accounts.findByPhone(phone), nullptr);
    EXPECT_TRUE(accounts.findByPhone(phone)->password.matches("Phone-pass"));
    EXPECT_EQ(storedAccounts::remembered().at(0).account, phone);
}

TEST_F(AccountPlatform, AResetNeedsTheCodeAndKeepsThePasswordsCase) {
    startEmpty();
    // Calls the controller without asking for a code first. The callback stands for success and
    // must not run.
    controller<LoginCtrl>()->specialPwdResetPassword(PHONE, "stolen-1", [](const Json&) { ADD_FAILURE(); });
    player.waitForText("Please ask for a new code.");

    open(SDK_LOGIN_VIEW);
    player.tap("btnForget").wait(POP_IN).type("pnlPhone/box", PHONE).tap("btnGetCode").wait(0.2);
    player.type("pnlCode/box", code()).tap("btnNext").wait(0.2);
    EXPECT_TRUE(player.seesWidget("btnReset"));
    EXPECT_FALSE(player.canTap("btnReset")) << "until the window has grown";
    // Going back and on again needs no new code.
    player.tap("btnCancel").tap("btnNext").wait(POP_IN).type("pnlPwd/box", "New-Pass-2");
    EXPECT_FALSE(player.sees("New-Pass-2"));
    player.tap("btnReset").waitFor(SDK_LOGIN_VIEW);
    EXPECT_FALSE(viewManager->isOpen(SDK_SEARCH_PWD_VIEW));
    EXPECT_TRUE(accounts.find("finn")->password.matches("New-Pass-2"));
}

TEST_F(AccountPlatform, TheDropDownFillsAndForgetsAccounts) {
    startEmpty();
    for (const std::string name : {"ann", "bob", "cyd"}) storedAccounts::remember({name, name + "-pass"});
    open(SDK_LOGIN_VIEW);
    // Choosing an entry fills in both boxes and closes the list.
    player.tap("btnShow").tap("bob");
    EXPECT_FALSE(player.seesWidget("pnlMoreAccount"));
    EXPECT_EQ(typedIn("pnlPwd/box"), "bob-pass");

    // Deleting asks first. After a cancel all three accounts remain, and the list is still open
    // for the next tap.
    player.tap("btnShow").tap("ann/btnDel").wait(POP_IN).tap("btnCancel");
    EXPECT_EQ(storedAccounts::remembered().size(), 3U);
    player.tap("ann/btnDel").wait(POP_IN).tap("SDK_DEL_VIEW/btnDel");
    // The deleted account was not the chosen one, so the boxes keep their text.
    EXPECT_EQ(typedIn("pnlAccount/box"), "bob");
    // The newest account is on top, so with ann gone the last row is bob. Deleting the account
    // that fills the boxes empties them.
    player.tap(Player::find("listAccount").children()[0]->children().back()->child("btnDel"));
    player.wait(POP_IN).tap("SDK_DEL_VIEW/btnDel");
    EXPECT_EQ(typedIn("pnlAccount/box") + typedIn("pnlPwd/box"), "");
    EXPECT_EQ(Player::textsIn("pnlMoreAccount"), std::vector<std::string>{"cyd"});
    // The list shrinks to the one row that is left.
    EXPECT_EQ(Player::find("listAccount").size().height, 50);
    EXPECT_EQ(storedAccounts::remembered().size(), 1U);
}

TEST_F(AccountPlatform, AChannelUserIsBoundOnlyWhenTheShopAgrees) {
    options.global = Json::object({{"useSdk", true}});
    options.platformConfig = Json::object({{"pid", 22}});
    // Lists the platform of this test in the special config, which has to be in place before the
    // start.
    installFile("src/config/sdk_special_config.json", R"({"key": "pid", "rows": [{"pid": 22}]})");
    startEmpty();
    const ChannelLogin user{.userID = "u-77"};
    controller<LoginCtrl>()->sdkLogin(user);
    player.waitFor([] { return model().getTarvoUserData().has_value(); });
    EXPECT_FALSE(model().isBindTarvoUser());

    open(LOGIN_BIND_ACCOUNT, BindAccountParams{PHONE, "open-1", user});
    // Refuses the step that ties the channel user to the account, after the account itself has
    // been registered.
    server.web().replyTo("lockUserTarvoId").refuse(1);
    player.type("imgInputBg1/box", " Pearl ").type("imgInputBg2/box", " Deep-Sea ").tap("btnBind");
    player.waitForText(_LANG("SDK_BIND_FAILED"));
    EXPECT_FALSE(model().isBindTarvoUser());
    // The account exists although the binding failed. Its name was trimmed and put into lower
    // case, its password trimmed with the case kept.
    EXPECT_TRUE(accounts.find("pearl")->password.matches("Deep-Sea"));

    server.web().replyTo("lockUserTarvoId").restore();
    // The first name is taken by now, so a new one is needed; the password is still in its box.
    player.type("imgInputBg1/box", "pearl2").tap("btnBind").waitForClosed(LOGIN_BIND_ACCOUNT);
    EXPECT_TRUE(model().isBindTarvoUser());
    EXPECT_TRUE(keyValueStore().getBool("isBind"));

    // After another start the channel login alone reports the user as bound, without the window.
    startEmpty();
    controller<LoginCtrl>()->sdkLogin(user);
    player.waitFor([] { return model().isBindTarvoUser(); });
}

}  // namespace
}  // namespace reef::test
