/*
 * Exercises the role window and what it changes: avatar, phone, nickname, password, equipped gun,
 * bag details and balances. Most tests open the window for a prepared role, act through its
 * widgets, then compare the screen with the server's record. Some put a value straight into the
 * client's role model to reach a state, such as a gun about to expire, without playing up to it.
 */
#include "app/error_code.h"
#include "app/models/catalogues.h"
#include "app/protocol/catch_fish.h"
#include "app/protocol/role.h"
#include "app/utils/table.h"
#include "app/views/role/bag_item.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "server/draws.h"
#include "server/sms_codes.h"
#include "support/game_test.h"
#include "support/role_record.h"
#include "utils/text_filter.h"

namespace reef::test {
namespace {

using testing::ElementsAre;
using Names = std::vector<std::string>;

// The helpers read widgets that are on screen, so the window, details box or lobby they name has
// to be open first.
class Profile : public GameTest {
protected:
    void open() {
        startWithRecord(*this);
        viewManager->showView(ROLE_INFO_VIEW);
    }

    // A gun's entry in the bag is a widget named after the gun, so the catalogue name serves both
    // for tapping it and for finding its state label.
    static std::string gunName(int id) { return _CONFIG<ShopGunRow>().at(id).name; }
    static std::string stateOf(int gunId) { return Player::textOf(gunName(gunId) + "/Text_9"); }
    static std::string shownAvatar() { return Player::find<ImageView>("ROLE_INFO_VIEW/imgAvatar").image(); }
    static std::string lobbyAvatar() { return Player::find<Button>("btn_playerHead").image(); }
    static Names shownButtons() {
        Names names;
        // Skips hidden children and keeps the child order, so comparisons with ElementsAre check
        // the order of the buttons as well.
        for (const auto& button : Player::find("ROLE_GUN_TIPS/buttons").children()) {
            if (button->isVisible()) names.push_back(button->name());
        }
        return names;
    }
    // Taps near the corner of the screen, outside the box, and waits until it is gone so that the
    // next tap reaches the bag.
    void closeDetails() { player.tapAt({5, 5}).waitForClosed(ROLE_GUN_TIPS); }
};

// A tapped avatar appears in the window and the lobby before the server knows of it; closing the
// window sends the choice.
TEST_F(Profile, AnAvatarShowsAtOnceAndGoesBackWhenRefused) {
    startInLobby();
    player.tap("btn_playerHead").tap("BtnAvatar").tap("btn_avater3");
    EXPECT_EQ(shownAvatar(), "avatars/avatar_3.png");
    EXPECT_EQ(lobbyAvatar(), "avatars/avatar_3.png");
    // The server's record still holds avatar 1 here and becomes 3 only after the close below.
    EXPECT_EQ(role().avatar, 1);
    player.tap("close_btn").waitForText(_LANG("SETTING_CHANGE_SUCCESS"));
    EXPECT_EQ(role().avatar, 3);

    // The delay leaves the refusal pending while the player goes on. After trying 2 and 4, the
    // picture must return to 3, the last avatar the server accepted, and not to 2.
    server.game().replyTo(M_Role.changeRoleInfo).refuse(SystemError::argument).delay(0.5);
    player.tap("BtnAvatar").tap("btn_avater2").tap("btn_avater4").tap("close_btn");
    player.waitForText(errmsg(SystemError::argument));
    EXPECT_EQ(shownAvatar(), "avatars/avatar_3.png");
    EXPECT_EQ(lobbyAvatar(), "avatars/avatar_3.png");
}

// Binding a phone brings 5,000 gold, which must show at once, and the number then appears as the
// account on the login view.
TEST_F(Profile, ABoundPhoneRaisesTheLobbysBalanceAndIsTheNextLogin) {
    const std::string phone = "13800138000";
    setLanguage("cn");
    logInToLobby();
    const auto goldBefore = role().gold;
    player.tap("btn_playerHead").tap("btnBindPhone").type("boxPhone", phone).tap("btn_get_code");
    // The code is read from the server in a new statement, after the tap that requests it; reading
    // it inside the chain above would come too early.
    player.type("boxCode", server.feature<server::SmsCodes>().codeFor(phone)).type("boxPassword", "Secret-1");
    player.tap("btn_confirm").waitFor(AWARD_VIEW).waitForText(std::to_string(goldBefore + 5000));
    EXPECT_EQ(player.textOf("txtphone"), phone);

    startAtLoginView();
    EXPECT_EQ(player.textOf("account_text"), phone);
    player.tap("btnStart");
    waitForLobby();
    EXPECT_EQ(modelOf<RoleCtrl>().getRoleId(), role().id);
}

// Three names take three ways: a listed word is rejected while typing, a usable name is shortened
// and saved, and a blank one is refused by the server.
TEST_F(Profile, ANicknameIsFilteredTrimmedAndLeftToTheServer) {
    open();
    installFile("words.dat", "shark|0");
    app->textFilter().init("words.dat");
    // The listed word is lower case and the typed one upper case, so the match ignores case. The
    // box then falls back to the current name.
    player.tap("btnChangeName").type("input_box_1", "a SHARK").waitForText(_LANG("NICKNAME_IS_VALID"));
    EXPECT_EQ(player.textOf("input_box_1"), "Marina");

    // The leading space and the second word are dropped, leaving Coral.
    player.type("input_box_1", " Coral reef").tap("btn_confirm").waitForText(_LANG("SETTING_CHANGE_SUCCESS"));
    EXPECT_EQ(player.textOf("txtName"), "Coral");

    player.tap("btnChangeName").type("input_box_1", " ").tap("btn_confirm");
    player.waitForText(errmsg(AuthError::nicknameIsInvalid));
    EXPECT_EQ(player.textOf("txtName"), "Coral");
}

// The phone and password buttons are hidden until the language is cn, and even then changing the
// password asks for a bound phone first.
TEST_F(Profile, ThePasswordChangesOnceAPhoneIsBound) {
    open();
    for (const char* name : {"btnBindPhone", "btnChangePassword", "txt_tips"}) EXPECT_FALSE(player.seesWidget(name));

    setLanguage("cn");
    open();
    player.tap("btnChangePassword").waitForText(_LANG("FUND_JOIN_BIND_PHONE"));
    // Sets the number in the client's model only; the open window must follow the change without
    // being shown again.
    modelOf<RoleCtrl>().setBindPhone(13800138000);
    EXPECT_EQ(player.textOf("txtphone"), "13800138000");
    EXPECT_FALSE(player.seesWidget("btnBindPhone"));

    // The form is checked step by step: old password present, new one present, both new entries
    // equal, and only then is the old password found wrong.
    player.tap("btnChangePassword").tap("btn_confirm").waitForText("请输入密码");
    player.type("input_box_1", "wrong").tap("btn_confirm").waitForText("请输入新密码");
    // The entries differ by a leading space alone, which must count as a difference. The final
    // check confirms that the space is kept in the stored password.
    player.type("input_box_2", " x").type("input_box_3", "x").tap("btn_confirm").waitForText("新密码不一致");
    player.type("input_box_3", " x").tap("btn_confirm").waitForText(_LANG("LOGIN_TOAST_OLD_PWD_WRONG"));
    player.type("input_box_1", PASSWORD).tap("btn_confirm").waitForClosed(ROLE_CHANGE_PASSWORD);
    EXPECT_TRUE(accountOf(*this).password.matches(" x"));
}

// Gun 1 is equipped at the start, so the first tap sends nothing; the single updateGun request
// counted at the end belongs to gun 9.
TEST_F(Profile, EquippingMovesTheMark) {
    open();
    player.tap(gunName(1)).tap("btn_equip");
    EXPECT_TRUE(player.sees(_LANG("PERPETUAL")));
    closeDetails();

    player.tap(gunName(9)).tap("btn_equip").waitForText(_LANG("SHOP_EQUIP_SUCCESS"));
    EXPECT_EQ(role().gun, 9);
    EXPECT_EQ(stateOf(9), _LANG("EQUIPPED"));
    EXPECT_EQ(stateOf(1), _LANG("OWNED"));
    EXPECT_EQ(stateOf(3), _LANG("NO_HAVE"));
    EXPECT_EQ(server.game().received(M_CatchFish.updateGun).size(), 1U);
}

TEST_F(Profile, DetailsOfferTheWayToAnItem) {
    open();
    // The end time is one second in the past, so gun 5 is treated as not owned and offers the same
    // button as gun 8.
    modelOf<RoleCtrl>().addEndGun({.gunId = 5, .endSec = START_TIME - 1});
    const std::pair<int, const char*> ways[] = {
        {9, "btn_equip"}, {3, "btn_go_to_buy"}, {8, "btn_go_to_get"}, {5, "btn_go_to_get"}};
    for (const auto& [gun, button] : ways) {
        player.tap(gunName(gun));
        EXPECT_THAT(shownButtons(), ElementsAre(button)) << gun;
        EXPECT_EQ(player.seesWidget("not_own"), gun != 9) << gun;
        closeDetails();
    }
    player.tap("bagTab2").tap(_CONFIG<ShopGiftRow>().at(201).name);
    EXPECT_THAT(shownButtons(), ElementsAre("btn_go_to_buy"));
}

// The draw is reached through a gun's link while the role window stays open beneath, so its
// balances must update in place.
TEST_F(Profile, BalancesFollowADrawOpenedFromAGunsGetLink) {
    role().treasure = 25;
    open();
    const std::int64_t gold = role().gold;
    // Fixes the prize before the draw. One opening then takes the cards from 25 to 15 and adds
    // 10,000 gold.
    server.feature<server::Draws>().fixNext("lucky_bag", {18});
    player.tap(gunName(8)).tap("btn_go_to_get").waitFor(LUCKY_BAG).tap("btnOpen1").waitFor(AWARD_VIEW);
    viewManager->closeAll({ROLE_INFO_VIEW});
    player.waitForClosed(LUCKY_BAG);
    EXPECT_EQ(player.textOf("ROLE_INFO_VIEW/Text_card"), "15");
    EXPECT_EQ(player.textOf("ROLE_INFO_VIEW/Text_gold"), countOf(gold + 10000));
}

TEST_F(Profile, ATimedGunCountsDownAndCanThenNoLongerBeEquipped) {
    open();
    // Leaves four seconds, enough to open the details and see the countdown running at 00:00:03.
    modelOf<RoleCtrl>().addEndGun({.gunId = 7, .endSec = START_TIME + 4});
    player.tap(gunName(7)).waitForText("00:00:03");
    EXPECT_THAT(shownButtons(), ElementsAre("btn_equip", "btn_get_gun"));
    // The box may need up to about a second after showing zero to turn into the not-owned form,
    // hence the limit of 1.1. Equipping then disappears and only the way to get the gun is left.
    player.waitForText("00:00:00").waitFor([&] { return player.seesWidget("not_own"); }, 1.1);
    EXPECT_THAT(shownButtons(), ElementsAre("btn_go_to_get"));
    EXPECT_FALSE(player.seesWidget("time_remain"));
}

}  // namespace
}  // namespace reef::test
