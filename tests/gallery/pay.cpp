#include "app/controllers/login_ctrl.h"
#include "app/models/shop/shop_model.h"
#include "gallery/gallery.h"
#include "support/role_record.h"

namespace reef::test {
namespace {

void openChooser(Game& game, const ViewKey& key) {
    startWithRecord(game);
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

}  // namespace
}  // namespace reef::test
