/*
 * Binds one pack's row to its panel and decides what the buy button shows and does. The
 * constructor fills in the texts and picks the currency; later `setOpen` and `showDays` change the
 * state, and each redraws the button through `showButton`. A tap reads the same state in `buy`,
 * which either shows a tip or starts the payment.
 */
#include "app/views/week_gift/week_item.h"

#include <algorithm>

#include "app/controllers/shop_ctrl.h"
#include "app/global.h"
#include "app/models/week_gift/week_gift_model.h"
#include "app/utils/lang.h"
#include "app/views/view_manager.h"
#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"

namespace reef {
namespace {

/// The channels of the Google Play build whose prices are in US dollars.
constexpr int DOLLAR_CHANNELS[] = {30008, 30009};

// Fails rather than returning null, because the item binds the row to a reference in its
// initialiser list.
const ShopVipRow& packAt(int index) {
    const ShopVipRow* row = WeekGiftModel::getItemInfo(index);
    if (row == nullptr) fail("there is no weekly pack {}", index);
    return *row;
}

}  // namespace

WeekItem::WeekItem(Node& panel, int index) : panel_(panel), index_(index), row_(packAt(index)) {
    const std::pair<const char*, const std::string*> labels[] = {
        {"name_text", &row_.name},         {"buy_tips_text", &row_.desc1},
        {"money_tips_text", &row_.desc2},  {"day_tips_text", &row_.desc3},
        {"repeat_tips_text", &row_.desc4}, {"original_price_tips", &row_.original_price}};
    for (const auto& [name, text] : labels) panel_.child<Text>(name).setText(*text);
    panel_.child("lave_tips_text").setVisible(false);
    auto& button = panel_.child<Button>("buy_btn");
    priceText_ = row_.btn_txt;
    // This text is optional in the layout: the cast of a null pointer gives null, and the item
    // then does without it.
    if (auto* waiting = dynamic_cast<Text*>(button.findChild("buy_text_2"))) waiting->setText(row_.btn_txt_2);
    const Global& settings = global();
    // Comes after the loop above, whose original price it overwrites. An unset channel counts as
    // 0, which is not in the list, so the row's own price text stays.
    if (settings.isGoogle() && std::ranges::count(DOLLAR_CHANNELS, settings.CHANNEL_ID.value_or(0)) > 0) {
        priceText_ = std::to_string(row_.btn_txt_dollar) + "$";
        panel_.child<Text>("original_price_tips").setText(row_.original_price_dollar + "$");
    }
    button.child<Text>("buy_text").setText(priceText_);
    // The handler keeps this item's address, so the item must stay where it was constructed: a
    // copied or moved one would leave the button calling the old address.
    button.onTap([this] { buy(); });
}

void WeekItem::setOpen(bool open) {
    isOpen_ = open;
    if (Node* cover = panel_.findChild("Panel_black")) cover->setVisible(!open);
    showButton();
}

void WeekItem::showDays(int days) {
    auto& label = panel_.child<Text>("lave_tips_text");
    label.setVisible(true);
    label.setText(formatText(_LANG_COUNT("SHOP_VIP_LAVE_TIPS", days), days));
    // The presence of a value marks the pack as bought, not its size, so 0 days left still counts
    // as bought.
    boughtDays_ = days;
    showButton();
}

/// The price while the pack can be bought; else what it waits for, or that this week's is bought.
void WeekItem::showButton() {
    auto& button = panel_.child<Button>("buy_btn");
    auto& price = button.child<Text>("buy_text");
    price.setVisible(isOpen_);
    if (Node* waiting = button.findChild("buy_text_2")) waiting->setVisible(!isOpen_);
    if (isOpen_) price.setText(boughtDays_ ? _LANG("SHOP_VIP_BOUGHT") : priceText_);
    // Dimming is only a look here: `buy` still handles the tap and answers it with the tip that
    // fits the state.
    button.setBright(isOpen_ && !boughtDays_);
}

void WeekItem::buy() const {
    if (!isOpen_) return viewManager->showTip(_LANG("SHOP_VIP_BUY_ERROE"));
    // Each pack is sold once a week: the server refuses another order while this week's runs.
    if (boughtDays_)
        return viewManager->showTip(formatText(_LANG_COUNT("SHOP_VIP_BOUGHT_TIP", *boughtDays_), *boughtDays_));
    ShopCtrl::payForOffer(ShopConst::Tab::WEEKGIFT, row_);
}

}  // namespace reef
