/*
 * Works through the settings pop-up tab by tab, then through binding a phone, and last calls the
 * server's store of SMS codes directly. Opening the settings here logs in afresh, so a second
 * opening within a test stands for a restart and picks up changed switches and stored values. The
 * binding tests run the same steps on two different screens, and there reopening keeps the
 * session.
 */
#include "app/error_code.h"
#include "app/models/buried/buried_const.h"
#include "app/models/login/stored_accounts.h"
#include "app/protocol/mobile.h"
#include "app/views/setting/setting_params.h"
#include "engine/base/format.h"
#include "engine/ui/image_view.h"
#include "engine/ui/slider.h"
#include "server/gift_code_service.h"
#include "server/operator_service.h"
#include "server/sms_codes.h"
#include "support/game_test.h"
#include "support/role_record.h"
#include "support/system_probes.h"

namespace reef::test {
namespace {

using SettingConst::Tab;

constexpr const char* PHONE = "13800138000";

class Settings : public GameTest {
protected:
    void open(Tab tab = Tab::INFO) {
        startWithRecord(*this);
        viewManager->showView(SETTING_VIEW, SettingParams{tab});
    }
};

TEST_F(Settings, AvatarAndNicknameChangeOnlyWhenSaved) {
    open();
    // The avatars form a ring of five: one step left of 1 gives 5, and two steps right from there
    // lead over 1 to 2, the number saved at the end.
    player.tap("btnLeft");
    EXPECT_EQ(player.find<ImageView>("imgAvatar").image(), "avatars/avatar_5.png");
    player.tap("btnRight").tap("btnRight");

    // A name of blanks counts as no name. The refusal covers the whole save, so the server keeps
    // avatar 1 although 2 is chosen.
    player.type("boxNickname", "  ").tap("btnSave").waitForText(_LANG("NICKNAME_IS_NULL"));
    EXPECT_EQ(role().avatar, 1);

    player.tap("btnRandName").tap("btnSave").waitForText(_LANG("SETTING_CHANGE_SUCCESS"));
    EXPECT_THAT(role().nickname, testing::MatchesRegex("[A-Z]{3}[1-9][0-9]{3}"));
    EXPECT_EQ(role().avatar, 2);
    EXPECT_EQ(modelOf<RoleCtrl>().getNickName(), role().nickname);
}

TEST_F(Settings, VolumesApplyAtOnceAndSurviveARestart) {
    open(Tab::SOUND);
    EXPECT_EQ(player.find<Slider>("sldSound").percent(), 25);
    // Both drags start from the stored defaults and go in opposite directions, so mixed-up sliders
    // would fail the checks below.
    player.drag("sldSound", {80, 0}).drag("sldMusic", {-80, 0});
    const float sound = player.find<Slider>("sldSound").percent();
    const float music = player.find<Slider>("sldMusic").percent();
    EXPECT_GT(sound, 60);
    EXPECT_LT(music, 40);
    // Sliders count from 0 to 100 and the audio from 0 to 1, so 25 percent is a volume of 0.25.
    EXPECT_FLOAT_EQ(audio().musicVolume(), music / 100);

    open(Tab::SOUND);
    EXPECT_FLOAT_EQ(audio().effectsVolume(), sound / 100);
    EXPECT_EQ(player.find<Slider>("sldMusic").percent(), music);

    player.drag("sldMusic", {-400, 60});
    EXPECT_EQ(audio().musicVolume(), 0) << "a finger that overshoots the slider mutes as well";
}

TEST_F(Settings, APastedCouponPaysOnce) {
    auto& gifts = server.feature<server::GiftCodeService>().gifts;
    // A second code with the same contents as the first, hence of the same kind. It lets the test
    // tell a used code from a used kind.
    gifts["AGAIN"] = gifts.at("WELCOME");
    const auto goldBefore = role().gold;
    open(Tab::GIFT_CODE);

    player.tap("btnEnterCode").waitForText(_LANG("ERRORCODE_MSG_TIPS_3"));
    // Blanks and lower case are forgiven, so this is taken as WELCOME. Pasting has to replace the
    // typed "old"; added to it, the text would match no code.
    device().setClipboard(" welcome ");
    player.type("boxGiftCode", "old").tap("paste_btn").tap("btnEnterCode").waitFor(AWARD_VIEW);
    EXPECT_TRUE(player.sees("20,000 Gold"));
    EXPECT_EQ(modelOf<RoleCtrl>().getGold(), goldBefore + 20000);

    open(Tab::GIFT_CODE);
    player.type("boxGiftCode", "WELCOME").tap("btnEnterCode").waitForText("This code has been used.");
    player.type("boxGiftCode", "AGAIN").tap("btnEnterCode").waitForText("You have already used a code of this kind.");
    // The two refusals differ in their message, but neither pays: the gold has grown by a single
    // 20,000.
    EXPECT_EQ(role().gold, goldBefore + 20000);
    EXPECT_EQ(player.tap("clean_btn").textOf("boxGiftCode"), "");
}

TEST_F(Settings, HiddenTabsLeaveNoGap) {
    open();
    // Takes the height of a tab on the screen, so a tab that moves up shows the height of the one
    // it replaces.
    const auto placeOf = [&](const char* tab) { return player.find(tab).worldBounds().y; };
    const float secondPlace = placeOf("tabItem2");
    const float thirdPlace = placeOf("tabItem3");

    server.feature<server::OperatorService>().switches.set("appstore", true);
    open();
    EXPECT_FALSE(player.seesWidget("tabItem2"));
    EXPECT_EQ(placeOf("tabItem3"), secondPlace);
    EXPECT_EQ(placeOf("tabItem4"), thirdPlace);

    // Switched off again, so that the second half depends on IS_SUBMIT alone. That hides the
    // second tab as well, and the fourth with it.
    server.feature<server::OperatorService>().switches.set("appstore", false);
    options.switches.IS_SUBMIT = true;
    open();
    EXPECT_EQ(placeOf("tabItem3"), secondPlace);
    EXPECT_FALSE(player.seesWidget("tabItem4"));
}

TEST_F(Settings, StepsAreSentAsThePopupLeaves) {
    using Step = BuriedConst::setting;
    open();
    // The screen opens on INFO and tabItem1 is then tapped twice, yet INFO is expected 2 times,
    // not 3. The tap at (5, 5) falls beside the pop-up and closes it.
    player.tap("tabItem1").tap("tabItem3").tap("tabItem1").tapAt({5, 5}).waitForClosed(SETTING_VIEW);
    player.waitFor([&] { return !server.web().received("accountStepLog").empty(); });

    const auto sent = server.web().received("accountStepLog").back();
    const Json steps = Json::parse(sent.text("data")).value();
    std::map<int, int> counts;
    // Assigns rather than adds: a step listed twice would keep its last count and fail the
    // comparison.
    for (const Json& step : steps) counts[step["val"].asInt()] = step["num"].asInt();
    const std::map<int, int> expected{
        {Step::CLICK_ICON, 1}, {Step::INFO, 2}, {Step::SOUND_SETTING, 1}, {Step::CLOSE, 1}};
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(sent.number("role_id"), role().id);
}

// What differs between the two screens on which a phone can be bound. The field names are the same
// on both, only the view and its buttons change.
struct BindingScreen {
    const ViewKey* view;
    const char* codeButton;
    const char* bindButton;
};

// GoogleTest finds this by its name and uses it to label the tests, so view names must be unique
// and consist of letters, digits and underscores.
void PrintTo(const BindingScreen& screen, std::ostream* out) {
    *out << screen.view->name;
}

class PhoneBinding : public GameTest, public testing::WithParamInterface<BindingScreen> {
protected:
    // GetParam() can already be used here, because GoogleTest sets the parameter before it
    // constructs the fixture.
    PhoneBinding() {
        startWithRecord(*this);
        open();
    }

    // Unlike the opening in Settings, this one does not log in, so reopening the screen stays
    // within the same session.
    void open() { viewManager->showView(*GetParam().view, SettingParams{Tab::BIND_PHONE}); }
    Player& askForCode(const char* phone) { return player.type("boxPhone", phone).tap(GetParam().codeButton); }
    Player& bind(const std::string& code, const char* password) {
        return player.type("boxCode", code).type("boxPassword", password).tap(GetParam().bindButton);
    }
    // Reads the code from the server's store in place of a text message, so it is of use only
    // after a code has been sent.
    std::string sentCode() { return server.feature<server::SmsCodes>().codeFor(PHONE); }
};

TEST_P(PhoneBinding, PaysTheRewardAndBecomesTheStoredLogin) {
    // Stores the old login first, so that binding has an entry to replace.
    storedAccounts::setCurrent({role().account, std::string(PASSWORD)});
    const auto goldBefore = role().gold;
    askForCode(PHONE).waitForText(_LANG("SETTING_SEND_VERIFY_CODE_SUC"));
    bind("1", "secret").waitForText(errmsg(MobileError::notMatch));
    EXPECT_FALSE(modelOf<RoleCtrl>().isBindPhone());

    // The wrong try before has not used up the code. The blanks around the password are cut off;
    // what remains is two characters, but six bytes in UTF-8, and is accepted where the five of
    // "12345" are refused.
    bind(sentCode(), " 密码 ").waitForText(_LANG("SETTING_BIND_PHONE_SUCCESS")).waitForText("x5,000");
    EXPECT_EQ(player.textOf("txtPhoneNumber"), PHONE);
    EXPECT_FALSE(player.seesWidget(GetParam().bindButton));
    EXPECT_EQ(modelOf<RoleCtrl>().getGold(), goldBefore + 5000);
    EXPECT_EQ(storedAccounts::current().account, PHONE);
    EXPECT_TRUE(accountOf(*this).password.matches("密码"));
    // Both names of the account are remembered with the new password.
    for (const Credentials& entry : storedAccounts::remembered()) EXPECT_EQ(entry.pwd, "密码") << entry.account;
    EXPECT_EQ(storedAccounts::remembered().size(), 2U);
}

TEST_P(PhoneBinding, TheFirstFailedCheckIsShownAndNothingIsSent) {
    askForCode("").waitForText(_LANG("SETTING_PHONE_NUM_NULL"));
    bind("", "").waitForText(_LANG("SETTING_VERIFY_CODE_NULL"));
    // Six blanks are long enough but count as empty, so the message is the one for a missing
    // password and not for an invalid one.
    bind("1", "      ").waitForText(_LANG("LOGIN_PWD_IS_NULL"));
    bind("1", "12345").waitForText(_LANG("PASSWORD_INVALID"));
    EXPECT_TRUE(server.game().received(M_Mobile.sendActiveCode).empty());
    EXPECT_TRUE(server.game().received(M_Mobile.checkActiveCode).empty());
}

TEST_P(PhoneBinding, ThePauseBetweenCodesOutlastsTheScreen) {
    askForCode(PHONE);
    viewManager->close(*GetParam().view);
    player.wait(10, 0.1);
    open();
    // Ten seconds have passed and 20 are left, so the pause lasts 30. It goes on running while the
    // screen is closed, and this tap sends nothing.
    askForCode(PHONE).waitForText(formatText(_LANG("SETTING_VERIFY_CODE_CD"), 20));
    skipTime(20);
    askForCode(PHONE);
    EXPECT_EQ(server.game().received(M_Mobile.sendActiveCode).size(), 2U);
}

INSTANTIATE_TEST_SUITE_P(, PhoneBinding,
                         testing::Values(BindingScreen{&SETTING_VIEW, "btnGetVerify", "btnBind"},
                                         BindingScreen{&ROLE_BIND_PHONE, "btn_get_code", "btn_confirm"}),
                         testing::PrintToStringParamName());

TEST_F(Settings, AnSmsCodeIsGoodOnceAndNotAfterTooManyTriesOrTooLong) {
    using server::SmsCodes;
    auto& sms = server.feature<SmsCodes>();
    for (const char* phone : {"1", "2", "3"}) sms.send(phone);
    EXPECT_FALSE(sms.send("1"));

    const std::string code = sms.codeFor("1");
    EXPECT_TRUE(sms.redeem("1", code));
    EXPECT_FALSE(sms.redeem("1", code));
    // Wrong guesses use up the code of phone 2: afterwards even the right one fails. Phone 3 is
    // left untried until the end, so only its age can make it fail.
    for (int guess = 0; guess < SmsCodes::TRIES; ++guess) sms.redeem("2", "wrong");
    EXPECT_FALSE(sms.redeem("2", sms.codeFor("2")));
    skipTime(SmsCodes::LIFETIME + 1);
    EXPECT_FALSE(sms.redeem("3", sms.codeFor("3")));
}

}  // namespace
}  // namespace reef::test
