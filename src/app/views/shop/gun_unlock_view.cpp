/*
 * Compares the player's recharge total with each row of the unlock table and lays out one card per
 * row, cloned from a template in the layout. A single pass decides which cards are locked, finds
 * the next goal and places the cards, since the goal's larger size shifts all that follow. The
 * last row then serves as the full goal for the tip and the progress bar. The rows must therefore
 * be in rising order of recharge.
 */
#include <algorithm>

#include "app/controllers/role_ctrl.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/common_view/html_label.h"
#include "app/views/common_view/popup_view.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

/// A gun power and the recharge in yuan that unlocks it.
struct GunUnlockRow {
    static constexpr std::string_view TABLE = "power_unlock_config";
    static GunUnlockRow fromJson(const Json& row) {
        return {row["icon"].asString(), row["power"].asInt(), row["recharge"].asInt()};
    }

    std::string icon;
    int power = 0;
    int recharge = 0;
};

constexpr float OTHER_SCALE = .8F;
constexpr float CARD_GAP = 10;
constexpr float SCROLL_SECONDS = .2F;
/// From this row on, the list scrolls to show the next level.
constexpr std::size_t FIRST_SCROLLED_LEVEL = 4;

/// The ladder of gun powers that the player's recharge total unlocks, with the next one picked out.
class GunUnlockView : public PopupView {
public:
    static constexpr std::string_view LAYOUT_NAME = "gun_unlock_view";

    GunUnlockView() : PopupView({.size = {800, 420}, .title = _LANG("SHOP_GUN_UNLOCK_TITLE")}, LAYOUT_NAME) {}

private:
    void onCreate() override {
        child<Text>("txtTotal").setText(_LANG("SHOP_TOTAL_RECHARGE_TITLE"));
        child<Text>("txtTip").setText(_LANG("SHOP_TOTAL_RECHARGE_TIP"));
        auto& unlock = child<Button>("btnUnlock");
        unlock.setCaption(_LANG("SHOP_UNLOCK_LABEL"));
        // Closes this view before the shop opens, and uses no member of it, so nothing is touched
        // after the close.
        unlock.onTap([] {
            viewManager->close(GUN_UNLOCK_VIEW);
            viewManager->showView(SHOP_VIEW);
        });
        buildLadder();
    }

    void buildLadder() {
        const auto& rows = _CONFIG<GunUnlockRow>().rows();
        // Besides having nothing to draw, an empty table would make rows.back() below undefined.
        if (rows.empty()) return;
        const int recharge = modelOf<RoleCtrl>().getChargeNum();
        auto& list = child<ScrollView>("listGunLevel");
        const auto& model = child<Widget>("pnlLevelItem");
        const Size size = model.size();
        // Index of the first locked row; it stays empty when everything is unlocked.
        std::optional<std::size_t> next;
        // The full-size card stands in the middle of the list's height, the others centred beside it.
        const float bottom = std::max(0.0F, (list.size().height - size.height) / 2);
        // Left edge of the card being placed. With a template 200 wide, an ordinary card moves it
        // on by 200 * 0.8 + 10 = 170 and the next goal by 210.
        float x = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const GunUnlockRow& row = rows[i];
            Ref<Widget> card = model.clone();
            // Names count from 1, while i counts from 0.
            card->setName("pnlLevelItem" + std::to_string(i + 1));
            card->setVisible(true);
            card->child<Text>("txtLevel").setText(std::to_string(row.power));
            card->child<Text>("txtNeed").setText(formatText(_LANG("SHOP_GUN_UNLOCK_LABEL"), countOf(row.recharge)));
            card->child<ImageView>("imgGun").setImage("icon/" + row.icon + ".png");
            // Reaching the amount exactly is enough to unlock.
            const bool locked = recharge < row.recharge;
            card->child("imgLock").setVisible(locked);
            card->child("imgUnlock").setVisible(!locked);
            // Once next is set, later locked rows fail this test, so one card at most is picked
            // out.
            const bool isNext = locked && !next;
            if (isNext) next = i;
            card->child("imgSelect").setVisible(isNext);
            const float scale = isNext ? 1 : OTHER_SCALE;
            card->setScale(scale);
            // Small cards are raised by half the height they lose: a template 100 high gives 100 *
            // 0.2 / 2 = 10.
            card->setPosition({x, bottom + (isNext ? 0 : size.height * (1 - OTHER_SCALE) / 2)});
            x += size.width * scale + CARD_GAP;
            list.addChild(card);
        }
        // Takes off the gap added after the last card, and keeps the content at least as wide as
        // the list when there are few cards.
        list.setContentSize({std::max(x - CARD_GAP, list.size().width), list.size().height});

        const int top = rows.back().recharge;
        child<HTMLLabel>("txtAllTip").setString(formatText(_LANG("SHOP_GUN_UNLOCK_ALL"), countOf(top)));
        child<Text>("txtProgress").setText(countOf(recharge) + "/" + countOf(top));
        // The test for zero avoids a division by it and shows a full bar. Otherwise 150 of 600
        // gives 25, and totals beyond the top stay at 100.
        child<ProgressBar>("barRecharge").setPercent(top > 0 ? std::min(100.0F, 100.0F * recharge / top) : 100);
        // next counts from 0 and the level from 1. With the fourth of ten rows as the goal, next
        // is 3, the test passes and the list scrolls to 30 percent.
        if (next && *next + 1 >= FIRST_SCROLLED_LEVEL) {
            list.scrollToPercent(100.0F * static_cast<float>(*next) / static_cast<float>(rows.size()), SCROLL_SECONDS);
        }
    }
};

const ViewRegistration<GunUnlockView> registration{GUN_UNLOCK_VIEW};

}  // namespace
}  // namespace reef
