/*
 * Lays out the awards of one gift as a row of cells and claims them through RoleCtrl when the
 * button is tapped. The gift comes in as the view's parameter and is kept as a member, so the tap
 * sends the same awards that the cells were built from. onCreate copies a hidden template cell
 * once per award, and show() fills each copy from the catalogue.
 */
#include "app/controllers/role_ctrl.h"
#include "app/models/back_gift/return_award_row.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/views/view_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"

namespace reef {
namespace {

constexpr float CELL_WIDTH = 120;
constexpr float CELL_Y = -75;
constexpr float GUN_SCALE = .8f;

/// The gift for a returning player. It has no way out but claiming it.
class BackGiftView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "back_gift_view";

    explicit BackGiftView(ReturnAwardRow gift) : ViewBase(LAYOUT_NAME), gift_(std::move(gift)) {}

private:
    void onCreate() override {
        updateLayoutSize();
        enableMask(true);
        auto& button = child<Button>("btnGet");
        button.child<Text>("txtBtn").setText(_LANG("ACTIVITY_GET_LABEL"));
        button.onTap([this] { controller<RoleCtrl>()->getReturnAward(gift_.award); });
        auto& model = child<Widget>("pnlAwardItem");
        model.setVisible(false);
        auto& awards = child<Widget>("pnlAwards");
        const auto count = static_cast<float>(gift_.award.size());
        float index = 0;
        for (const AwardItem& award : gift_.award) {
            Widget& cell = awards.addCopy(model);
            cell.setVisible(true);
            // The row starts half its length left of zero: three awards stand at x = -180, -60 and
            // 60.
            cell.setPosition((index++ - count / 2) * CELL_WIDTH, CELL_Y);
            show(cell, award);
        }
    }

    static void show(Widget& cell, const AwardItem& award) {
        auto& icon = cell.child<ImageView>("imgIcon");
        auto& name = cell.child<Text>("txtName");
        const bool isGun = award.gunId > 0;
        // A gun id above zero wins over a goods id, and the lookup gets an item carrying just that
        // one id.
        const auto look = catalogueLook(isGun ? AwardItem{.gunId = award.gunId} : AwardItem{.goodsId = award.goodsId});
        // An award unknown to the catalogue keeps the template's picture and text, but its cell
        // still takes up its place.
        if (!look) return;
        icon.setImage(iconFile(look->icon));
        if (isGun) {
            icon.setScale(GUN_SCALE);
            name.setText(award.name.empty() ? look->name : award.name);
        } else {
            name.setText(amountOf(award.amount.value_or(0), look->name));
        }
    }

    ReturnAwardRow gift_;
};

const ViewRegistration<BackGiftView, ReturnAwardRow> registration{BACK_GIFT};

}  // namespace
}  // namespace reef
