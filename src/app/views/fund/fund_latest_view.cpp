/*
 * Lists the latest rounds and switches between that list, the past rounds of one prize and the
 * calculation of a round. Requests go out through the controller and the answers come back as
 * model events, which rebuild the rows, fill in pictures or open a panel. rows_ pairs each list
 * widget with its own copy of the record. The list and rows_ are therefore emptied together,
 * because the one-second timer and the picture event write through those widget pointers.
 */
#include "app/controllers/fund_ctrl.h"
#include "app/models/catalogues.h"
#include "app/utils/display_text.h"
#include "app/utils/lang.h"
#include "app/views/fund/fund_pages.h"
#include "app/views/fund/prize_picture.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace reef {

FundLatestView::FundLatestView() : ViewBase("fund_latest_view"), ctrl_(controller<FundCtrl>()) {}

void FundLatestView::onCreate() {
    setName("FUND_LATEST_VIEW");
    setSize(getUINode()->size());
    child<Text>("txtShow").setText(_LANG("FUND_SHOW_TYPE"));
    auto& check = child<CheckBox>("chkShow");
    check.setSelected(ctrl_->getModel().isShowReal());
    // The panel around the box takes the tap and flips it, so the box itself must not react or one
    // tap could count twice.
    check.setTouchEnabled(false);
    child<Widget>("pnlShowType").onTap([this, &check] {
        // The box is flipped first, so the request carries the new state. The old rows stay until
        // the answer replaces them.
        check.setSelected(!check.isSelected());
        ctrl_->getLastFinishRounds(check.isSelected());
    });
    past_ = &addChild(create<FundDetailRecords>([this] {
        past_->setVisible(false);
        formula_->setVisible(false);
        showList(true);
    }));
    // Going back from the calculation leads to the past rounds it was opened from, not to the
    // list.
    formula_ = &addChild(create<FundFormula>([this](const std::optional<FundCalcDetail>&) {
        formula_->setVisible(false);
        showList(false);
        past_->setVisible(true);
    }));
    past_->setVisible(false);
    formula_->setVisible(false);
    setModel(ctrl_->getModel());
    addModelEvent(FundModel::EVENT_LATEST_RECORDS, &FundLatestView::onRecords);
    addModelEvent(FundModel::EVENT_DOWNLOAD_IMAGE, &FundLatestView::onPicture);
    addModelEvent(FundModel::EVENT_DETAIL_RECORDS_DATA, &FundLatestView::onPastRounds);
    addModelEvent(FundModel::EVENT_FORMULA_DATA, &FundLatestView::onFormula);
    // leftTime runs on below zero, which showLeftTime() treats like zero: a row at 1 turns to its
    // result widgets on the next tick and stays that way. Records without a leftTime are left
    // alone.
    every(1, [this] {
        for (Row& row : rows_) {
            if (row.record.leftTime) --*row.record.leftTime;
            applyCountdown(row);
        }
    });
}

void FundLatestView::getRecords() {
    auto& list = child<ListView>("listLatest");
    list.removeAllItems();
    rows_.clear();
    list.scrollToStart();
    ctrl_->getLastFinishRounds(child<CheckBox>("chkShow").isSelected());
}

void FundLatestView::reset() {
    past_->setVisible(false);
    formula_->setVisible(false);
    showList(true);
}

void FundLatestView::showList(bool shown) {
    child("pnlShowType").setVisible(shown);
    child("listLatest").setVisible(shown);
}

void FundLatestView::onRecords(const std::vector<FundLatestRound>& rounds) {
    auto& list = child<ListView>("listLatest");
    list.removeAllItems();
    rows_.clear();
    for (const FundLatestRound& round : rounds) {
        Ref<Widget> row = child<Widget>("pnlItemLatest").clone();
        row->setVisible(true);
        const auto text = [&](const char* name, const std::string& value) { row->child<Text>(name).setText(value); };
        text("txtRound", formatText(_LANG("FUND_DETAIL_RECORD_ROUND"), round.round));
        text("txtName", round.title);
        text("txtTimes", formatText(_LANG("FUND_DETAIL_RECORD_TIMES"), countOf(round.winJoinNum)));
        text("txtTotalTimes",
             formatText(_LANG_COUNT("FUND_RECORDS_NEED", round.maxJoinNum), countOf(round.maxJoinNum)));
        text("txtWinName", formatText(_LANG("FUND_DETAIL_RECORD_NICKNAME"), round.winNickname));
        text("txtTime", formatText(_LANG("FUND_DETAIL_RECORD_TIME"), round.endTime));
        row->child<Text>("txtBtn").setText(_LANG("FUND_DETAIL_RECORD"));
        // The item id is captured by value, because the tap comes long after the loop's reference
        // to the round has ended.
        row->child<Button>("btnPast").onTap([this, itemId = round.itemId] {
            ctrl_->getModel().clickForwardAnnounce(itemId);
            ctrl_->getHistoryRounds(itemId);
        });
        rows_.push_back({&list.addChild(row), round});
        // Applied at once, so that the row does not show the wrong set of widgets until the first
        // tick.
        applyCountdown(rows_.back());
        prize_picture::load(*row, *ctrl_, std::nullopt, round.image, round.md5);
    }
    list.scrollToStart();
}

void showLeftTime(Widget& row, std::optional<int> leftTime, std::initializer_list<const char*> shownOtherwise) {
    // No value, zero and negative values all mean that the round is not counting.
    const bool counting = leftTime && *leftTime > 0;
    row.child("pnlLeftTime").setVisible(counting);
    if (counting) {
        row.child<Text>("txtLeftTime").setText(formatText(_LANG("FUND_LATEST_LEFT_TIME"), formatLeftTime(*leftTime)));
    }
    for (const char* name : shownOtherwise) row.child(name).setVisible(!counting);
}

void FundLatestView::applyCountdown(Row& row) {
    showLeftTime(*row.widget, row.record.leftTime, {"txtTimes", "txtWinName", "txtTime"});
}

void FundLatestView::onPicture(const FundImageRequest& picture) {
    // Several rounds can carry the same picture, so the loop goes on after a match.
    for (const Row& row : rows_)
        if (row.record.md5 == picture.md5) prize_picture::show(*row.widget, *ctrl_, picture.md5);
}

// Title and picture come from the first row with the answered item id, as the answer is used only
// for its id and rounds. If the list no longer holds that prize, nothing opens.
void FundLatestView::onPastRounds(const FundModel::PastRounds& rounds) {
    for (const Row& row : rows_) {
        if (row.record.itemId != rounds.itemId) continue;
        const FundLatestRound& prize = row.record;
        past_->updateDetailRecords({prize.itemId, prize.title, prize.image, prize.md5}, rounds.rounds);
        past_->setVisible(true);
        formula_->setVisible(false);
        showList(false);
        return;
    }
}

void FundLatestView::onFormula(const std::optional<FundCalcDetail>& detail) {
    formula_->setCalDetailList(detail);
    formula_->setVisible(true);
    past_->setVisible(false);
    showList(false);
}

}  // namespace reef
