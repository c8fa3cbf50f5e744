/*
 * Buys from the shop by charging on the server and then follows the result on the client: the
 * pop-up, the balance, the guns owned and the marks on the packs. The server's role is set before
 * the login that copies it, and the shop's lists are requested before a purchase is checked
 * against them. Other tests cover equipping a gun, the smaller offer during a store review, and
 * the pictures named in the tables.
 */
#include "app/controllers/activity_ctrl.h"
#include "app/controllers/guide_ctrl.h"
#include "app/controllers/shop_ctrl.h"
#include "app/models/catalogues.h"
#include "app/protocol/catch_fish.h"
#include "app/protocol/role.h"
#include "app/utils/table.h"
#include "engine/render/sprite_frame.h"
#include "server/shop_service.h"
#include "server/wallet.h"
#include "support/game_test.h"
#include "support/role_record.h"

namespace reef::test {
namespace {

using ShopConst::Tab;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

// Ids of items in the shop. GATLING serves twice, as the item to charge for and as the number of
// the gun that the role then owns.
constexpr int GOLD_PACK = 101, MONTH_CARD = 106, GIFT_PACK = 201, GATLING = 5;

class Shop : public GameTest {
protected:
    void start(bool underReview = false) {
        startWithRecord(*this);
        // The status decides which offer the shop makes, so it is set before the lists are asked
        // for.
        app->cdnStatus = !underReview;
        controller<ShopCtrl>()->getShopInfo();
        player.wait(Player::REACTION_TIME);
    }

    void pay(int item, const ViewKey& popUp) {
        // A failed ASSERT leaves only this helper; the calling test would carry on.
        ASSERT_TRUE(server.feature<server::ShopService>().charge(role(), item));
        player.waitFor(popUp).wait(Player::REACTION_TIME);
    }

    static std::vector<int> boughtOf(const ShopModel::Packs& packs) {
        std::vector<int> ids;
        for (const auto& pack : packs) {
            if (pack.status) ids.push_back(pack.shopIndex);
        }
        return ids;
    }

    static ShopModel& shop() { return modelOf<ShopCtrl>(); }
    static RoleModel& record() { return modelOf<RoleCtrl>(); }
};

TEST_F(Shop, AChargeInTheFirstLobbyIsCelebratedWithItsBonusOnce) {
    // Starting from nothing makes the totals exact: 50,000 for the pack and 10,000 as a bonus give
    // 60,000, and the second purchase without a bonus brings 110,000.
    role().gold = 0;
    logInToLobby();
    // The gift list has not been requested at this point, so the charge has to be handled without
    // it.
    EXPECT_THAT(server.game().receivedNames(), testing::Not(Contains(M_Shop.getGiftShopInfo.fullname)));

    pay(GOLD_PACK, AWARD_VIEW);
    EXPECT_TRUE(player.sees("60,000 Gold"));
    EXPECT_EQ(record().getGold(), 60000);
    EXPECT_TRUE(modelOf<ActivityCtrl>().isFirstCharge());
    EXPECT_THAT(modelOf<GuideCtrl>().getGuideTb(), ElementsAre(GuideConst::GuideId::CHANGE_GUN_ID));

    // The first pop-up must be gone, or the wait for the second would be satisfied by the one
    // still open.
    player.waitForClosed(AWARD_VIEW);
    pay(GOLD_PACK, AWARD_VIEW);
    EXPECT_TRUE(player.sees("50,000 Gold"));
    EXPECT_EQ(record().getGold(), 110000);
}

TEST_F(Shop, TheMonthCardListsItsGunAndRefreshesItsDays) {
    start();
    pay(MONTH_CARD, AWARDS_VIEW);
    EXPECT_TRUE(player.sees(_LANG("SHOP_GUN_3")) && player.sees("120,000 Gold"));
    EXPECT_EQ(shop().getMonthCardDays(), 30);
    EXPECT_THAT(boughtOf(shop().getGoldShopInfo()), ElementsAre(MONTH_CARD));
}

TEST_F(Shop, ABoughtGunStopsBeingTimedAndIsEquipped) {
    // The same gun is bought once by itself and once inside a gift pack, which announce it in
    // different pop-ups.
    for (const auto& [item, popUp] : {std::pair{GATLING, AWARD_GUN_VIEW}, {GIFT_PACK, AWARD_VIEW}}) {
        role().gun = 1;
        start();
        // Lends the gun for an hour in the client's record. Buying must move it from the timed
        // guns to the owned ones, or it would still run out.
        record().addEndGun({.gunId = GATLING, .endSec = START_TIME + 3600});
        pay(item, popUp);
        EXPECT_THAT(record().getEndGuns(), IsEmpty());
        EXPECT_THAT(record().getGuns(), Contains(GATLING));
        EXPECT_EQ(record().getGun(), GATLING);
        EXPECT_EQ(role().gun, GATLING);
    }
    EXPECT_TRUE(player.sees("580,000 Gold+" + _LANG("SHOP_GUN_5")));
    EXPECT_THAT(boughtOf(shop().getGiftShopInfo()), ElementsAre(GIFT_PACK));
}

TEST_F(Shop, TheSmallFirstChargeGiftsGunIsOwnedForGoodThoughNoAwardShowsIt) {
    constexpr int LUCKY_GIFT = 501;
    for (const bool lent : {false, true}) {
        start();
        // Here the loan comes from the server, and the wait below lets it reach the client before
        // the charge.
        if (lent) server.feature<server::Wallet>().addGun(role(), GATLING, 3600);
        player.wait(Player::REACTION_TIME);
        ASSERT_TRUE(server.feature<server::ShopService>().charge(role(), LUCKY_GIFT));
        player.wait(Player::REACTION_TIME);
        // With no pop-up to announce the gun, the client's list is compared with the server's
        // directly.
        EXPECT_EQ(record().getGuns(), role().guns) << "lent: " << lent;
        EXPECT_THAT(record().getEndGuns(), IsEmpty()) << "lent: " << lent;
        EXPECT_FALSE(viewManager->isOpen(AWARD_VIEW) || viewManager->isOpen(AWARD_GUN_VIEW));
    }
    viewManager->showView(SHOP_VIEW, ShopParams{Tab::GUN});
    player.wait(1);
    // An offer to equip shows that the shop, too, regards the gun as owned.
    EXPECT_EQ(player.textOf("item_5/buy_btn/btn_txt"), _LANG("SHOP_EQUIP"));
}

TEST_F(Shop, EquippingCapsTheLevelAndARefusalChangesNothing) {
    role().gunLevel = 8000;
    start();
    shop().equipGun(GATLING);
    player.wait(Player::REACTION_TIME);
    // The level is cut from 8000 to 5000 before the request is sent. The record keeps gun 1, since
    // it must not change ahead of the server's consent.
    EXPECT_EQ(server.game().received(M_CatchFish.updateGun).at(0).gunLevel, 5000);
    EXPECT_EQ(record().getGun(), 1);
    EXPECT_FALSE(player.sees(_LANG("SHOP_EQUIP_SUCCESS")));
}

TEST_F(Shop, AReviewSellsOnlyTheAppStoresPacks) {
    // The App Store's road is the only one that orders this way.
    options.platform = Platform::Ios;
    start(/*underReview=*/true);
    ASSERT_EQ(shop().getShopInfo().size(), 1U);
    EXPECT_THAT(shop().getShopInfo()[0].config,
                ElementsAre(Key(100), Key(107), Key(108), Key(109), Key(110), Key(111)));

    // Filled by the callback once the server has prepared the order. The callback refers to this
    // local variable, so the test waits for it before going on.
    std::optional<PayParams> order;
    controller<ShopCtrl>()->addOrderInfoLog(Tab::GOLD, 107, [&](const PayParams& params) { order = params; });
    player.waitFor([&] { return order.has_value(); });
    const auto form = server.web().received("aliPrepay").at(0);
    EXPECT_EQ(form.number("itemId"), 107);
    EXPECT_EQ(form.text("accounts"), role().account);
    EXPECT_EQ(order->price, 1200);
    EXPECT_EQ(order->roleId, role().id);
    EXPECT_FALSE(order->extension.empty());

    int updates = 0;
    shop().addEventListener(ShopModel::EVENT_UPDATE_SHOP_ITEM_STATE, [&] { ++updates; });
    // This pack is not among those on offer during a review. The charge still has to raise one
    // update, but no award is shown.
    server.game().pushToAll(M_Role.handleChargeSuccess, {.shopIndex = GIFT_PACK});
    player.waitFor([&] { return updates == 1; });
    EXPECT_FALSE(viewManager->isOpen(AWARD_VIEW));
}

TEST_F(Shop, EverythingThatIsSoldOrDrawnHasItsPicture) {
    startEmpty();
    for (const char* table : {"shop_gold", "shop_gift", "shop_gun", "lucky_bag_config", "crazy_config"}) {
        for (const Json& row : _CONFIG(table)) {
            // A row may leave either name empty, which is accepted; a name that is given must lead
            // to an existing image.
            for (const std::string& icon : {row["icon"].asString(), row["icon_idr"].asString()}) {
                EXPECT_TRUE(icon.empty() || hasImage(iconFile(icon))) << icon;
            }
        }
    }
}

}  // namespace
}  // namespace reef::test
