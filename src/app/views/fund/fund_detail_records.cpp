/*
 * Lists the past rounds of one prize, each with its winner, and asks the controller for a round's
 * calculation when its button is tapped. Rows are recycled: updateDetailRecords moves the rows in
 * use to a pool, and takeRow draws from there before it clones the template. Pictures may arrive
 * later through the model's event, so the current prize is remembered to match them.
 */
#include "app/controllers/fund_ctrl.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/views/fund/fund_panels.h"
#include "app/views/fund/prize_picture.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace reef {

FundDetailRecords::FundDetailRecords(std::function<void()> backHandler)
    : ViewBase("fund_detail_records"), backHandler_(std::move(backHandler)), ctrl_(controller<FundCtrl>()) {}

void FundDetailRecords::onCreate() {
    setName("FUND_DETAIL_RECORDS");
    setSize(getUINode()->size());
    child<Button>("back_btn").onTap([this] { backHandler_(); });
    setModel(ctrl_->getModel());
    addModelEvent(FundModel::EVENT_DOWNLOAD_IMAGE, &FundDetailRecords::onPicture);
}

Ref<Widget> FundDetailRecords::takeRow() {
    if (!pool_.empty()) {
        Ref<Widget> row = pool_.front();
        pool_.erase(pool_.begin());
        return row;
    }
    Ref<Widget> row = child<Widget>("pnlItem").clone();
    row->setVisible(true);
    row->child<Text>("txtBtn").setText(_LANG("FUND_CAL_DETAIL"));
    // The round is read from the tag at the time of the tap, so a recycled row asks for the round
    // it shows now. The raw pointer keeps the row from owning itself through its own handler.
    row->child<Button>("btnCalInfo").onTap([this, row = row.get()] {
        if (prize_) ctrl_->getLuckyCardCalDetail(prize_->itemId, row->tag());
    });
    return row;
}

void FundDetailRecords::updateDetailRecords(const Prize& prize, const std::vector<FundPastRound>& rounds) {
    prize_ = prize;
    auto& list = child<ListView>("listRecords");
    // The references held here keep the rows alive once they leave the list. With three rows in
    // use and five new rounds, those three are reused and two are cloned.
    for (Ref<Widget>& row : inUse_) {
        row->removeFromParent();
        pool_.push_back(std::move(row));
    }
    inUse_.clear();
    for (const FundPastRound& round : rounds) {
        Ref<Widget> row = takeRow();
        row->setTag(round.round);
        row->child<Text>("txtRound").setText(formatText(_LANG("FUND_DETAIL_RECORD_ROUND"), round.round));
        row->child<Text>("txtName").setText(prize.title);
        row->child<Text>("txtNickname").setText(formatText(_LANG("FUND_DETAIL_RECORD_NICKNAME"), round.nickname));
        row->child<Text>("txtTimes").setText(formatText(_LANG("FUND_DETAIL_RECORD_TIMES"), countOf(round.count)));
        row->child<Text>("txtNumber").setText(formatText(_LANG("FUND_DETAIL_RECORD_LUCKYNUM"), round.ticketId));
        row->child<Text>("txtTime").setText(formatText(_LANG("FUND_DETAIL_RECORD_TIME"), round.logTime));
        // True just for the first round, as nothing has been pushed yet. It is set on every row
        // because a recycled one may come from another place.
        row->child("btnCalInfo").setVisible(inUse_.empty());
        // A pooled row may still show another prize.
        if (!prize_picture::show(*row, *ctrl_, prize.md5)) prize_picture::reset(*row);
        list.addChild(row);
        // The move empties the local reference, so it has to come last.
        inUse_.push_back(std::move(row));
    }
    list.scrollToStart();
}

void FundDetailRecords::onPicture(const FundImageRequest& picture) {
    if (!prize_ || picture.md5 != prize_->md5) return;
    for (const Ref<Widget>& row : inUse_) prize_picture::show(*row, *ctrl_, prize_->md5);
}

}  // namespace reef
