/*
 * Shows the player's rounds in three sub-tabs that share one list view and one row store. Choosing
 * a sub-tab sets selected_ and redraws the strip, then fetch() empties the list, keeps a copy of
 * the unread results and sends the request. The answer reaches onRecords() as a model event and is
 * dropped if it belongs to another sub-tab. Running rows count down each second, and the list is
 * fetched again when one reaches zero. Unread results light the dots on the strip and can also
 * start a fetch.
 */
#include <fmt/core.h>

#include <algorithm>

#include "app/controllers/fund_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/models/catalogues.h"
#include "app/utils/display_text.h"
#include "app/utils/lang.h"
#include "app/views/common_view/html_label.h"
#include "app/views/fund/fund_pages.h"
#include "app/views/fund/prize_picture.h"
#include "app/views/view_manager.h"
#include "engine/base/format.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

using FundConst::Records;

// This table and TAB_KEYS are indexed by the sub-tab's enum value minus one, so their order has to
// follow the enum.
constexpr const char* TEMPLATES[] = {"pnlItemRunning", "pnlItemFinish", "pnlItemAwards"};
constexpr const char* TAB_KEYS[] = {"FUND_RECORDS_TAB_RUNNING", "FUND_RECORDS_TAB_FINISH", "FUND_RECORDS_TAB_AWARDS"};
constexpr int RED_POINT_Z = 100;
constexpr float RED_POINT_INSET = 10;
constexpr Size NUMBERS_SIZE{440, 200};
constexpr float NUMBERS_FONT = 22;
constexpr float NUMBERS_HEIGHT = 170;
constexpr int NUMBERS_A_LINE = 4;

// Valid for the values 1 to 3, which startTab() and the tab buttons keep to.
int indexOf(Records tab) {
    return static_cast<int>(tab) - 1;
}

// Starting from 100.0 keeps the division in floating point: 3 entries in a round of 200 give
// "1.50". A round size of zero gives "0.00" instead of a division by zero.
std::string chanceText(int joined, int roundSize) {
    return fmt::format("{:.2f}", roundSize > 0 ? 100.0 * joined / roundSize : 0.0);
}

}  // namespace

FundRecordsView::FundRecordsView(FundViewParams params)
    : ViewBase("fund_records_view"), params_(params), ctrl_(controller<FundCtrl>()) {}

void FundRecordsView::onCreate() {
    setName("FUND_RECORDS_VIEW");
    setSize(getUINode()->size());
    child<Text>("txtNullTip").setText(_LANG("FUND_RECORDS_NULL"));
    auto& strip = child("record_tab_layout");
    auto& model = child<Widget>("item");
    for (int n = 0; n < 3; ++n) {
        Ref<Widget> tab = model.clone();
        // redrawStrip() finds the tabs again by these names, recordTab1 to recordTab3.
        tab->setName(formatText("recordTab%d", n + 1));
        tab->setVisible(true);
        tab->setPosition(model.position() + Vec2{static_cast<float>(n) * model.size().width, 0});
        tab->child<Text>("btn_txt").setText(_LANG(TAB_KEYS[n]));
        tab->child<Button>("item_btn").onTap([this, n] {
            const auto tab = static_cast<Records>(n + 1);
            // A tap on the chosen sub-tab asks for nothing, so its rows are not cleared and loaded
            // again.
            if (tab == selected_) return;
            select(tab);
            fetch();
        });
        strip.addChild(tab);
    }
    // The item is only a pattern for the clones, but it stays in the strip, since the dots below
    // are placed by its position and size.
    model.setVisible(false);
    selected_ = startTab();
    redrawStrip();
    const auto dot = [&](int n) {
        // Index 1 puts the dot two item widths, less the inset, to the right of the pattern's
        // position, which is near the right edge of the second tab.
        auto& made = strip.addChild(create<Sprite>("common/red_point.png"), RED_POINT_Z);
        made.setPosition(model.position() + Vec2{static_cast<float>(n + 1) * model.size().width - RED_POINT_INSET,
                                                 model.size().height - RED_POINT_INSET});
        made.setVisible(false);
        return &made;
    };
    finishedDot_ = dot(1);
    wonDot_ = dot(2);
    setModel(ctrl_->getModel());
    addModelEvent(FundModel::EVENT_RECORDS_DATA, &FundRecordsView::onRecords);
    addModelEvent(FundModel::EVENT_DOWNLOAD_IMAGE, &FundRecordsView::onPicture);
    addModelEvent(FundModel::EVENT_UPDATE_REDPOINT, &FundRecordsView::onRedPoint);
    // Comes last, because onRedPoint() writes through both dot pointers and has to be bound to
    // hear of the unread results.
    ctrl_->getModel().checkRedPoint();
}

// The index comes from whoever opens the page, so a value outside 1 to 3, such as 0, falls back to
// the running rounds.
FundConst::Records FundRecordsView::startTab() const {
    const int index = static_cast<int>(params_.fundRecordsIndex);
    return index >= 1 && index <= 3 ? params_.fundRecordsIndex : Records::FUND_RUNNING;
}

void FundRecordsView::getRecords() {
    select(startTab());
    fetch();
}

// Moves the strip to the starting sub-tab without asking for its rows; getRecords() does both.
void FundRecordsView::reset() {
    select(startTab());
}

void FundRecordsView::select(Records tab) {
    selected_ = tab;
    redrawStrip();
}

void FundRecordsView::redrawStrip() {
    // The model hears of the sub-tab on each redraw, so also when the page is created or reset and
    // not only after a tap.
    ctrl_->getModel().clickRecordsTab(selected_);
    for (int n = 0; n < 3; ++n) {
        Node& tab = child(formatText("recordTab%d", n + 1));
        tab.child("select_img").setVisible(n == indexOf(selected_));
        tab.child("arrow_img").setVisible(n == indexOf(selected_));
    }
}

// Clears the rows before sending the request, so that rows of the previous sub-tab do not stand
// under the new one while the answer is on its way.
void FundRecordsView::fetch() {
    child<ListView>("listRoleRecords").removeAllItems();
    rows_.clear();
    // Only running rounds count down. Cancelling here stops the timer when the sub-tab changes and
    // keeps a repeated fetch from leaving two timers, which would take two seconds off at each
    // step.
    cancel(ticker_);
    // The read mark may drop the unread lists before the rows come; they are decided against these.
    unreadAsked_ = ctrl_->getModel().getFundRecords();
    hasFetched_ = true;
    switch (selected_) {
        case Records::FUND_RUNNING:
            ctrl_->getRoleRunRounds();
            // The timer starts with the request, and until the answer comes it finds no rows to
            // count.
            ticker_ = every(1, [this] { tick(); });
            break;
        case Records::FUND_FINISH: ctrl_->getRoleFinishRounds(); break;
        case Records::FUND_REWARD: ctrl_->getRoleLuckyRounds(); break;
    }
}

void FundRecordsView::onRecords(const FundModel::RoundList& list) {
    // A list of another sub-tab was asked for before a switch.
    if (list.list != selected_) return;
    auto& view = child<ListView>("listRoleRecords");
    view.removeAllItems();
    rows_.clear();
    child("txtNullTip").setVisible(list.records.empty());
    const FundModel& model = ctrl_->getModel();
    for (const FundJoinRecord& record : list.records) {
        bool isNew = false;
        if (selected_ == Records::FUND_FINISH) {
            // Either source is enough. The copy taken by fetch() still knows a result whose mark
            // was dropped since, and the model knows one that was told after the request.
            isNew = FundModel::checkFinishItemNew(record, unreadAsked_) || model.checkFinishItemNew(record);
        } else if (selected_ == Records::FUND_REWARD) {
            isNew = FundModel::checkRoleLuckyRecords(record, unreadAsked_) || model.checkRoleLuckyRecords(record);
        }
        Ref<Widget> row = makeRow(record, isNew);
        // The row keeps its own copy of the record, because the countdown changes leftTime in it.
        rows_.push_back({&view.addChild(row), record});
        if (selected_ == Records::FUND_RUNNING) applyCountdown(rows_.back());
    }
}

// Builds a row from the template of the chosen sub-tab. Each template has its own set of named
// widgets, so the cases below have to fill the names of the template picked here.
Ref<Widget> FundRecordsView::makeRow(const FundJoinRecord& record, bool isNew) {
    Ref<Widget> row = child<Widget>(TEMPLATES[indexOf(selected_)]).clone();
    row->setVisible(true);
    const auto text = [&](const char* name, const std::string& value) { row->child<Text>(name).setText(value); };
    text("txtRound", formatText(_LANG("FUND_DETAIL_RECORD_ROUND"), record.round));
    text("txtName", record.title);
    text("txtTotalTimes", formatText(_LANG_COUNT("FUND_RECORDS_NEED", record.maxJoinNum), countOf(record.maxJoinNum)));
    switch (selected_) {
        case Records::FUND_RUNNING:
            text("txtTimes", formatText(_LANG("FUND_DETAIL_RECORD_TIMES"), countOf(record.joinNum)));
            text("txtRemain", formatText(_LANG("FUND_RECORDS_REMAIN"), countOf(record.leftNum)));
            // The bar shows the entries taken by all players, while txtRemain counts those left: a
            // size of 200 with 50 left fills the bar for 150 of 200.
            row->child<ProgressBar>("barJoinNum")
                .setPercent(roundPercent(record.maxJoinNum - record.leftNum, record.maxJoinNum));
            text("Text_26", formatText(_LANG("FUND_REWARD_RATE"), chanceText(record.joinNum, record.maxJoinNum)));
            text("txtShowNum", _LANG("FUND_RECORDS_SHOW_NUM"));
            text("Text_9", _LANG("APPEND"));
            // The record is captured by value, since the row outlives the list it was built from.
            row->child<Button>("btn_plus").onTap([this, record] {
                ctrl_->getModel().jumpToContent(FundConst::FundTab::FUND_SHOP, record);
            });
            break;
        case Records::FUND_FINISH:
            text("txtTimes", formatText(_LANG("FUND_DETAIL_RECORD_TIMES"), countOf(record.winJoinNum)));
            text("txtMyTimes", formatText(_LANG("FUND_DETAIL_RECORD_TIMES"), countOf(record.joinNum)));
            text("txtNickname", formatText(_LANG("FUND_DETAIL_RECORD_NICKNAME"), record.winNickname));
            text("txtNumber", formatText(_LANG("FUND_DETAIL_RECORD_LUCKYNUM"), record.winNum));
            text("txtTime", formatText(_LANG("FUND_DETAIL_RECORD_TIME"), record.endTime));
            text("txtShowNum", _LANG("FUND_RECORDS_SHOW_NUM"));
            // The badge appears only when the round's winner is the player.
            row->child("img_winner").setVisible(record.winRoleId == modelOf<RoleCtrl>().getRoleId());
            break;
        case Records::FUND_REWARD:
            text("txtTimes", formatText(_LANG("FUND_DETAIL_RECORD_TIMES"), countOf(record.winJoinNum)));
            text("txtNumber", formatText(_LANG("FUND_DETAIL_RECORD_LUCKYNUM"), record.winNum));
            text("txtTime", formatText(_LANG("FUND_DETAIL_RECORD_TIME"), record.endTime));
            text("txtState", record.status);
            row->child<Text>("txtBtn").setText(_LANG("FUND_RECORDS_SHARE"));
            row->child("btnShare").setVisible(false);
            break;
    }
    // findChild() can give null, so a template may do without the mark.
    if (Node* mark = row->findChild("new_tip")) mark->setVisible(isNew);
    // Won rounds do not open the list of the player's numbers.
    if (selected_ != Records::FUND_REWARD) row->onTap([this, record] { showNumbers(record); });
    prize_picture::load(*row, *ctrl_, std::nullopt, record.image, record.md5);
    return row;
}

void FundRecordsView::applyCountdown(Row& row) {
    showLeftTime(*row.widget, row.record.leftTime, {"btn_plus", "barJoinNum", "imgBarBg", "txtRemain"});
}

// A row that goes from 1 to 0 fetches the list again. The test is for exactly zero, so a record
// that arrives with 0 goes to -1 and does not fetch again and again. A record without a leftTime
// never equals 0.
void FundRecordsView::tick() {
    for (Row& row : rows_) {
        if (row.record.leftTime) --*row.record.leftTime;
        applyCountdown(row);
        // fetch() empties rows_, so the loop has to end here; going on would use a row that is
        // gone.
        if (row.record.leftTime == 0) return fetch();
    }
}

void FundRecordsView::showNumbers(const FundJoinRecord& record) {
    std::string numbers;
    for (std::size_t i = 0; i < record.cardNums.size(); ++i) {
        // The label reads its text as markup, so each number is escaped before the line breaks are
        // added.
        numbers += escapeMarkup(record.cardNums[i]) + "  ";
        // Breaks after the fourth, eighth and so on: index 3 gives 4 % 4 == 0.
        if ((i + 1) % NUMBERS_A_LINE == 0) numbers += "<br />";
    }
    auto content = create<Widget>();
    content->setSize(NUMBERS_SIZE);
    auto& heading = content->addChild(create<HTMLLabel>(HTMLLabelParams{
        .text = formatText(_LANG("FUND_RECORDS_JOIN_NUMS"), countOf(record.joinNum)), .fontSize = NUMBERS_FONT}));
    heading.setAnchor({0.5f, 1});
    heading.setPosition(NUMBERS_SIZE.width / 2, NUMBERS_SIZE.height);
    auto& scroll = content->add<ScrollView>(Size{NUMBERS_SIZE.width, NUMBERS_HEIGHT});
    scroll.setBounce(true);
    auto& label = scroll.addChild(
        create<HTMLLabel>(HTMLLabelParams{.text = numbers, .fontSize = NUMBERS_FONT, .textWidth = NUMBERS_SIZE.width}));
    label.setName("txtNumbers");
    // The content is at least as high as the visible area. A label 60 high still gets a content
    // height of 170 and, anchored by its top edge, starts at the top instead of the bottom.
    const float height = std::max(label.size().height, NUMBERS_HEIGHT);
    scroll.setContentSize({NUMBERS_SIZE.width, height});
    label.setAnchor({0, 1});
    label.setPosition(0, height);
    // The round's blue would melt into the blue title bar without an edge of the water's darkest tone.
    viewManager->alert({.title = "<font color=#1E90FF outline=#06234f,2 >" +
                                 formatText(_LANG("FUND_DETAIL_RECORD_ROUND"), record.round) + "</font>" +
                                 escapeMarkup(record.title),
                        .size = {440, 310},
                        .contentNode = content});
}

void FundRecordsView::onPicture(const FundImageRequest& picture) {
    for (const Row& row : rows_)
        if (row.record.md5 == picture.md5) prize_picture::show(*row.widget, *ctrl_, picture.md5);
}

// A missing list and an empty one both leave their dot dark. Until the first fetch() hasFetched_
// is false, so an event that comes while the page is being created lights dots but sends no
// request.
void FundRecordsView::onRedPoint(const std::optional<FundUnreadRecord>& unread) {
    const auto any = [](const auto& list) { return list && !list->empty(); };
    finishedDot_->setVisible(unread && any(unread->recordInfoList));
    wonDot_->setVisible(unread && any(unread->luckyRecordInfoList));
    // A result told while its own list is in view is fetched at once: that list was asked for before the round was
    // drawn, and a tap on the sub-tab that is chosen asks for nothing, so the lit dot would stand over a list without
    // the round.
    if (hasFetched_ && parent() != nullptr && parent()->isVisible() && isNewsFor(selected_, unread)) fetch();
}

// Entries are compared by prize and round together. If round 12 of prize 5 was known and the
// unread list now holds rounds 12 and 13, round 13 is news. Once fetch() has copied a list with
// both, the same event is no longer news, which keeps it from fetching without end.
bool FundRecordsView::isNewsFor(FundConst::Records tab, const std::optional<FundUnreadRecord>& unread) const {
    if (tab == Records::FUND_RUNNING) return false;
    const auto listIn = [tab](const std::optional<FundUnreadRecord>& record) {
        // Static because its address is returned and has to outlive the call. It stands in for a
        // missing record as well as a missing list.
        static const FundUnreadRecord::Entries none;
        if (!record) return &none;
        const auto& list = tab == Records::FUND_FINISH ? record->recordInfoList : record->luckyRecordInfoList;
        return list ? &*list : &none;
    };
    const FundUnreadRecord::Entries& asked = *listIn(unreadAsked_);
    return std::ranges::any_of(*listIn(unread), [&](const msg::fund::UnreadEntry& entry) {
        return std::ranges::none_of(asked, [&](const msg::fund::UnreadEntry& known) {
            return known.prizeId == entry.prizeId && known.round == entry.round;
        });
    });
}

}  // namespace reef
