/*
 * Shows the arena's rooms as a grid of cards and keeps it current from ArenaModel's events. A full
 * snapshot rebuilds the cards, after which single updates change, add or remove one. Cards hold no
 * room data: a tap carries a room id, and touchRoom looks the room up in the model before it joins
 * or asks for a password. The tip line has a mode that decides what its exit button does: leave a
 * waiting room, or give up a match that is about to start. The countdown here only displays time.
 */
#include <algorithm>
#include <map>

#include "app/controllers/arena_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/models/catch_fish/catch_fish_config.h"
#include "app/utils/lang.h"
#include "app/views/arena/arena_params.h"
#include "app/views/common_view/attention.h"
#include "app/views/common_view/html_label.h"
#include "app/views/common_view/room_grid.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/actions/actions.h"
#include "engine/base/format.h"
#include "engine/ui/image_view.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

constexpr Color LEVEL_COLORS[] = {{255, 255, 255}, {112, 255, 253}, {240, 70, 255}, {255, 88, 43}};
constexpr Color AMOUNT_COLOR{255, 255, 0};
constexpr float TIP_FONT_SIZE = 20;
constexpr Vec2 TIP_AT{10, 20};
constexpr float MARKER_GAP = 50;
constexpr float ARROW_X_LEFT = 50, ARROW_X_RIGHT = 150;
constexpr float MARKER_FADE_SECONDS = 1;
constexpr int RED_POINT_Z = 5;
constexpr float RED_POINT_INSET = 10;

/// The arena's rooms, two to a line, with the player's own marked. A tip line names the own room and its players, or
/// counts down the last seconds to its match, which the banner of the battle beneath enters.
class ArenaView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "arena_view";

    ArenaView() : ViewBase(LAYOUT_NAME) {}

private:
    // Set along with the tip's text, so that the exit button acts on what the line says: CANCEL
    // for a room that still waits, GIVE_UP once its match is announced.
    enum class TipMode { NONE, CANCEL, GIVE_UP };

    void onCreate() override {
        enableMask(true);
        updateLayoutSize();
        setModel(arena_);
        addModelEvent(ArenaModel::EVENT_UPDATE_ARENA_LIST, &ArenaView::updateList);
        // A successful join can come from either dialog or from a card, so both dialogs are closed
        // without asking which was open.
        addModelEvent(ArenaModel::EVENT_JOIN_SUC, [this] {
            viewManager->showTip(_LANG("ARENA_JOIN_SUC"));
            viewManager->close(ARENA_CREATE_VIEW);
            viewManager->close(ARENA_PWD_VIEW);
            updateMarker();
        });
        addModelEvent(ArenaModel::EVENT_CANCEL_JOIN_SUC, &ArenaView::updateMarker);
        // This concerns rooms other than the own one. A room without a card is passed over.
        addModelEvent(ArenaModel::EVENT_OTHER_ARENA_BEGAN, [this](int roomId) {
            if (Node* card = cardOf(roomId)) card->child("pnlBegan").setVisible(true);
        });
        addModelEvent(ArenaModel::EVENT_ARENA_BEGAN, &ArenaView::updateBegan);
        addModelEvent(ArenaModel::EVENT_UPDATE_JOIN_NUM, &ArenaView::updateJoinNum);

        child<Widget>("btnBack").onTap([this] { close(); });
        child<Widget>("btnCreate").onTap([] { viewManager->showView(ARENA_CREATE_VIEW); });
        child<Widget>("btnRule").onTap([] { viewManager->showView(ARENA_RULE_VIEW); });
        child<Widget>("btnRecord").onTap([] { viewManager->showView(ARENA_RECORD_VIEW); });
        child<Widget>("btnRank").onTap([this] {
            // Looked up with findChild and tested, because the dot is there only on the first
            // opening and is gone after the first tap.
            if (Node* dot = child("btnRank").findChild("redPoint")) dot->removeFromParent();
            viewManager->showView(ARENA_RANK_VIEW);
        });
        child<Widget>("btnExit").onTap([this] { touchExit(); });

        tip_ = &child("pnlTip").add<HTMLLabel>(HTMLLabelParams{.fontSize = TIP_FONT_SIZE});
        tip_->setAnchor({0, 0.5f});
        tip_->setPosition(TIP_AT);
        child("pnlTip").setVisible(false);

        ctrl_->getArenaList();
        // These calls bring the tip line up to date with what the model already knows, for a
        // player who opens the list while waiting or counting down. updateBegan comes second so
        // that its mode and text win over those of a waiting room.
        updateJoinNum();
        updateBegan();
        showRankRedPoint();
    }

    // The tick captures this view, so it must not outlive it.
    void onExit() override { cancel(countdown_); }

    void showRankRedPoint() {
        RoleModel::State& state = modelOf<RoleCtrl>().getState();
        // Sets the flag and reads its former value in one step: the first opening gets false and
        // shows the dot, later ones get true and return. The flag lives in the role's state, so it
        // outlasts this window.
        if (std::exchange(state.arenaRankRedPoint, true)) return;
        Node& button = child("btnRank");
        const Size size = button.size();
        attention::addRedPoint(button, {size.width - RED_POINT_INSET, size.height - RED_POINT_INSET}, RED_POINT_Z)
            .setVisible(true);
    }

    void updateList(const ArenaModel::ListUpdate& update) {
        child("pnlTip").setVisible(arena_.isJoin());
        // A snapshot replaces everything: the old cards are removed and the rooms added in the
        // model's order, with a single layout at the end instead of one for each card.
        if (update.type == ArenaModel::LIST_INIT) {
            listed_ = true;
            for (const auto& [roomId, card] : cards_) card->removeFromParent();
            cards_.clear();
            for (const ArenaRoom& room : arena_.getArenaList()) addCard(room);
            layOut();
            // A player who already waits in a room sees it named at once, not at the next snapshot.
            return updateJoinNum();
        }
        // Single changes that arrive before the first snapshot are dropped, because that snapshot
        // rebuilds the cards from the model anyway. A change without room data has nothing to
        // apply.
        if (!listed_ || !update.data) return;
        const int roomId = update.data->roomId;
        // The number of cards stays the same, so the card is refilled in place and no new layout
        // is needed.
        if (update.type == ArenaModel::LIST_CHANGE) {
            if (Node* card = cardOf(roomId)) fillCard(*card, *update.data);
        } else if (update.type == ArenaModel::LIST_ADD) {
            addCard(*update.data);
            layOut();
        } else if (Node* card = cardOf(roomId)) {
            card->removeFromParent();
            // The pointer serves only for comparison here, after the card has left its parent. The
            // entry must go before layOut, which uses each pointer that is left in cards_.
            std::erase(cards_, std::pair{roomId, card});
            layOut();
        }
    }

    /// A room of no known kind has no card.
    void addCard(const ArenaRoom& room) {
        const ArenaRow* kind = ArenaRow::find(room.type, room.level);
        if (kind == nullptr) return;
        Widget& card = list().addChild(child<Widget>("pnlItemRoom").clone());
        card.setVisible(true);
        // Captures the id alone. The room is looked up at the tap, so a password or a start that
        // came after the card was made is taken into account.
        card.child<Widget>("imgItemBg").onTap([this, roomId = room.roomId] { touchRoom(roomId); });
        cards_.emplace_back(room.roomId, &card);
        fillCard(card, room);
        // Cost and prize depend on the kind alone, so they are set once here and not in fillCard,
        // which runs again at each change of the room.
        showGoods(kind->bet, card.child<ImageView>("imgCostIcon"), card.child<Text>("txtCost"));
        if (!kind->award.empty()) {
            showGoods(kind->award.front(), card.child<ImageView>("imgAwardIcon"), card.child<Text>("txtAward"));
        }
    }

    void fillCard(Node& card, const ArenaRoom& room) {
        card.child("imgLock").setVisible(!room.password.empty());
        card.child("pnlBegan").setVisible(room.isBegan);
        card.child("pnlBegan").child<Text>("txtBegan").setText(_LANG("ARENA_BEGINNING"));
        auto& name = card.child<Text>("txtName");
        name.setText(arenaRoomName(room.type, room.level, room.roomId));
        // Level 1 takes the first colour and level 4 the last. The range test keeps a level such
        // as 0 or 5 from reading outside the array and gives it white.
        name.setTextColor(room.level >= 1 && room.level <= 4 ? LEVEL_COLORS[room.level - 1] : color::WHITE);
        card.child<Text>("txtAwardTitle").setText(_LANG("ARENA_AWARD_TITLE"));
        card.child<Text>("txtCostTitle").setText(_LANG("ARENA_JOIN_COST_TITLE"));
        for (const char* amount : {"txtAward", "txtCost"}) card.child<Text>(amount).setTextColor(AMOUNT_COLOR);
        showRoomSeats(card, room.players);
    }

    void layOut() {
        std::vector<Node*> cards;
        for (const auto& [roomId, card] : cards_) cards.push_back(card);
        layRoomsOut(list(), cards);
        child("pnlEmpty").setVisible(cards.empty());
        // The marker takes its place from a card's position, so it has to follow each new
        // arrangement of the grid.
        updateMarker();
    }

    void updateMarker() {
        Node& marker = list().content().child("pnlMyPos");
        marker.setLocalZOrder(1);
        if (!arena_.isJoin()) {
            // The endless fade is stopped before the marker is hidden; otherwise the next showing
            // would start a second one on top of it.
            marker.stopAllActions();
            return marker.setVisible(false);
        }
        const Node* card = cardOf(arena_.getMyRoomId().value_or(0));
        // A player can have joined while the room has no card yet, for instance before the first
        // snapshot; the marker then stays as it is.
        if (card == nullptr) return;
        // A card's x is its left edge, and the marker goes to the inner side. In a list 800 wide,
        // a card 300 wide at x 20 is a left one and puts the marker at 20 + 300 + 50 = 370; a card
        // at x 420 is a right one and puts it at 420 - 50 = 370.
        const bool isLeft = card->position().x < list().contentSize().width / 2;
        const float middle = card->position().y + card->size().height / 2;
        auto& arrow = marker.child<ImageView>("imgPosArrow");
        // A negative scale mirrors the arrow, so one picture serves both columns.
        arrow.setScale({isLeft ? -1.0f : 1.0f, 1});
        arrow.setPosition(isLeft ? ARROW_X_LEFT : ARROW_X_RIGHT, arrow.position().y);
        marker.setPosition(
            isLeft ? card->position().x + card->size().width + MARKER_GAP : card->position().x - MARKER_GAP, middle);
        // Starts the fade only when the marker was hidden. This method runs at each layout, and a
        // marker already in view would otherwise gather one endless fade after another. The
        // opacity is reset because the last fade may have been stopped halfway.
        if (!marker.isVisible()) {
            marker.setVisible(true);
            marker.setOpacity(Node::OPAQUE);
            marker.runAction(act::repeatForever(
                act::sequence({act::fadeOut(MARKER_FADE_SECONDS), act::fadeIn(MARKER_FADE_SECONDS)})));
        }
    }

    void updateJoinNum() {
        child("pnlTip").setVisible(arena_.isJoin());
        const ArenaRoom* mine = arena_.getJoinArena();
        // Once the own room has begun, the countdown owns the line. A late change in the number of
        // players must not overwrite it or turn GIVE_UP back into CANCEL.
        if (mine == nullptr || arena_.getBeginRoomId() == arena_.getMyRoomId()) return;
        tip_->setString(formatText("<font color=#ffff00 >%s</font> <font color=#00ff00 >(%d/%d)</font>",
                                   arenaRoomName(mine->type, mine->level, mine->roomId), mine->players.size(),
                                   SEAT_COUNT));
        mode_ = TipMode::CANCEL;
    }

    void updateBegan() {
        child("pnlTip").setVisible(arena_.isJoin());
        // Also called when the window opens, where mostly no match is starting; the mode and text
        // set by updateJoinNum then stay.
        if (!arena_.getBeginRoomId()) return;
        mode_ = TipMode::GIVE_UP;
        showSecondsLeft();
        // The event can follow the call from onCreate, and the earlier timer must end before its
        // handle is overwritten, or nothing could cancel it.
        cancel(countdown_);
        countdown_ = every(1, [this] {
            // Only stops the display at zero. The last text stays in the line, and this view sends
            // no request to enter.
            if (secondsLeft() <= 0) return cancel(countdown_);
            showSecondsLeft();
        });
    }

    static int secondsLeft() { return modelOf<ArenaCtrl>().secondsToBegin(); }
    void showSecondsLeft() { tip_->setString(formatText(_LANG("ARENA_LEFT_TIME_LABEL"), secondsLeft())); }

    void touchExit() {
        // Leaving a waiting room is done at once, while giving up a match that is starting has to
        // be confirmed first. With NONE the tap does nothing.
        if (mode_ == TipMode::CANCEL) return ctrl_->cancelJoinArena();
        if (mode_ != TipMode::GIVE_UP) return;
        // Handed to giveUpArena as its callback, so the line and the countdown remain until the
        // controller calls it, and a player who dismisses the question loses neither.
        const auto stop = guard([this] {
            cancel(countdown_);
            child("pnlTip").setVisible(false);
        });
        viewManager->alert({.type = AlertViewType::CONFIRM,
                            .title = _LANG("ARENA_TITLE"),
                            .content = _LANG("ARENA_GIVE_UP"),
                            .buttons = {{.handler = [roomId = arena_.getMyRoomId().value_or(0), stop] {
                                controller<ArenaCtrl>()->giveUpArena(roomId, stop);
                            }}}});
    }

    void touchRoom(int roomId) {
        const auto listed = std::ranges::find(arena_.getArenaList(), roomId, &ArenaRoom::roomId);
        // The room may have left the model's list since its card was drawn; the tap is then
        // ignored.
        if (listed == arena_.getArenaList().end()) return;
        const ArenaRoom& room = *listed;
        // With no room of one's own the optional is empty and equals no id, so the test fails and
        // the join goes on.
        if (room.roomId == arena_.getMyRoomId()) return viewManager->showTip(_LANG("ARENA_ALREADT_ENTER"));
        if (!room.password.empty()) {
            // The bound phone is not asked for here, because the password dialog does so itself
            // before it joins.
            viewManager->showView(ARENA_PWD_VIEW, ArenaPwdParams{room, ArenaRow::find(room.type, room.level)});
            return;
        }
        if (askForBoundPhone()) return;
        // Copies the whole room, although the name stands for a reference into the model's list.
        // The list may change before the callback runs.
        const auto join = [room] {
            controller<ArenaCtrl>()->joinArena({.roomId = room.roomId, .type = room.type, .level = room.level});
        };
        // A player who is already in another room has to pass through unlessInAnotherArena, which
        // receives the join as a callback; others go on to the treasure test and join directly.
        if (arena_.isJoin()) return unlessInAnotherArena(join);
        if (modelOf<RoleCtrl>().getTreasure() < ARENA_CARD_FLOOR) {
            return viewManager->showTip(
                formatText(_LANG_COUNT("ARENA_CREATE_LIMIT", ARENA_CARD_FLOOR), ARENA_CARD_FLOOR));
        }
        join();
    }

    // Null means that the room has no card, as with an unknown kind or before the snapshot, so
    // callers test the result before using it.
    Node* cardOf(int roomId) const {
        const auto found = std::ranges::find(cards_, roomId, &std::pair<int, Node*>::first);
        return found != cards_.end() ? found->second : nullptr;
    }
    ScrollView& list() { return child<ScrollView>("listRoom"); }

    // Declared before arena_, which is initialised through it.
    const std::shared_ptr<ArenaCtrl> ctrl_ = controller<ArenaCtrl>();
    ArenaModel& arena_ = ctrl_->getModel();
    /// In the list's order, by room id.
    std::vector<std::pair<int, Node*>> cards_;
    // False until the first snapshot has been drawn; it then stays true for the life of the view.
    bool listed_ = false;
    // Created in onCreate as a child of pnlTip, which owns it. It is null before that, so the tip
    // methods may run only afterwards.
    HTMLLabel* tip_ = nullptr;
    TipMode mode_ = TipMode::NONE;
    TimerHandle countdown_ = TimerHandle::NONE;
};

const ViewRegistration<ArenaView> registration{ARENA_VIEW};

}  // namespace
}  // namespace reef
