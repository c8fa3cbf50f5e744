/*
 * Shows one bag item and picks the buttons that suit its state. showState() sorts the item into
 * gift pack, missing gun, untimed gun or timed gun, and each case ends in showButtons(). A timed
 * gun also starts countDown(), which turns the view to its not-owned look when the time runs out.
 * The item is a copy taken on opening, while its ownership is read from the role model when
 * needed.
 */
#include <algorithm>
#include <optional>

#include "app/controllers/login_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/controllers/shop_ctrl.h"
#include "app/models/catalogues.h"
#include "app/utils/display_text.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/common_view/html_label.h"
#include "app/views/role/bag_item.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"

namespace reef {
namespace {

// Splits the shared id range: 200 is still a gun, 201 is a gift pack.
constexpr int LAST_GUN_ID = 200;
constexpr std::uint8_t BACKDROP_OPACITY = 200;

/// The details of one item of the bag, with the way to equip it or to come by it. Only a timed gun's countdown changes
/// while it is open. A tap beside it closes it.
class RoleGunTips : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "role_info_tips";

    explicit RoleGunTips(RoleGunTipsParams params) : ViewBase(LAYOUT_NAME), item_(std::move(params.info)) {}

private:
    void onCreate() override {
        enableMask(true, BACKDROP_OPACITY);
        getMask().onTap([this] { close(); });
        child<Button>("btn_equip").onTap([this] { equip(); });
        child<Button>("btn_get_gun").onTap([] { viewManager->showTip(_LANG("FUNC_NOT_OPEN")); });
        child<Button>("btn_go_to_get").onTap([this] { goToSource(); });
        child<Button>("btn_go_to_buy").onTap([this] { goToShop(); });

        child<Text>("item_name").setText(item_.name);
        child<ImageView>("img_item").setImage(iconFile(item_.icon));
        child<HTMLLabel>("item_desc").setString(item_.desc2);
        showState();
    }

    void showState() {
        const Ownership state = ownershipOf(item_.id);
        showOwnership(child<ImageView>("state"), "txt", state);
        // Gift packs leave first, since the gun table, the lifetime row and the equip button below
        // concern guns only.
        if (isGift()) return showButtons({"btn_go_to_buy"});
        if (state == Ownership::missing) return showNotOwned(source() ? "btn_go_to_get" : "btn_go_to_buy");

        child("lifetime").setVisible(true);
        child<ImageView>("img").setImage(state == Ownership::equipped ? "role_info/btn_txt_already_equip.png"
                                                                      : "role_info/btn_txt_equip.png");
        // No value means the gun has no time limit, which differs from a limit that has reached 0.
        const std::optional<double> left = secondsLeft();
        if (!left) return showButtons({"btn_equip"});
        if (*left <= 0) return showNotOwned("btn_go_to_get");
        showButtons({"btn_equip", "btn_get_gun"});
        countDown(*left);
    }

    // Each call shows the time and books the next one a second later with one less: 2 gives 2, 1
    // and 0, and the call with -1 changes the view. The server clock is read only for the starting
    // value.
    void countDown(double left) {
        if (left < 0) return showNotOwned("btn_go_to_get");
        child<Text>("time_remain").setText(formatLeftTime(left));
        after(1, [this, left] { countDown(left - 1); });
    }

    void showNotOwned(std::string_view button) {
        // The badge is drawn again because showState() may have marked the gun as owned or
        // equipped before its time ran out.
        showOwnership(child<ImageView>("state"), "txt", Ownership::missing);
        child("lifetime").setVisible(false);
        child("not_own").setVisible(true);
        showButtons({button});
    }

    // Hides every button that is not named, so a call must give the full set to be seen and not
    // just an addition to it.
    void showButtons(std::initializer_list<std::string_view> names) {
        for (const auto& button : child("buttons").children()) {
            button->setVisible(std::ranges::count(names, button->name()) > 0);
        }
    }

    void equip() {
        // Asked again at the tap. A gun that is already equipped sends nothing and leaves the view
        // open.
        if (ownershipOf(item_.id) == Ownership::equipped) return;
        modelOf<ShopCtrl>().equipGun(item_.id);
        close();
    }

    void goToSource() {
        if (!source()) return;
        viewManager->showView(source()->name);
        close();
    }

    void goToShop() {
        close();
        viewManager->showView(SHOP_VIEW, ShopParams{isGift() ? ShopConst::Tab::GIFT : ShopConst::Tab::GUN});
    }

    bool isGift() const { return item_.id > LAST_GUN_ID; }

    std::optional<ShopGunRow::Source> source() const {
        // A gun that is not in the table and a gun without a source both give nothing.
        const ShopGunRow* gun = _CONFIG<ShopGunRow>().find(item_.id);
        return gun != nullptr ? gun->get : std::nullopt;
    }

    /// Nothing for a gun that is not timed.
    std::optional<double> secondsLeft() const {
        const auto& timed = modelOf<RoleCtrl>().getEndGuns();
        const auto gun = std::ranges::find(timed, item_.id, &msg::role::TimedGun::gunId);
        if (gun == timed.end()) return std::nullopt;
        // Measured against the server's time, so a wrong device clock does not alter it. The
        // result is negative once the end has passed.
        return static_cast<double>(gun->endSec) - modelOf<LoginCtrl>().serverNow();
    }

    const ShopRow item_;
};

const ViewRegistration<RoleGunTips, RoleGunTipsParams> registration{ROLE_GUN_TIPS};

}  // namespace
}  // namespace reef
