/*
 * Lists the private rooms and lets the player enter one or create one. The view adds two hidden
 * panels to itself, listens to the model and then asks for the list; the model's event rebuilds
 * the cards. A tap on another room's card or on the create button first passes the question about
 * leaving a VIP room, then opens a panel or sends the request. Both panels hand the controller the
 * same callback, which closes the whole list. The player's steps are recorded along the way and
 * reported when the view exits.
 */
#include <string>

#include "app/controllers/buried_ctrl.h"
#include "app/controllers/catch_fish_ctrl.h"
#include "app/global.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/views/common_view/checked_input.h"
#include "app/views/common_view/drop_list.h"
#include "app/views/common_view/room_grid.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

using Step = BuriedConst::vip;

constexpr Color ROOM_TEXT_COLOR{255, 255, 0};
constexpr Color ROOM_TEXT_OUTLINE = color::BLACK;
constexpr float ROOM_TEXT_OUTLINE_WIDTH = 2;
constexpr float RATE_CHOICE_SIZE = 24;
/// A choice is as wide as the open list inside its inset, so that a touch anywhere along its row takes it.
constexpr Size RATE_CHOICE_AREA{268, 35};

/// Asks first when the player would leave the VIP room that they sit in.
void unlessLeavingVipRoom(const CatchFishModel& room, std::function<void()> go) {
    // Outside a VIP room `go` runs within this call; inside one it is only handed to the alert as
    // a button's handler. Callers must therefore put all that depends on the answer into `go`, and
    // not after the call.
    if (!room.isVipRoom()) return go();
    viewManager->alert({.type = AlertViewType::CONFIRM,
                        .title = _LANG("ANNOUNCEMENT_TITLE"),
                        .content = _LANG("VIP_ROOM_ALERT"),
                        .size = {400, 200},
                        .buttons = {{.handler = std::move(go)}}});
}

/// A panel of the room list that covers the screen: a tap beside its content hides it again.
class VipRoomPanel : public ViewBase {
public:
    using ViewBase::ViewBase;

protected:
    // The derived panels call this first and then wire their own widgets. The panel starts hidden,
    // and closing it only hides it again, so one instance serves every showing.
    void onCreate() override {
        enableMask(true);
        updateLayoutSize();
        setVisible(false);
        child<Widget>("pnlBg").onTap([this] { setVisible(false); });
        trimWhenEdited(box());
    }

    EditBox& box() { return child<EditBox>("boxPwd"); }
    // Hiding keeps the typed text, so it is cleared here, before the panel is seen again.
    void showEmpty() {
        box().setText("");
        setVisible(true);
    }
};

/// Creates a private room, with an optional password and a lowest gun rate.
class VipRoomCreate : public VipRoomPanel {
public:
    static constexpr std::string_view LAYOUT_NAME = "vip_room_create";

    explicit VipRoomCreate(std::function<void()> closeList)
        : VipRoomPanel(LAYOUT_NAME), closeList_(std::move(closeList)) {
        setName("pnlCreateRoom");
    }

    // The rate and the unfolded list would also survive from the last showing, so both are reset
    // along with the password.
    void show() {
        showEmpty();
        child<Text>("txtMinLevel").setText(_LANG("VIP_ROOM_MIN_LEVEL_NO_LIMIT"));
        showChoices(false);
    }

private:
    void onCreate() override {
        VipRoomPanel::onCreate();
        child<Text>("txtCreateCost").setText(countOf(Global::CREATE_VIP_ROOM_COST));
        // The list's own visibility is the toggle state: a tap on the field opens a folded list
        // and folds an open one.
        child<Widget>("pnlMinLevel").onTap([this] { showChoices(!child("pnlMinLevelList").isVisible()); });
        auto& choices = child<ListView>("listMinLevel");
        addRateChoice(choices, _LANG("VIP_ROOM_MIN_LEVEL_NO_LIMIT"));
        for (const int rate : Global::VIP_ROOM_LEVEL_LIMIT) addRateChoice(choices, std::to_string(rate));
        child<Widget>("btnCreate").onTap([this] { create(); });
    }

    // The caption is the label, the node name and the value in one: a tap copies it into the
    // field, from which `create` later reads the rate.
    void addRateChoice(ListView& choices, const std::string& caption) {
        auto& choice = choices.add<Text>(caption, TextStyle{.size = RATE_CHOICE_SIZE});
        choice.setName(caption);
        choice.setBox({.size = RATE_CHOICE_AREA, .hAlign = HAlign::left, .vAlign = VAlign::center});
        // The caption is captured by copy, because the parameter is a reference that ends with
        // this call while the handler stays with the node.
        choice.onTap([this, caption] {
            showChoices(false);
            child<Text>("txtMinLevel").setText(caption);
        });
    }

    /// An open list marks the rate that the field holds.
    void showChoices(bool shown) {
        child("pnlMinLevelList").setVisible(shown);
        child("imgArrow").setRotation(shown ? 180 : 0);
        if (shown) markChosen(child<ListView>("listMinLevel"), child<Text>("txtMinLevel").text());
    }

    void create() {
        // The field's text is the only record of the choice. "100" gives 100, and a text that is
        // no number gives 0, the value for which `addCard` shows no lowest rate.
        const int rate = parseNumber<int>(child<Text>("txtMinLevel").text()).value_or(0);
        CatchFishCtrl& ctrl = *controller<CatchFishCtrl>();
        ctrl.getModel().create_vip_room_success();
        ctrl.createVipRoom({.password = box().getText(), .minGunLevel = rate}, closeList_);
    }

    std::function<void()> closeList_;
};

/// Asks for the password of a locked room.
class VipRoomPwd : public VipRoomPanel {
public:
    static constexpr std::string_view LAYOUT_NAME = "vip_room_pwd";

    explicit VipRoomPwd(std::function<void()> closeList) : VipRoomPanel(LAYOUT_NAME), closeList_(std::move(closeList)) {
        setName("pnlRoomPassword");
    }

    void show(int roomId) {
        roomId_ = roomId;
        showEmpty();
        child<Text>("txtPasswordTitle").setText(formatText(_LANG("VIP_ROOM_ID"), roomId));
    }

private:
    void onCreate() override {
        VipRoomPanel::onCreate();
        child<Widget>("btnEnter").onTap([this] {
            controller<CatchFishCtrl>()->enterVipRoom({.roomId = roomId_, .password = box().getText()}, closeList_);
        });
    }

    std::function<void()> closeList_;
    // The room last passed to `show`, which sets it before the panel becomes visible. The enter
    // button reads it when tapped, so one handler serves all rooms.
    int roomId_ = 0;
};

/// The private rooms, two to a line: their numbers, locks, lowest rates and seated players. A room is entered here,
/// or made with the creation panel.
class VipRoomView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "vip_room_view";

    VipRoomView() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        enableMask(true);
        updateLayoutSize();
        record(Step::CLICK_ICON);
        // Each panel keeps a copy of this callback. It closes the room list, and the panels go
        // with it as its children.
        const auto closeList = guard([this] { close(); });
        create_ = &addChild(create<VipRoomCreate>(closeList));
        password_ = &addChild(create<VipRoomPwd>(closeList));
        child<Widget>("btnBack").onTap([this] {
            // Recorded before `close`, since the steps are reported on exit. Only this button
            // records CLOSE: entering a room closes the view without it.
            record(Step::CLOSE);
            close();
        });
        child<Widget>("btnCreate").onTap([this] {
            // Recorded on the tap itself, so it is noted even if the player then declines to leave
            // their room.
            record(Step::CREATE_ROOM);
            unlessLeavingVipRoom(room(), guard([this] { create_->show(); }));
        });
        // The listeners are in place before the list is requested below, so that its event cannot
        // come before anything handles it.
        setModel(room());
        addModelEvent(CatchFishModel::EVENT_VIP_ROOM_DATA, &VipRoomView::updateRoomList);
        addModelEvent(CatchFishModel::EVENT_CREATE_VIP_ROOM, [this] { record(Step::CREATE_ROOM_CONFIRM); });
        // Until the list has come, nothing is known of the rooms, and none may be said to be missing.
        child("pnlEmpty").setVisible(false);
        // The panel for an empty list doubles as the failure notice. A list with rooms that comes
        // later hides it again in `updateRoomList`.
        ctrl_->getVipRoomList(guard([this] {
            child<Text>("txtEmpty").setText(_LANG("VIP_ROOM_LIST_FAILED"));
            child("pnlEmpty").setVisible(true);
        }));
    }

    void onExit() override { steps_->behaviorRecord(); }

    // Rebuilds all cards from the model on each event, so nothing may be kept in a card or point
    // to one from outside the list.
    void updateRoomList() {
        auto& list = child<ScrollView>("listRoom");
        list.removeAllChildren();
        std::vector<Node*> cards;
        for (const msg::catch_fish::VipRoom& listed : room().getVipRoomList()) cards.push_back(&addCard(list, listed));
        layRoomsOut(list, cards);
        child("pnlEmpty").setVisible(cards.empty());
    }

    Node& addCard(ScrollView& list, const msg::catch_fish::VipRoom& listed) {
        // The layout's own panel serves as the template and is never filled in itself. The clone
        // is shown explicitly, so the template can stay hidden.
        Widget& card = list.addChild(child<Widget>("pnlItemRoom").clone());
        card.setVisible(true);
        auto& rate = card.child<Text>("txtMinLevel");
        auto& number = card.child<Text>("txtRoomId");
        for (Text* text : {&rate, &number}) {
            text->setTextColor(ROOM_TEXT_COLOR);
            text->setOutline(ROOM_TEXT_OUTLINE, ROOM_TEXT_OUTLINE_WIDTH);
        }
        rate.setText(formatText(_LANG("VIP_ROOM_MIN_LEVEL"), listed.minGunLevel));
        rate.setVisible(listed.minGunLevel != 0);
        number.setText(formatText(_LANG("VIP_ROOM_ID"), listed.roomId));
        card.child("imgLock").setVisible(listed.hasPassword);
        showRoomSeats(card, listed.players);
        // The number and the lock are copied, because the handler outlives this call and the
        // model's list may have been replaced by the time of the tap. A tap thus goes by the lock
        // as it was when the card was made.
        card.child<Widget>("imgItemBg").onTap([this, id = listed.roomId, locked = listed.hasPassword] {
            touchRoom(id, locked);
        });
        return card;
    }

    void touchRoom(int roomId, bool locked) {
        // Tested before the question about leaving, which would otherwise be asked of a player who
        // taps the room they already sit in.
        if (room().getVipRoomId() == roomId) return viewManager->showTip(_LANG("VIP_ROOM_ALREADT_ENTER"));
        unlessLeavingVipRoom(room(), guard([this, roomId, locked] {
                                 // A locked room goes through the password panel, which sends the
                                 // request itself; an unlocked one is entered directly.
                                 if (locked) return password_->show(roomId);
                                 ctrl_->enterVipRoom({.roomId = roomId, .password = ""}, guard([this] { close(); }));
                             }));
    }

    void record(int step) const { steps_->getModel().setDataByIdAndVal(step); }
    CatchFishModel& room() const { return ctrl_->getModel(); }

    const std::shared_ptr<CatchFishCtrl> ctrl_ = controller<CatchFishCtrl>();
    const std::shared_ptr<BuriedCtrl> steps_ = makeController<BuriedCtrl>(BuriedConst::idList::VIP);
    // Neither pointer owns its panel. The panels are children of this view and are hidden rather
    // than removed, so both pointers hold from `onCreate` on.
    VipRoomCreate* create_ = nullptr;
    VipRoomPwd* password_ = nullptr;
};

const ViewRegistration<VipRoomView> registration{VIP_ROOM_VIEW};

}  // namespace
}  // namespace reef
