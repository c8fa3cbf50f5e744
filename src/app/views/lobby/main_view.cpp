/*
 * Builds the current lobby and keeps it up to date. Two tables drive most of it: `DOORS` ties
 * buttons to views and `SWITCHED_WIDGETS` ties feature switches to the widgets they hide.
 * `onCreate` binds the buttons, draws the first values, starts the offers and adds the menu, and
 * only then subscribes to the models and asks for the red points. The role and activity handlers
 * serve both the first drawing and later events. Whether the extra panel is open is kept by the
 * app, outside the view, because the lobby is rebuilt after each room.
 */
#include "app/controllers/activity_ctrl.h"
#include "app/controllers/game_ctrl.h"
#include "app/controllers/invite_ctrl.h"
#include "app/controllers/mail_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/controllers/seven_day_ctrl.h"
#include "app/models/catalogues.h"
#include "app/models/login/player_status.h"
#include "app/models/role/avatar.h"
#include "app/my_app.h"
#include "app/utils/res_path.h"
#include "app/views/catch_fish/menu_view.h"
#include "app/views/common_view/attention.h"
#include "app/views/lobby/lobby_effects.h"
#include "app/views/lobby/lobby_offers.h"
#include "app/views/marquee/marquee_view.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/audio/audio.h"
#include "engine/ui/button.h"

namespace reef {
namespace {

constexpr double MUSIC_DELAY = 2;
constexpr int MENU_Z = 1000;
constexpr float MARQUEE_Y = 204;

// Chooses whether a button also gets the lobby's shrinking while held; `still` only runs the
// action.
enum class Press { still, shrinks };

/// A button that does nothing but open a view.
struct Door {
    std::string_view button;
    std::string_view view;
    Press press = Press::still;
};
constexpr Door DOORS[] = {{"Button_vip", VIP_ROOM_VIEW, Press::shrinks},
                          {"btn_month_card", MONTH_CARD_VIEW, Press::shrinks},
                          {"btn_first_recharge", FIRST_RECHARGE_VIEW, Press::shrinks},
                          {"Button_mail", MAIL_VIEW, Press::shrinks},
                          {"Button_gold", SHOP_VIEW, Press::shrinks},
                          {"btn_shop", SHOP_VIEW, Press::shrinks},
                          {"Button_fund", FUND_VIEW, Press::shrinks},
                          {"Button_exchange", EXCHANGE_VIEW, Press::shrinks},
                          {"btn_prize", NEW_SIGN_VIEW, Press::shrinks},
                          {"btn_playerHead", ROLE_INFO_VIEW},
                          {"Button_wishwell", WISHWELL},
                          {"Button_luckybag", LUCKY_BAG},
                          {"Button_treasurebowl", BOWL_VIEW},
                          {"Button_activity", ACTIVITY_VIEW},
                          {"Button_weekgift", WEEKGIFT_VIEW},
                          {"Button_custom", CUSTOMER_VIEW},
                          {"btn_seven", SEVEN_LOGIN}};

/// Which switch hides which widget. The first-recharge button has a rule of its own.
constexpr std::pair<std::string_view, std::string_view> SWITCHED_WIDGETS[] = {{Switch::activity, "Button_activity"},
                                                                              {Switch::seven_day, "btn_seven"},
                                                                              {Switch::fund, "Button_fund"},
                                                                              {Switch::exchange, "Button_exchange"},
                                                                              {Switch::exchange, "Button_card"},
                                                                              {Switch::exchange, "Button_more"},
                                                                              {Switch::exchange, "Button_treasurebowl"},
                                                                              {Switch::lucky_bag, "Button_luckybag"},
                                                                              {Switch::disk, "Button_wishwell"},
                                                                              {Switch::recharge, "btn_shop"},
                                                                              {Switch::recharge, "txtShop"},
                                                                              {Switch::monthCard, "btn_month_card"},
                                                                              {Switch::invite, "btn_invite_friend"}};

/// Each lobby finds the panel as the last one left it.
struct MorePanel {
    bool isOpen = false;
};

// Gives null when there is no view manager or the named view is not a marquee, so callers must
// test the result.
MarqueeView* marqueeBar() {
    return viewManager != nullptr ? dynamic_cast<MarqueeView*>(viewManager->getViewByName(MARQUEE_VIEW)) : nullptr;
}

/// The lobby: the player's panel, the doors to the fishing rooms and a button for every side feature. It lies beneath
/// all views of the view manager, and is built anew at each return from a room.
class MainView : public ViewBase {
public:
    MainView() : ViewBase(GameCtrl::LOBBY_LAYOUT) {}

private:
    void onCreate() override {
        role_.setInCatchFishStatus(false);
        enableMask(true);
        after(MUSIC_DELAY, [] { audio().playMusic(resPath.getSound("bgm_opening")); });
        updateLayoutSize();
        bindButtons();
        // Restores only the visibility, without the pop animation, which is kept for taps.
        child("more_icon").setVisible(app->lasting<MorePanel>().isOpen);
        updateUI();
        offers_.start();
        if (MarqueeView* bar = marqueeBar()) bar->setMarQueePos(0, MARQUEE_Y);
        // The menu button was bound above and uses `menu_` without a check, so the menu has to be
        // in place before `onCreate` ends and touches can arrive.
        menu_ = &addChild(create<MenuView>(), MENU_Z);
        handleUpdate();
        // Subscribing comes before `checkRedPoint`, so that red points pushed by the check already
        // find their listener and light their dots.
        subscribe();
        checkRedPoint();
    }

    void onExit() override {
        // Without arguments the bar goes to its own default place, which undoes the position set
        // in `onCreate`.
        if (MarqueeView* bar = marqueeBar()) bar->setMarQueePos();
    }

    void bindButtons() {
        // The action keeps a reference to the table entry. This works because `DOORS` is a
        // constant with static lifetime; a table local to this method would leave the reference
        // dangling.
        for (const Door& door : DOORS) bind(door.button, door.press, [&door] { viewManager->showView(door.view); });
        for (const auto* room : {"Button_normal", "Button_star"})
            bind(room, Press::shrinks, [] { controller<GameCtrl>()->sendToEnterRoom(); });
        // The tap only starts the status check. The invitation view opens from the callback, not
        // from the tap itself.
        bind("btn_invite_friend", Press::shrinks,
             [this] { controller<InviteCtrl>()->chkInviteStatus(guard([] { viewManager->showView(INVITE_VIEW); })); });
        bind("Button_setting", Press::still, [this] { handleTouchMenu(); });
        bind("Button_more", Press::still, [this] { handleTouchBtnMore(); });
        for (const auto* offer : {"btn_first_recharge", "btn_shop"}) {
            attention::breathe(child(offer));
            lobby_effects::addStar(child(offer));
        }
    }

    // Takes over the touch handling of a button: the listener gets each phase for the scaling,
    // while the action waits for `ended`. A shrinking button therefore goes to 0.95, back to 1,
    // and only then opens its view.
    void bind(std::string_view button, Press press, std::function<void()> action) {
        const auto listener = [press, action = std::move(action)](const TouchEvent& touch) {
            if (press == Press::shrinks) lobby_effects::touchBtnScale(touch);
            if (touch.phase == TouchPhase::ended) action();
        };
        child<Widget>(button).onTouch(listener, /*isNotScale=*/true);
    }

    void subscribe() {
        setModel(role_);
        addModelEvent(RoleModel::EVENT_UPDATE_GOLD, &MainView::handleUpdateRoleGold);
        addModelEvent(RoleModel::EVENT_UPDATE_TREASURE, &MainView::handleUpdateRoleTreasure);
        addModelEvent(RoleModel::EVENT_UPDATE_ROLEINFO, &MainView::handleUpdateRoleInfo);
        // The layout's root is passed as the lobby, because the dot's button is looked up by name
        // from there.
        addModelEvent(RoleModel::EVENT_PUSH_RED_POINT,
                      [this](const RedPoint& point) { lobby_effects::handleUpdateRedPoint(*getUINode(), point); });
        // `addModelEvent` serves the role model set above; the activity model is a second source
        // and needs its own `listen`.
        listen(activity_, ActivityModel::EVENT_UPDATE_FIRST_ICON, [this] { handleUpdateFirstCharge(); });
    }

    void checkRedPoint() {
        modelOf<MailCtrl>().checkRedPoint();
        modelOf<SevenDayCtrl>().checkRedPoint();
        activity_.checkRedPoint();
        activity_.checkMiscRedPoint();
    }

    // Uses the event handlers themselves, so the first drawing and later updates cannot drift
    // apart.
    void updateUI() {
        handleUpdateRoleGold();
        handleUpdateRoleTreasure();
        handleUpdateRoleInfo();
        handleUpdateFirstCharge();
    }

    void handleUpdateRoleGold() { child<Text>("Text_gold").setText(countOf(role_.getGold())); }
    void handleUpdateRoleTreasure() { child<Text>("Text_card").setText(countOf(role_.getTreasure())); }

    void handleUpdateRoleInfo() {
        // An empty nickname becomes a single space, as in the earlier lobby.
        child<Text>("Text_playerName").setText(role_.getNickName().empty() ? " " : role_.getNickName());
        child<Text>("Text_playerId").setText("ID: " + std::to_string(role_.getRoleId()));
        const std::string avatar = avatarImage(role_.getAvatar());
        child<Button>("btn_playerHead").setImages(avatar, avatar);
    }

    void handleUpdateFirstCharge() {
        // A switch that is on hides its feature, hence the negation. The button shows only while
        // `isFirstCharge` is false and the switch is off; it is kept out of the switch table
        // because this handler would show it again on the next event.
        child("btn_first_recharge").setVisible(!activity_.isFirstCharge() && !switches_.isOn(Switch::first));
    }

    void handleUpdate() {
        // Works in one direction: it hides widgets and never shows one again. Several rows may
        // share a key, so the exchange switch alone takes away four widgets.
        for (const auto& [key, widget] : SWITCHED_WIDGETS) {
            if (switches_.isOn(key)) child(widget).setVisible(false);
        }
    }

    void handleTouchMenu() {
        // The menu itself is asked whether it is open, so no second flag here can disagree with
        // it.
        if (menu_->isShowView()) return menu_->hideMenu();
        // Refreshes the icons before the menu appears, so that it does not open with old ones.
        menu_->updateIcons();
        menu_->showMenu();
    }

    void handleTouchBtnMore() {
        // A reference, not a copy, so the flip below changes the state that the next lobby reads.
        // From the initial false, the first tap stores true and runs `popOpen`, and the second
        // stores false and runs `popShut`.
        bool& isOpen = app->lasting<MorePanel>().isOpen;
        isOpen = !isOpen;
        (isOpen ? lobby_effects::popOpen : lobby_effects::popShut)(child("more_icon"));
    }

    RoleModel& role_ = modelOf<RoleCtrl>();
    ActivityModel& activity_ = modelOf<ActivityCtrl>();
    // Read once when the view is built; a new lobby takes the switches afresh. It must stay
    // declared above `offers_`, whose initializer reads it, because members are initialized in
    // order of declaration.
    const PlayerStatus switches_ = playerStatus();
    // Null until `onCreate` adds the menu. The pointer does not own it; the menu is a child of
    // this view.
    MenuView* menu_ = nullptr;
    LobbyOffers offers_{*this, switches_.isOn(Switch::exchange)};
};

// Registers the view under the lobby's path during static initialization. The class is local to
// this source file, so other code reaches it through that path and not by its type.
const ViewRegistration<MainView> registration{GameCtrl::LOBBY_PATH};

}  // namespace
}  // namespace reef
