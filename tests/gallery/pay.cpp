/*
 * Puts the payment windows into the gallery, each entry pairing a view key with a function that
 * brings a game to the state to be drawn. The functions start the game with a recorded role and
 * then show the window. The two choosers also get their payment channels between those steps,
 * while two of the payment windows are handed the order made here.
 */
#include "app/controllers/login_ctrl.h"
#include "app/models/shop/pay_params.h"
#include "app/models/shop/shop_model.h"
#include "app/models/shop/shop_tables.h"
#include "app/utils/table.h"
#include "gallery/gallery.h"
#include "support/role_record.h"

namespace reef::test {
namespace {

void openChooser(Game& game, const ViewKey& key) {
    startWithRecord(game);
    // The channels are set before the view is shown, so a chooser that reads them as it opens
    // finds all five on.
    modelOf<LoginCtrl>().setGamePayItems(
        {.wxPay = true, .AliPay = true, .GpPay = true, .XlPay = true, .telkPay = true});
    viewManager->showView(key, OrderInfo{ShopConst::Tab::GOLD, 101});
}

const GalleryEntry chooser{PAY_MORE_CHOOSE, [](Game& game) { openChooser(game, PAY_MORE_CHOOSE); }};
const GalleryEntry everyChannel{PAY_MORE_CHOOSE_YINNI, [](Game& game) { openChooser(game, PAY_MORE_CHOOSE_YINNI); }};
const GalleryEntry phone{PAY_MORE_CHOOSE_YINNI, "phone", [](Game& game) {
                             openChooser(game, PAY_MORE_CHOOSE_YINNI);
                             game.player.tap("btn_xlpay");
                         }};

/// The order that the shop makes for a gold pack.
PayParams order() {
    // Id and name both belong to row 103 of the gold table, so change the two together. The price
    // is written by hand and doesn't follow the table. The time is a constant of Game, not the
    // clock, which keeps the order alike from run to run.
    return {.productId = 103,
            .productName = _CONFIG<ShopGoldRow>().at(103).name,
            .price = 10000,
            .extension = "8800123456",
            .timestamp = std::to_string(Game::START_TIME)};
}

const GalleryEntry payWindow{PAY_VIEW_SHOUQ, [](Game& game) {
                                 startWithRecord(game);
                                 viewManager->showView(PAY_VIEW_SHOUQ, order());
                             }};
const GalleryEntry channelPayWindow{PAY_VIEW, [](Game& game) {
                                        startWithRecord(game);
                                        viewManager->showView(PAY_VIEW, order());
                                    }};
const GalleryEntry confirm{PAY_CONFIRM_VIEW, [](Game& game) {
                               startWithRecord(game);
                               viewManager->showView(PAY_CONFIRM_VIEW);
                           }};

}  // namespace
}  // namespace reef::test
