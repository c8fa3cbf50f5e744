/*
 * Puts the shop and the gun windows into the gallery. What the player owns or has paid is written
 * to the server before the game starts, and the start with a recorded role then brings it to the
 * client. Only after that is the view shown, on the tab or for the gun that the entry names. Two
 * entries change the platform settings first, to get prices in other currencies.
 */
#include "app/controllers/role_ctrl.h"
#include "app/controllers/shop_ctrl.h"
#include "app/models/catalogues.h"
#include "gallery/gallery.h"
#include "server/role_service.h"
#include "server/shop_service.h"
#include "server/wallet.h"
#include "support/role_record.h"

namespace reef::test {
namespace {

constexpr int MONTH_CARD = 106, GIFT_PACK = 201;

// This starts the game, so purchases, guns and options must be in place before the call.
void openShop(Game& game, ShopConst::Tab tab) {
    startWithRecord(game);
    viewManager->showView(SHOP_VIEW, ShopParams{tab});
}

/// A player who has bought the month card and a gift pack.
void seedPurchases(Game& game) {
    // Charges straight through the server's shop, with no payment window involved. Call it before
    // openShop, so that the purchases are already there when the client starts.
    auto& shop = game.server.feature<server::ShopService>();
    shop.charge(game.role(), MONTH_CARD);
    shop.charge(game.role(), GIFT_PACK);
}

const GalleryEntry gold{SHOP_VIEW, [](Game& game) {
                            seedPurchases(game);
                            openShop(game, ShopConst::Tab::GOLD);
                        }};
const GalleryEntry gifts{SHOP_VIEW, "gifts", [](Game& game) {
                             seedPurchases(game);
                             openShop(game, ShopConst::Tab::GIFT);
                         }};
const GalleryEntry guns{SHOP_VIEW, "guns", [](Game& game) {
                            // The time is in seconds: 2 * 3600 + 15 * 60 = 8100, so the gun has 2
                            // hours and 15 minutes left.
                            game.server.feature<server::Wallet>().addGun(game.role(), 5, 2 * 3600 + 15 * 60);
                            openShop(game, ShopConst::Tab::GUN);
                        }};

// The builds that price in other currencies: the Indonesian one, and the Google Play one in English.
const GalleryEntry rupiah{SHOP_VIEW, "rupiah", [](Game& game) {
                              // Set before the start, which is when the game takes up its options.
                              // Between the two currency entries only the pid differs, 9002 here
                              // and 9001 for dollars.
                              game.options.platformConfig = Json::object({{"pid", 9002}, {"channel_id", 1}});
                              openShop(game, ShopConst::Tab::GOLD);
                          }};
const GalleryEntry dollars{SHOP_VIEW, "dollars", [](Game& game) {
                               game.options.platformConfig = Json::object({{"pid", 9001}, {"channel_id", 1}});
                               openShop(game, ShopConst::Tab::GUN);
                           }};

const GalleryEntry gunEnded{GUN_TIME_OUT, [](Game& game) {
                                startWithRecord(game);
                                // The gun is named by the parameter alone; the role is not given
                                // it here. The next entry differs only in passing gun 7.
                                viewManager->showView(GUN_TIME_OUT, GunParams{3});
                            }};
const GalleryEntry wonGunEnded{GUN_TIME_OUT, "won", [](Game& game) {
                                   startWithRecord(game);
                                   viewManager->showView(GUN_TIME_OUT, GunParams{7});
                               }};
const GalleryEntry unlock{GUN_UNLOCK_VIEW, [](Game& game) {
                              // The charged amount is changed in the server's profile before the
                              // start, so the unlock view opens for a player who has already paid
                              // something.
                              game.server.feature<server::RoleService>().profileOf(game.role().id).chargeNum = 120;
                              startWithRecord(game);
                              viewManager->showView(GUN_UNLOCK_VIEW);
                          }};

}  // namespace
}  // namespace reef::test
