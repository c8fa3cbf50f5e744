/*
 * Draws the lucky ticket window from the model's round info and hands the player's taps to the
 * controller. Nothing is changed on the spot by a tap on a row: the request goes out, and the
 * answer comes back as a model event that one of the handlers here turns into widgets. Info,
 * drawing and next-round events redraw everything, while a one-second timer carries the countdown
 * between them. The chosen tab is shared state: it picks the list to show, the request that a row
 * sends and the form of the result window.
 */
#include <algorithm>

#include "app/controllers/login_ctrl.h"
#include "app/controllers/lucky_ticket_ctrl.h"
#include "app/global.h"
#include "app/models/catalogues.h"
#include "app/utils/display_text.h"
#include "app/utils/lang.h"
#include "app/views/common_view/draw_gates.h"
#include "app/views/common_view/rule_params.h"
#include "app/views/common_view/tab_pair.h"
#include "app/views/lucky_ticket/lucky_guess_params.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/actions/actions.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/list_view.h"

namespace reef {
namespace {

using Type = LuckyTicketModel::Type;

constexpr int DIGITS = 5;
constexpr Color DRAWN_COLOUR = Color::rgb(0xFFD700);
constexpr float BLINK_SECONDS = 1;

/// The lucky ticket: this round's pot, its countdown and, once drawn, its five digits; the rounds the player bet in
/// and the numbers drawn before.
class LuckyTicketView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "lucky_ticket_view";

    LuckyTicketView() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        updateLayoutSize();
        enableMask(true);
        child<Widget>("pnlClose").onTap([this] { close(); });
        for (const char* light : {"imgLight2", "imgLight4"}) {
            child(light).runAction(act::repeatForever(act::blink(BLINK_SECONDS, 1)));
        }
        child<Text>("txtGoldPoolTitle").setText(_LANG("LUCKY_TICKET_GOLD_POOL"));
        child("btnGuess").child<Text>("txtBtn").setText(_LANG("LUCKY_TICKET_GUESS_LABEL"));
        child("pnlCost").child<Text>("txtCost").setText(countOf(Global::LUCKY_TICKET_GUESS_COST));
        child("chkMyGuess").child<Text>("txtChk").setText(_LANG("LUCKY_TICKET_CHK_GUESS"));
        child("chkRecords").child<Text>("txtChk").setText(_LANG("LUCKY_TICKET_CHK_RECORDS"));
        child<Button>("btnGuess").onTap([this] { guess(); });
        child<Button>("btnRule").onTap([] { viewManager->showView(RULE_VIEW, RuleParams::of("lottery_1")); });
        // The callback needs no index because redrawList() asks shownType() for the tab. The pair
        // is built here rather than with the view since it needs the two check boxes of the
        // layout.
        tabs_.emplace(child<CheckBox>("chkMyGuess"), child<CheckBox>("chkRecords"), [this](int) { redrawList(); });

        setModel(ticket_);
        // Listeners come before getInfo(), so that its answer finds them in place however soon it
        // arrives.
        addModelEvent(LuckyTicketModel::EVENT_GET_INFO, &LuckyTicketView::redraw);
        addModelEvent(LuckyTicketModel::EVENT_CODE_OPEN, &LuckyTicketView::redraw);
        addModelEvent(LuckyTicketModel::EVENT_NEXT_ROUND_OPEN, &LuckyTicketView::redraw);
        addModelEvent(LuckyTicketModel::EVENT_GUESS_SUC, &LuckyTicketView::onGuessed);
        addModelEvent(LuckyTicketModel::EVENT_GET_RECORD_SUC, &LuckyTicketView::onDetail);
        ctrl_->getInfo();
        // The timer runs for as long as the view does; a countdown below zero only makes it idle,
        // and the next redraw() with a time of zero or more sets it going again.
        every(1, [this] {
            if (countdown_ >= 0) countDown();
        });
    }

    Type shownType() const { return tabs_->current() == 1 ? Type::SELF : Type::RECORD; }

    // Expects the model to hold info already, as it is read without a check. redrawList() does
    // check, because a change of tab can call it as well.
    void redraw() {
        const PotInfo& info = *ticket_.getInfo();
        // Every negative time becomes -1, which the timer passes over.
        countdown_ = std::max(info.leftSec, -1);
        child<Text>("txtCurRound").setText(formatText(_LANG("LUCKY_TICKET_ROUND_TITLE"), info.curRound));
        child<Text>("txtGoldPool").setText(countOf(info.goldNum));
        child<Text>("txtLeftTimeTitle")
            .setText(_LANG(info.isOpen ? "LUCKY_TICKET_NEXT_ROUND" : "LUCKY_TICKET_SHOW_LEFT_TIME"));
        // Widget names count from 1 and characters from 0, so txtNum1 takes character 0. The
        // length check keeps substr() from throwing on a short or empty number: with three
        // characters, txtNum4 and txtNum5 are blank.
        for (int n = 1; n <= DIGITS; ++n) {
            auto& digit = child<Text>("txtNum" + std::to_string(n));
            const auto index = static_cast<std::size_t>(n - 1);
            digit.setText(index < info.luckyNum.size() ? info.luckyNum.substr(index, 1) : "");
            // Digit and picture share a place and take turns: the digit after the drawing, the
            // picture before it.
            digit.setVisible(info.isOpen);
            child("imgNum" + std::to_string(n)).setVisible(!info.isOpen);
        }
        auto& button = child<Button>("btnGuess");
        button.setBright(!info.isOpen);
        button.setTouchEnabled(!info.isOpen);
        // Shows the new time at once instead of at the next tick. With leftSec 3 this writes 3 and
        // leaves 2; the ticks write 2, 1 and 0, and then the countdown stands at -1.
        countDown();
        redrawList();
    }

    void countDown() {
        child<Text>("txtLeftTime").setText(formatLeftTime(countdown_));
        --countdown_;
    }

    void redrawList() {
        auto& list = child<ListView>("listRecord");
        list.removeAllItems();
        const auto& info = ticket_.getInfo();
        if (!info) return;
        for (const auto& row : shownType() == Type::SELF ? info->list : info->sysList) {
            Widget& item = list.addCopy(child<Widget>("pnlRecordItem"));
            item.setVisible(true);
            item.child<Text>("txtRound").setText(formatText(_LANG("LUCKY_TICKET_ROUND_TITLE"), row.round));
            auto& number = item.child<Text>("txtRightNum");
            // An empty code means that the round is not drawn yet; such a row keeps the text
            // colour of the layout.
            if (row.code.empty()) {
                number.setText(_LANG("LUCKY_TICKET_UNOPEN"));
            } else {
                number.setText(_LANG("LUCKY_TICKET_RIGHT_NUM_TITLE") + row.code);
                number.setTextColor(DRAWN_COLOUR);
            }
            // The round is captured by value, since `row` belongs to the model's info, which may
            // be replaced while the item is on screen. The tab is read at the tap, and still
            // matches the row because a change of tab rebuilds the list.
            item.child<Button>("btnDetail").onTap([this, round = row.round] {
                if (shownType() == Type::SELF) return ctrl_->getHistoryDetail(round);
                ctrl_->getRoundDetail(round);
            });
        }
        child("txtEmpty").setVisible(list.items().empty());
    }

    void guess() {
        if (!DrawGates::passPhone("LUCKY_TICKET_TITLE", "LUCKY_TICKET_BIND_PHONE", "ticketBind")) return;
        viewManager->showView(LUCKY_GUESS);
    }

    void onGuessed(const LuckyTicketModel::GuessSuc& guessed) {
        viewManager->close(LUCKY_GUESS);
        // Without a new bet the rows stay as they are and only the guess window goes.
        if (guessed.isNew) redrawList();
    }

    // The rows take their form from the tab. For the player's own rounds the first column is the
    // code, and a place is given only when above zero: pos 3 is passed on as 3, pos 0 as nothing.
    // For the other tab the place itself is the first column, and the last field is left out.
    void onDetail(const msg::pot::Detail& detail) {
        const Type type = shownType();
        LuckyGuessResultParams params{
            .title = _LANG(type == Type::SELF ? "LUCKY_TICKET_CHK_GUESS" : "LUCKY_TICKET_CHK_RECORDS"),
            .type = type,
            .round = detail.round,
            .luckyNum = detail.luckyNum};
        for (const auto& row : detail.list) {
            if (type == Type::SELF) {
                params.list.push_back({row.code, std::to_string(row.num), row.goldNum,
                                       row.pos > 0 ? std::optional(row.pos) : std::nullopt});
            } else {
                params.list.push_back({std::to_string(row.pos), std::to_string(row.num), row.goldNum});
            }
        }
        viewManager->close(LUCKY_GUESS_RESULT);
        viewManager->showView(LUCKY_GUESS_RESULT, std::move(params));
    }

    // Members are initialised in the order of declaration, and ticket_ is taken from ctrl_, so
    // ctrl_ has to stay first.
    const std::shared_ptr<LuckyTicketCtrl> ctrl_ = controller<LuckyTicketCtrl>();
    LuckyTicketModel& ticket_ = ctrl_->getModel();
    std::optional<TabPair> tabs_;
    /// Seconds shown next; -1 when the countdown stands.
    int countdown_ = -1;
};

const ViewRegistration<LuckyTicketView> registration{LUCKY_TICKET};

}  // namespace
}  // namespace reef
