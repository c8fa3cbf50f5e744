/*
 * Works through the windows around the login view as a player does: notices, agreement, role
 * creation, registration, recovery of a password and the change of account. Widgets are addressed
 * by name or by path, and results are read from their texts, from storedAccounts and from the
 * requests that the server received. Settings and stored accounts outlive a restart within a test,
 * and several tests start the app again to see what it remembers. A reply has to be changed before
 * the press that sends the request.
 */
#include "app/error_code.h"
#include "app/views/login/login_params.h"
#include "engine/base/format.h"
#include "engine/input/keyboard_focus.h"
#include "engine/system/crypto.h"
#include "engine/system/key_value_store.h"
#include "engine/ui/check_box.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/scroll_view.h"
#include "login_test.h"

namespace reef::test {
namespace {

/// Whether a text has a Chinese character in it.
bool hasHan(std::string_view text) {
    // Their UTF-8 forms begin with the bytes 0xE4 to 0xE9.
    return std::ranges::any_of(text, [](char c) {
        // A plain char may be signed, and bytes from 0x80 up would then be negative and never
        // reach the range.
        const auto byte = static_cast<unsigned char>(c);
        // For example 珊 is E7 8F 8A and is found by its first byte. The bytes that follow a first
        // byte lie between 0x80 and 0xBF, so they cannot match by accident.
        return byte >= 0xE4 && byte <= 0xE9;
    });
}

class LoginScreens : public LoginTest {
protected:
    // Needs the switch tab to be open. The confirmation comes before the server has checked the
    // password, so a wrong one passes through it too and is refused afterwards.
    void switchTo(std::string_view account, std::string_view password) {
        player.type("account_bg/box", account).type("pwd_bg/box", password).tap("login_btn");
        player.tap("LOGIN_INFO_SUC_TIP_VIEW/confirm_btn");
    }

    /// A new device's guest registers "sailor" and comes back to the login view; the guest's account is returned.
    Credentials registerAfterTheGuest() {
        startAtLoginView();
        player.waitFor([] { return !storedAccounts::current().account.empty(); });
        // Has to be read before the registration, which makes "sailor" the current account.
        const Credentials guest = storedAccounts::current();
        player.tap("change_btn").tap("register_btn");
        player.type("account_bg_rg/box", "sailor").type("pwd_bg_rg/box", "123456");
        player.type("pwd_again_bg_rg/box", "123456").tap("register_btn_rg").waitFor(CREATE_ROLE_VIEW);
        // Leaves role creation without making a role, so a later login of either account ends at
        // CREATE_ROLE_VIEW again.
        stop();
        startAtLoginView();
        return guest;
    }

    /// Opens the login view as the player meets it, without marking the notices as seen.
    bool noticesOpenByThemselves() {
        // The settings survive this start, so calling the helper twice shows whether the notices
        // were remembered as seen.
        startEmpty();
        viewManager->showView(LOGIN_VIEW);
        player.wait(0.3);
        return viewManager->isOpen(ANNOUNCEMENT_VIEW);
    }
};

TEST_F(LoginScreens, ARefusedGuestAccountIsNotStoredAndTheStartButtonStaysInert) {
    // The refusal carries an account name all the same, to show that the error decides and the
    // data beside it is not stored.
    server.web().replaceReply("fastRegister", server::ApiReply::error(7, Json::object({{"accountName", "ghost"}})));
    startAtLoginView();
    player.waitForText(_LANG("REQUEST_SERVER_DATA_FAILURE")).tapAt(player.find("btnStart").worldBounds().center());
    EXPECT_EQ(storedAccounts::current().account, "");
    EXPECT_EQ(calls("login"), 0U);
}

TEST_F(LoginScreens, NoticesOpenByThemselvesWhenNewOrAboutMaintenance) {
    // The first call meets notices that this device has not seen; by the second one their version
    // is stored.
    EXPECT_TRUE(noticesOpenByThemselves());
    EXPECT_FALSE(noticesOpenByThemselves());

    // A refused request opens nothing and leaves the stored version as it was.
    server.web().replyTo("getNoticeInfo").refuse(7).once();
    EXPECT_FALSE(noticesOpenByThemselves());
    EXPECT_EQ(keyValueStore().getInteger("announce"), operatorService.notices.version);

    // The version has not changed, so it is the type alone that opens the notices again.
    operatorService.notices.announce.back().type = NoticeType::MAINTAIN;
    EXPECT_TRUE(noticesOpenByThemselves());

    // With this switch on, notices are neither requested nor offered by a button. The record of
    // calls is emptied first, so that the zero below speaks of this start alone.
    operatorService.switches.set("announce", true);
    server.web().forgetReceived();
    EXPECT_FALSE(noticesOpenByThemselves());
    EXPECT_FALSE(player.seesWidget("btnAnnouncement"));
    EXPECT_EQ(calls("getNoticeInfo"), 0U);
}

TEST_F(LoginScreens, WithTheSdkTheLoginTypeIsAskedForOnceTheNoticesHaveClosed) {
    options.global = Json::object({{"useSdk", true}});
    ASSERT_TRUE(noticesOpenByThemselves());
    EXPECT_EQ(calls("getLoginType"), 0U);
    // The notices are not closed directly: they go with the login view, and that too counts as
    // their closing and lets the request out.
    viewManager->close(LOGIN_VIEW);
    player.waitForClosed(ANNOUNCEMENT_VIEW).wait(0.2);
    EXPECT_EQ(calls("getLoginType"), 1U);
}

TEST_F(LoginScreens, EachNoticeHasATabAndAShortOneHangsFromTheTop) {
    std::string longText;
    // Forty lines are more than the page can show, which gives it a range to scroll.
    for (int line = 0; line < 40; ++line) longText += "wave<br />";
    operatorService.notices.announce = {{.title = "Long", .content = longText}, {.title = "Short", .content = "Ahoy"}};
    startAtLoginView();
    player.tap("btnAnnouncement");
    auto& page = player.find<ScrollView>("listContent");
    const float range = page.range().y;
    EXPECT_GT(range, 0);
    // Leaves the page at its end, the position in which a short text would be out of sight if the
    // page did not go back to the top.
    page.scrollToEnd();

    // The second tap must not switch off the tab that is already chosen, though a tab is a check
    // box.
    player.tap("listTab/Short").tap("listTab/Short");
    EXPECT_EQ(player.textOf("txtTitle"), "Short");
    EXPECT_FALSE(player.find<CheckBox>("noticeTab").isSelected());
    EXPECT_TRUE(player.find<CheckBox>("Short/noticeTab").isSelected());
    // The range stays as the long text made it, so the short text is seen only because it sits at
    // the top of that space.
    EXPECT_EQ(page.range().y, range);
    EXPECT_TRUE(page.worldBounds().contains(player.find("txtContent").worldBounds().center()));
}

TEST_F(LoginScreens, TheAgreementIsOfferedInChineseOutsideReviewAndReadOnce) {
    startAtLoginView();
    EXPECT_FALSE(player.seesWidget("disclaimer_btn"));

    setLanguage("cn");
    installFile("disclaimer_config.json", R"({"content":"<b>First</b>"})");
    startAtLoginView();
    // The tags are shown as plain characters, and a tap beside the text closes the view.
    player.tap("disclaimer_btn").waitForText("<b>First</b>").tapAt({20, 300}).waitForClosed(DISCLAIMER_VIEW);
    // The text still appears after the file is spoiled, so the second opening uses what the first
    // one read.
    installFile("disclaimer_config.json", "spoiled");
    player.tap("disclaimer_btn").waitForText("<b>First</b>");

    options.switches.IS_SUBMIT = true;
    startAtLoginView();
    EXPECT_FALSE(player.seesWidget("disclaimer_btn"));
    player.tap("change_btn").waitForText(_LANG("LOGIN_INPUT_TIP_2"));
    EXPECT_FALSE(player.seesWidget("forget_pwd"));
    // Opened directly, past the hidden button, the view falls back on its text for a missing
    // agreement.
    viewManager->showView(DISCLAIMER_VIEW);
    EXPECT_TRUE(player.sees(_LANG("DISCLAIMER_MISSING")));
}

TEST_F(LoginScreens, TheVersionShowsUntilATouchEndsOnItsPanel) {
    startAtLoginView();
    const Vec2 corner = player.find("Panel_version").worldBounds().center();
    EXPECT_FALSE(player.sees("version : 1.0.1"));
    // The touch shows the version and ends away from the panel, so it stays. The tap below ends on
    // the panel and hides it.
    player.press(corner).moveTo(SCREEN_CENTER).release();
    EXPECT_TRUE(player.sees("version : 1.0.1"));
    player.tapAt(corner);
    EXPECT_FALSE(player.sees("version : 1.0.1"));
}

TEST_F(LoginScreens, RoleCreationStaysOpenUntilTheNameIsAccepted) {
    const std::string taken = role().nickname;
    startAtLoginView();
    player.tap("btnStart").waitFor(CREATE_ROLE_VIEW).tap("btnRandom");
    const std::string suggested = player.textOf("nameBox");
    // Three capitals and a number from 1000 to 9999 make seven characters, just the length that
    // the name box allows.
    EXPECT_THAT(suggested, testing::MatchesRegex("[A-Z]{3}[1-9][0-9]{3}"));

    // A name that the filter refuses is replaced by the text that was there before.
    player.type("nameBox", "idiot").waitForText(_LANG("NICKNAME_IS_VALID"));
    EXPECT_EQ(player.textOf("nameBox"), suggested);
    // Blanks alone count as no name, and this is decided on the device: no request goes out.
    player.type("nameBox", "  ").tap("btnCreate").waitForText(_LANG("NICKNAME_IS_NULL"));
    EXPECT_TRUE(server.game().received(M_Auth.createRole).empty());
    // That a name is taken is known to the server alone, so this one does send a request, and the
    // view stays open after the refusal.
    player.type("nameBox", taken).tap("btnCreate").waitForText(errmsg(AuthError::nicknameIsExists));

    // The avatars go round in a ring from 1: left gives 5, right gives 1 again and the next right
    // gives 2.
    player.type("nameBox", "Finn").tap("btnLeft").tap("btnRight").tap("btnRight").tap("btnCreate");
    waitForHandOver();
    // The refused name was received first, so the last request is the one to look at.
    EXPECT_EQ(server.game().received(M_Auth.createRole).back().avatar, 2);
}

TEST_F(LoginScreens, RegistrationIsCheckedInOrderAndThenLogsIn) {
    struct Entry {
        const char* account;
        const char* password;
        const char* repeat;
        std::string toast;
    };
    startAsTester();
    player.tap("change_btn").tap("register_btn");
    const auto send = [&](const Entry& entry) {
        player.type("account_bg_rg/box", entry.account).type("pwd_bg_rg/box", entry.password);
        player.type("pwd_again_bg_rg/box", entry.repeat).tap("register_btn_rg");
    };
    // Each entry gets one check further than the one before, and the first ones break later rules
    // too, to show that only the first failure is told. Without its spaces " short " has five
    // bytes and is refused, while 珊瑚, two characters in six bytes, passes. The password likewise
    // fails with five characters and passes with six.
    for (const Entry& entry : {Entry{" short ", "123456", "x", _LANG("ACCOUNT_INVALID")},
                               Entry{"珊瑚", "12345", "x", _LANG("PASSWORD_INVALID")},
                               Entry{"珊瑚", "123456", "", _LANG("LOGIN_INPUT_TIP_7")},
                               Entry{"珊瑚", "123456", "123457", _LANG("LOGIN_INPUT_TIP_8")},
                               Entry{"tester", "123456", "123456", _LANG("LOGIN_TOAST_USER_EXISTS")}}) {
        send(entry);
        player.waitForText(entry.toast);
    }
    // Only the last entry passed the checks on the device and reached the server.
    EXPECT_EQ(calls("register"), 1U);

    // Outer spaces are cut off, so the two passwords count as equal. The & and = would split a
    // form body if they were not encoded, so the server must get them back unharmed.
    send({"珊瑚", " Moron&co=1 ", "Moron&co=1"});
    player.waitFor(CREATE_ROLE_VIEW);
    EXPECT_FALSE(viewManager->isOpen(CHANGE_COUNT_VIEW));
    EXPECT_EQ(storedAccounts::current().account, "珊瑚");
    EXPECT_TRUE(accounts.find("珊瑚")->password.matches("Moron&co=1"));

    // The account that the device had is still offered, with its password.
    viewManager->showView(SDK_LOGIN_VIEW);
    player.tap("btnShow").tap("tester");
    EXPECT_EQ(Player::find<EditBox>("pnlPwd/box").getText(), PASSWORD);
}

TEST_F(LoginScreens, AnotherAccountIsStoredOnlyOnceItHasLoggedIn) {
    server::Account& other = accounts.create("sailor", "forgotten");
    startAsTester();
    player.tap("change_btn");
    switchTo("sailor", "guess");
    player.waitFor(LOGIN_INFO_FAIL_VIEW).tap("LOGIN_INFO_FAIL_VIEW/cancel_btn").tap("forget_pwd");

    // Ten digits are one short of a phone number as this form takes it; the next line has eleven.
    player.type("phone_bg/box", "1380013800").tap("code_btn").waitForText(_LANG("PHONE_LENGTH_ERROR"));
    player.type("phone_bg/box", "13800138000").type("text_bg/box", "246").tap("GET_LOGIN_INFO_VIEW/confirm_btn");
    player.waitForText(_LANG("PWD_IS_NULL"));
    // Both mistakes are caught on the device, so neither a code nor a change of password was asked
    // for.
    EXPECT_EQ(calls("sendActiveCodeByMobile") + calls("setPwd"), 0U);
    // The form's toasts rise beneath its boxes instead of over them.
    const float lowestBox = player.find("password_bg").worldBounds().y;
    // A toast moves while it shows, so its upper edge is compared at three moments, half a second
    // apart. Heights grow upwards, hence the test for less than the lower edge of the box.
    for (int step = 0; step < 3; ++step) {
        EXPECT_LT(player.find("strip").worldBounds().top(), lowestBox);
        player.wait(0.5);
    }

    server.web().replyTo("setPwd").refuse(21).once();
    // The word that role creation refuses in a nickname is allowed in a password.
    player.type("password_bg/box", "No-Idiot")
        .tap("GET_LOGIN_INFO_VIEW/confirm_btn")
        .waitForText(_LANG("LOGIN_TOAST_CODE_WRONG"));
    server.web().replaceReply("setPwd", {});
    // The empty reply set above stands in for the server's own handling, so the new password has
    // to be put into the account by hand.
    accounts.setPassword(other, "No-Idiot");
    // Nothing is typed again: after the refusal the form still holds the phone number, the code
    // and the password.
    player.tap("GET_LOGIN_INFO_VIEW/confirm_btn").tap("GET_LOGIN_INFO_SUC_VIEW/confirm_btn");
    // The hash covers phone, key, code and password joined without separators, so their order
    // matters.
    EXPECT_EQ(server.web().received("setPwd").back().text("originStr"),
              md5("13800138000" + std::string(API_KEY) + "246No-Idiot"));
    // Setting a new password logs nobody in, so the device keeps its own account until the login
    // below succeeds.
    EXPECT_EQ(storedAccounts::current().account, "tester");
    EXPECT_EQ(storedAccounts::current().pwd, PASSWORD);

    player.tap("change_btn");
    switchTo("sailor", "No-Idiot");
    player.waitFor(CREATE_ROLE_VIEW);
    EXPECT_EQ(storedAccounts::current().account, "sailor");
    EXPECT_EQ(storedAccounts::current().pwd, "No-Idiot");
}

TEST_F(LoginScreens, AGuestThatTheServerNoLongerKnowsIsOfferedANewGuestWhileATypedUnknownNameIsOnlyTold) {
    // As after the server started from a clean state: the device remembers a guest that it has never heard of.
    startAs({"guest0417", "5f0c3a9e21b7d4e86a10"});
    const std::string offer = formatText(_LANG("LOGIN_UNKNOWN_ACCOUNT"), "guest0417");
    // An unknown name typed on the switch tab is the player's own slip: it is told, and the device's account stays.
    player.tap("change_btn");
    // The server does not know this name either, but it is not the one the device has stored, so a
    // toast tells of it and no new guest is offered.
    switchTo("nobody1", "whatever");
    player.waitForText(_LANG("LOGIN_TOAST_NO_SUCH_USER"));
    EXPECT_FALSE(player.sees(offer));
    EXPECT_EQ(storedAccounts::current().account, "guest0417");

    player.wait(2).tap("btnStart").waitForText(offer);
    EXPECT_FALSE(isWaiting());
    player.tap(_LANG("CANCEL"));
    // Cancelling registers nothing, and the start button brings the offer up again.
    EXPECT_EQ(calls("fastRegister"), 0U);
    player.tap("btnStart").waitForText(offer).tap(_LANG("LOGIN_NEW_GUEST"));
    // The new guest comes with a later answer, so the change of name is the sign that it has
    // arrived.
    player.waitFor([] { return storedAccounts::current().account != "guest0417"; });
    EXPECT_EQ(calls("fastRegister"), 1U);
    EXPECT_TRUE(player.sees(storedAccounts::current().account));
    player.tap("btnStart").waitFor(CREATE_ROLE_VIEW);
}

TEST_F(LoginScreens, TheNameOfARememberedAccountBringsItsPasswordToTheSwitchTab) {
    const Credentials guest = registerAfterTheGuest();
    player.tap("change_btn");
    const auto& password = Player::find<EditBox>("pwd_bg/box");
    // A null typedPassword leaves the password box alone, while an empty one clears it by hand.
    struct Step {
        const char* typedPassword;
        std::string account;
        std::string shown;
    };
    // A filled password goes with the name that brought it; one that the player typed stays.
    for (const auto& [typed, account, shown] :
         {Step{nullptr, "stranger", ""}, Step{nullptr, guest.account, guest.pwd}, Step{nullptr, "stranger", ""},
          Step{"typed", "sailor", "typed"}, Step{"", guest.account, guest.pwd}}) {
        // In order: an unknown name leaves the box empty, the guest's name fills it and "stranger"
        // empties it again. After "typed" the name "sailor" changes nothing, although its own
        // password is remembered. Once the box has been cleared, the guest's name can fill it
        // again.
        if (typed != nullptr) player.type("pwd_bg/box", typed);
        player.type("account_bg/box", account);
        EXPECT_EQ(password.getText(), shown) << account;
    }
    // No password was typed for this login, so it works only if the filled one is right.
    player.tap("login_btn").tap("LOGIN_INFO_SUC_TIP_VIEW/confirm_btn").waitFor(CREATE_ROLE_VIEW);
    EXPECT_EQ(server.web().received("login").back().text("accountName"), guest.account);
    EXPECT_EQ(storedAccounts::current().account, guest.account);
}

TEST_F(LoginScreens, TheSwitchTabOffersTheRememberedAccountsAndATapTakesTheGuestBack) {
    const Credentials guest = registerAfterTheGuest();
    player.tap("change_btn").tap("btnShow");
    // The account used last stands first, so "sailor" comes before the guest.
    EXPECT_EQ(Player::textsIn("pnlMoreAccount"), (std::vector<std::string>{"sailor", guest.account}));
    player.tap(guest.account);
    EXPECT_FALSE(player.seesWidget("pnlMoreAccount"));
    EXPECT_EQ(player.textOf("account_bg/box"), guest.account);
    EXPECT_EQ(Player::find<EditBox>("pwd_bg/box").getText(), guest.pwd);
    player.tap("login_btn").tap("LOGIN_INFO_SUC_TIP_VIEW/confirm_btn").waitFor(CREATE_ROLE_VIEW);
    EXPECT_EQ(server.web().received("login").back().text("accountName"), guest.account);
    // The guest becomes the current account again once its login has gone through.
    EXPECT_EQ(storedAccounts::current().account, guest.account);
}

TEST_F(LoginScreens, TypingOverTheSuggestedNicknameReplacesItAndTheLimitIsTold) {
    startAtLoginView();
    player.tap("btnStart").waitFor(CREATE_ROLE_VIEW);
    const Vec2 box = Player::find("nameBox").worldBounds().center();
    // A finger that shifts a little as it taps still takes the suggestion whole.
    player.press(box).moveTo(box + Vec2{6, 0}).release();
    // Eight characters against a limit of seven leave "Tester1". The suggestion was seven long
    // itself, so this result also shows that it was replaced and not added to.
    keyboardFocus().typeText("Tester12");
    keyboardFocus().endEditing();
    player.waitForText(formatText(_LANG("INPUT_AT_MOST"), 7));
    EXPECT_EQ(player.textOf("nameBox"), "Tester1");

    // A name of the player's own is no suggestion: a tap puts the caret in it.
    player.press(box).release();
    // The caret goes to the end, backspace takes the 1 and the exclamation mark fills its place:
    // "Tester!" has seven characters again.
    keyboardFocus().pressKey(EditKey::end);
    keyboardFocus().pressKey(EditKey::backspace);
    keyboardFocus().typeText("!");
    keyboardFocus().endEditing();
    player.tap("btnCreate");
    waitForHandOver();
    EXPECT_EQ(server.game().received(M_Auth.createRole).back().nickname, "Tester!");
}

TEST_F(LoginScreens, TheAccountWindowsSpeakEnglishToAnEnglishPlayer) {
    startAtLoginView();
    struct Window {
        // A reference to a view's key, which must outlive the list. Windows that take no
        // parameters leave params empty.
        const ViewKey& key;
        std::any params;
        const char* tab = nullptr;
    };
    for (const Window& window :
         {Window{LOGIN_INFO_FAIL_VIEW}, Window{GET_LOGIN_INFO_SUC_VIEW},
          Window{GET_LOGIN_INFO_FAIL_VIEW, GetLoginInfoFailParams{"800123456"}}, Window{SDK_LOGIN_VIEW},
          Window{SDK_REG_VIEW, {}, "pnlTabPhone"}, Window{SDK_SEARCH_PWD_VIEW}}) {
        viewManager->showView(window.key, window.params);
        // Lets the window finish opening before its texts are read or a tab is tapped.
        player.wait(0.6);
        if (window.tab != nullptr) player.tap(window.tab);
        const auto texts = Player::textsIn(window.key.name);
        // Without this a window that shows no text would pass, as the loop below would have
        // nothing to check.
        EXPECT_FALSE(texts.empty()) << window.key.name;
        for (const std::string& text : texts) EXPECT_FALSE(hasHan(text)) << window.key.name << " shows " << text;
        viewManager->close(window.key);
    }
}

}  // namespace
}  // namespace reef::test
