/*
 * Fills the first-recharge screen with its price line and gift panels, on top of the purchase
 * handling that it takes from the shared recharge-offer view. The price and gold come from the
 * shop's table, the gifts from a fixed list.
 */
#include "app/global.h"
#include "app/models/catalogues.h"
#include "app/models/shop/shop_tables.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/activity/recharge_offer_view.h"
#include "app/views/view_registry.h"
#include "engine/base/format.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

// The same id goes to the base class and to the price lookup, so the two cannot differ. The shop's
// gold table needs a row for it.
constexpr int FIRST_RECHARGE_OFFER = 101;

/// The first-recharge offer: what the first payment brings besides its gold.
class FirstRechargeView : public RechargeOfferView {
public:
    static constexpr std::string_view LAYOUT_NAME = "first_recharge_view";

    FirstRechargeView() : RechargeOfferView(LAYOUT_NAME, FIRST_RECHARGE_OFFER, {"btnRecharge", "btnClose"}) {}

private:
    void onCreate() override {
        RechargeOfferView::onCreate();
        child<Text>("Text_1").setText(_LANG("FIRST_RECHARGE_BTN_TXT"));
        showPrice(_CONFIG<ShopGoldRow>().at(FIRST_RECHARGE_OFFER));
        // Panels are numbered from 1 in the order of the gifts, so the layout needs one for each
        // gift.
        int panel = 0;
        for (const FixedAward& award : Global::FIRST_CHARGE_AWARDS)
            showAward(child("pnlAward" + std::to_string(++panel)), award);
    }

    /// What the offer's pack itself brings on a first purchase, besides the gifts above: its gold and first bonus.
    void showPrice(const ShopGoldRow& offer) {
        std::int64_t gold = 0;
        for (const auto* items : {&offer.goods, &offer.firstBuy}) {
            for (const AwardItem& item : *items) {
                // Goods other than gold are left out and a missing amount counts as 0: 1000 gold
                // in the goods and 500 in the first bonus show 1500.
                if (item.goodsId == GoodsId::GOLD) gold += item.amount.value_or(0);
            }
        }
        const std::string goldName = _CONFIG<MaterialRow>().at(GoodsId::GOLD).name;
        child<Text>("txtPrice")
            .setText(formatText(_LANG("FIRST_RECHARGE_PRICE"), regionalPriceLabel(offer), amountOf(gold, goldName)));
    }

    static void showAward(Node& panel, const FixedAward& award) {
        std::string icon(award.icon);
        std::string name = award.nameKey.empty() ? "" : _LANG(award.nameKey);
        // A gift with a goods id takes its icon and name from the catalogue, over its own.
        if (award.goodsId != 0) {
            const MaterialRow& goods = _CONFIG<MaterialRow>().at(award.goodsId);
            icon = goods.icon;
            name = goods.name;
        }
        panel.child<ImageView>("imgIcon").setImage(iconFile(icon));
        // After a Latin name the "x" would read as its last letter.
        const std::string times = global().isEnglish() ? " x" : "x";
        // An amount of 0 shows the bare name, with no count.
        panel.child<Text>("txtAward").setText(award.amount != 0 ? name + times + countOf(award.amount) : name);
    }
};

const ViewRegistration<FirstRechargeView> registration{FIRST_RECHARGE_VIEW};

}  // namespace
}  // namespace reef
