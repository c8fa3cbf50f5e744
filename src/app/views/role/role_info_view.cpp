/*
 * Draws the player's profile from the role model and opens the forms that change it. onCreate()
 * draws each part once and then registers the same show methods for the model's events, so a form
 * opened on top needs no link back to this view: it changes the model, and the event redraws the
 * part concerned. The bag grids are separate views, added to their containers when their tab is
 * first shown.
 */
#include "app/controllers/role_ctrl.h"
#include "app/global.h"
#include "app/models/catalogues.h"
#include "app/models/login/player_status.h"
#include "app/models/role/avatar.h"
#include "app/utils/lang.h"
#include "app/views/role/bag_grids.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"

namespace reef {
namespace {

/// The profile: the player's record and the buttons of its forms on the left, the bag on the right. The balances follow
/// the player record, since the bag's get links open draws that spend and win while the profile stays open beneath.
class RoleInfoView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "role_info_view";

    RoleInfoView() : ViewBase(LAYOUT_NAME) {}

private:
    // The values are part of the widget names, as in "bagTab1" and "baglayout2", so they must keep
    // in step with the layout. The enum is unscoped so that std::to_string can take it.
    enum BagTab { GUNS = 1, GIFTS };

    void onCreate() override {
        enableMask(true);
        bindButtons();
        showLook();
        showBalances();
        child("btnCard").setVisible(!playerStatus().isOn(Switch::exchange));
        child("btnChangePassword").setVisible(offersPhone());
        showPhone();
        showBag(GUNS);

        // The events report later changes only, which is why everything has been drawn once above.
        setModel(role_);
        addModelEvent(RoleModel::EVENT_UPDATE_ROLEINFO, &RoleInfoView::showLook);
        addModelEvent(RoleModel::EVENT_BIND_PHONE_SUCCESS, &RoleInfoView::showPhone);
        addModelEvent(RoleModel::EVENT_UPDATE_GOLD, &RoleInfoView::showBalances);
        addModelEvent(RoleModel::EVENT_UPDATE_TREASURE, &RoleInfoView::showBalances);
    }

    // Serves two events, and either one redraws both balances.
    void showBalances() {
        child<Text>("Text_gold").setText(countOf(role_.getGold()));
        child<Text>("Text_card").setText(countOf(role_.getTreasure()));
    }

    void bindButtons() {
        child<Button>("btnClose").onTap([this] { close(); });
        child<Button>("BtnAvatar").onTap([] { viewManager->showView(ROLE_AVATER_VIEW); });
        child<Button>("btnChangeName").onTap([] { viewManager->showView(ROLE_CHANGE_NAME); });
        child<Button>("btnBindPhone").onTap([] { viewManager->showView(ROLE_BIND_PHONE); });
        child<Button>("btnChangePassword").onTap([this] {
            // A password change needs a bound phone. Without one the tap gives a toast and opens
            // nothing.
            if (!role_.isBindPhone()) return viewManager->showTip(_LANG("FUND_JOIN_BIND_PHONE"));
            viewManager->showView(ROLE_CHANGE_PASSWORD);
        });
        for (const BagTab tab : {GUNS, GIFTS}) tabOf(tab).onTap([this, tab] { showBag(tab); });
    }

    void showLook() {
        child<Text>("txtName").setText(role_.getNickName());
        child<Text>("txtRoleId").setText("ID: " + std::to_string(role_.getRoleId()));
        child<ImageView>("imgAvatar").setImage(avatarImage(role_.getAvatar()));
    }

    // Runs on opening and again after a binding. A bound phone shows the ready mark, and an
    // unbound one shows the hint and the bind button. In English an unbound phone shows neither.
    void showPhone() {
        const bool bound = role_.isBindPhone();
        child<Text>("txtphone").setText(role_.getBindPhone());
        child("bind_phone_ready").setVisible(bound);
        for (const char* name : {"txt_tips", "btnBindPhone"}) child(name).setVisible(!bound && offersPhone());
    }

    void showBag(BagTab shown) {
        for (const BagTab tab : {GUNS, GIFTS}) {
            tabOf(tab).child("select_img").setVisible(tab == shown);
            containerOf(tab).setVisible(tab == shown);
        }
        Node& container = containerOf(shown);
        // The container itself records whether its grid exists. A grid once made stays in it and
        // is only hidden and shown, so switching tabs never builds a second one.
        if (!container.children().empty()) return;
        // The cast gives both branches the common type Node, which the conditional operator could
        // not find between two sibling views.
        Node& grid = shown == GUNS ? static_cast<Node&>(container.add<RoleGunView>()) : container.add<RoleGiftView>();
        grid.setPosition(container.size().center());
    }

    Button& tabOf(BagTab tab) { return child<Button>("bagTab" + std::to_string(tab)); }
    Node& containerOf(BagTab tab) { return child("baglayout" + std::to_string(tab)); }
    static bool offersPhone() { return !global().isEnglish(); }

    // Must stay ahead of role_: members are initialised in the order of declaration, and role_ is
    // taken from this controller. Holding the controller also keeps that reference valid.
    const std::shared_ptr<RoleCtrl> ctrl_ = controller<RoleCtrl>();
    RoleModel& role_ = ctrl_->getModel();
};

const ViewRegistration<RoleInfoView> registration{ROLE_INFO_VIEW};

}  // namespace
}  // namespace reef
