/*
 * Runs the hunt board from the model's events. onCreate builds the lamps and tabs, subscribes, and
 * asks for the info last; the reply fills the award total and the record list. A draw passes the
 * phone and address gates, goes to the controller, and comes back as a list of prize ids, on which
 * the lamps run before the awards open. The record list is either rebuilt whole from the model or
 * gets new rows on top, and rebuiltSinceDraw_ keeps the two ways from showing the player's own
 * wins twice.
 */
#include <algorithm>

#include "app/controllers/lottery_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/common_view/activity_dates.h"
#include "app/views/common_view/draw_gates.h"
#include "app/views/common_view/draw_record_rows.h"
#include "app/views/common_view/html_label.h"
#include "app/views/common_view/lamp_board.h"
#include "app/views/common_view/prize_name.h"
#include "app/views/common_view/rule_params.h"
#include "app/views/common_view/tab_pair.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"

namespace reef {
namespace {

constexpr int SLOTS = 14;
constexpr float RECORD_FONT_SIZE = 20;
constexpr float REBUILT_WIDTH = 260, INSERTED_WIDTH = 265;

using Type = LotteryModel::Type;

// Element 0 is the light of pnlItem_1, since the layout counts its slots from 1. The pointers are
// borrowed from the view's own nodes.
std::vector<Node*> lightsOf(Node& view, int slots) {
    std::vector<Node*> lights;
    for (int slot = 1; slot <= slots; ++slot) {
        lights.push_back(&view.child("pnlItem_" + std::to_string(slot)).child("imgSelect"));
    }
    return lights;
}

/// The hunt board: fourteen prizes round a ring of lamps, the award total, and everybody's wins beside the player's
/// own. The server draws; the lamps run onto its prizes before the rewards show.
class LotteryView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "lottery_view";

    LotteryView() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        updateLayoutSize();
        enableMask(true);
        // The lamps need nodes of the layout, so the optional stays empty until this point.
        // onDrawn dereferences it without a check.
        lamps_.emplace(lightsOf(*getUINode(), SLOTS));
        setModel(lottery_);
        addModelEvent(LotteryModel::EVENT_GET_LOTTERY_INFO, &LotteryView::onInfo);
        addModelEvent(LotteryModel::EVENT_LOTTERY_RECORDS, &LotteryView::onNewRecords);
        addModelEvent(LotteryModel::EVENT_LOTTERY_SUC, &LotteryView::onDrawn);
        // Cards belong to the role and not to the lottery model, so this event is heard on another
        // model. It keeps the card count right when a change comes from outside this view.
        listen(modelOf<RoleCtrl>(), RoleModel::EVENT_UPDATE_TREASURE, [this] { showCards(); });

        for (const LotteryRow& row : _CONFIG<LotteryRow>()) fillSlot(row);
        setTexts();
        showCards();
        child<Widget>("pnlClose").onTap([this] { close(); });
        child<Button>("btnOpen1").onTap([this] { drawTimes(1); });
        child<Button>("btnOpen2").onTap([this] { drawTimes(10); });
        child<Button>("btnMyAwards").onTap([] { viewManager->showView(LOTTERY_PRIZE); });
        child<Button>("btnRank").onTap([] { viewManager->showView(LOTTERY_RANK); });
        child<Button>("btnRule").onTap([] { viewManager->showView(RULE_VIEW, RuleParams::of("hunt_1")); });
        // shownType dereferences tabs_, and both the info and the record handlers go through it,
        // so the tabs must exist before getInfo is called below.
        tabs_.emplace(child<CheckBox>("chkAllRecords"), child<CheckBox>("chkMyRecords"), [this](int) { rebuild(); });
        every(1, [this] { showTime(); });
        ctrl_->getInfo();
    }

    // The row's id picks the slot: id 3 fills pnlItem_3. A row whose id has no panel in the layout
    // is skipped.
    void fillSlot(const LotteryRow& row) {
        Node* slot = getUIChild("pnlItem_" + std::to_string(row.id));
        if (slot == nullptr) return;
        slot->child<ImageView>("imgIcon").setImage(iconFile(row.icon));
        showPrizeName(slot->child<Text>("txtName"), row.content);
    }

    void setTexts() {
        child("btnOpen1").child<Text>("txtBtn").setText(formatText(_LANG("LOTTERY_BTN_1"), 1));
        child("btnOpen2").child<Text>("txtBtn").setText(formatText(_LANG("LOTTERY_BTN_1"), 10));
        child<Text>("txtTimeTitle").setText(_LANG("LOTTERY_TIME_TITLE"));
        child<Text>("txtMyCardTitle").setText(_LANG("WISHWELL_CARD_TITLE"));
        child<Text>("txtTip").setText(_LANG("LOTTERY_TIP"));
        child("chkAllRecords").child<Text>("txtChk").setText(_LANG("LOTTERY_BTN_3"));
        child("chkMyRecords").child<Text>("txtChk").setText(_LANG("LOTTERY_BTN_4"));
        child("btnMyAwards").child<Text>("txtBtn").setText(_LANG("TXT_MY_REWARD"));
        child("btnRank").child<Text>("txtBtn").setText(_LANG("LOTTERY_BTN_2"));
    }

    void showCards() { child<Text>("txtCardNum").setText(countOf(modelOf<RoleCtrl>().getTreasure())); }

    void showTime() {
        child<Text>("txtLeftTime").setText(activityDates(ActivityConst::ActivityIds::HUNT, "ACTIVITY_END"));
    }

    // Dereferences the model's info without a check, so the event must come only once the info is
    // there. rebuild, which a tab can also call, does check.
    void onInfo() {
        child<Text>("txtAwardGold").setText(countOf(lottery_.getInfo()->totalAward));
        rebuild();
    }

    // Tab 1 is chkAllRecords, the first box given to the TabPair; another value means the player's
    // own records.
    Type shownType() const { return tabs_->current() == 1 ? Type::SYS : Type::SELF; }

    // The label reads its text as markup, so the nickname and the goods name are escaped before
    // they go into the pattern. Otherwise a name with markup characters in it could change how the
    // row looks.
    Ref<HTMLLabel> labelOf(const BoardRecord& record, float width) const {
        return create<HTMLLabel>(
            HTMLLabelParams{.text = formatText(_LANG("LOTTERY_RECORD_LABEL"), escapeMarkup(record.nickname),
                                               escapeMarkup(unbrokenName(record.goodsName))),
                            .fontSize = RECORD_FONT_SIZE,
                            .textWidth = width});
    }

    // Replaces the whole list with the model's records of the shown tab. A tab can be tapped
    // before the info has arrived; the list is then left empty and txtEmpty shows.
    void rebuild() {
        auto& list = child<ListView>("listRecord");
        list.removeAllItems();
        rebuiltSinceDraw_ = true;
        const auto& info = lottery_.getInfo();
        if (info) {
            for (const auto& record : shownType() == Type::SYS ? info->sysRecords : info->selfRecords) {
                list.addChild(labelOf(record, REBUILT_WIDTH));
            }
        }
        showWhetherEmpty();
    }

    void showWhetherEmpty() { child("txtEmpty").setVisible(child<ListView>("listRecord").items().empty()); }

    // Records for the hidden tab are dropped here, because switching to that tab rebuilds it from
    // the model. The player's own go on top only if no rebuild came after the draw. Example: a
    // draw clears the flag, the player switches to the own tab while the lamps run, and rebuild
    // sets it again; adding the same records now would show them twice.
    void onNewRecords(const LotteryModel::NewRecords& added) {
        if (added.type != shownType()) return;
        if (added.type == Type::SELF && rebuiltSinceDraw_) return;
        putRowsOnTop(child<ListView>("listRecord"), added, LotteryModel::RECORDS_KEPT,
                     [this](const BoardRecord& record) { return labelOf(record, INSERTED_WIDTH); });
        showWhetherEmpty();
    }

    // A gate that returns false ends the attempt, so the controller is asked to draw only after
    // the phone and then the address have passed.
    void drawTimes(int count) {
        if (!DrawGates::passPhone("LOTTERY_BIND_TITLE", "FUND_JOIN_BIND_PHONE", "lotteryBind")) return;
        if (!DrawGates::passAddress("LOTTERY_BIND_TITLE")) return;
        ctrl_->open(count);
    }

    void onDrawn(const LotteryModel::Drawn& drawn) {
        child<Text>("txtAwardGold").setText(countOf(drawn.totalAward));
        // From here until the next rebuild, the player's own new records may be put on top as
        // rows.
        rebuiltSinceDraw_ = false;
        std::vector<const LotteryRow*> rows;
        std::vector<int> won;
        for (const int id : drawn.awards) {
            // An id without a catalogue row is left out of both vectors, so they stay in step. If
            // ids 3, 99 and 7 are drawn and 99 has no row, the lamps run on 3 and 7 and two awards
            // show.
            if (const LotteryRow* row = _CONFIG<LotteryRow>().find(id)) {
                rows.push_back(row);
                won.push_back(id);
            }
        }
        // With nothing for the lamps to land on, the callback still has to run, and the buttons
        // are never locked.
        if (won.empty()) {
            drawn.callback();
            return;
        }
        setDrawing(true);
        // The lambda runs after this handler has returned, so it holds copies of the row pointers
        // and of the callback and not the reference to drawn. The rows themselves stay in the
        // catalogue.
        lamps_->play(won, [this, rows, done = drawn.callback] {
            setDrawing(false);
            done();
            AwardParams prizes;
            for (const LotteryRow* row : rows) prizes.awards.push_back({.icon = row->icon, .name = row->content});
            viewManager->showAwards(std::move(prizes));
        });
    }

    // Closing and both draws are off while the lamps run, so a second draw cannot be started in
    // the middle of a run.
    void setDrawing(bool drawing) {
        for (const char* name : {"pnlClose", "btnOpen1", "btnOpen2"}) child<Widget>(name).setTouchEnabled(!drawing);
    }

    const std::shared_ptr<LotteryCtrl> ctrl_ = controller<LotteryCtrl>();
    // Members are initialised in the order of their declaration, so ctrl_ must stay above this
    // reference, which is taken from it.
    LotteryModel& lottery_ = ctrl_->getModel();
    std::optional<LampBoard> lamps_;
    std::optional<TabPair> tabs_;
    /// The own list was drawn from the model after the last draw, and already holds its records.
    bool rebuiltSinceDraw_ = false;
};

const ViewRegistration<LotteryView> registration{LOTTERY_VIEW};

}  // namespace
}  // namespace reef
