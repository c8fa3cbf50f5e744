/*
 * Shows how a round's lucky number is calculated, as a column of blocks in which the list of
 * entries can fold. setCalDetailList rebuilds the blocks for a new calculation, or collapses them
 * when there is none. fold and unfold change only sizes and looks, so their callers must run
 * relayout afterwards to move the blocks below.
 */
#include "app/utils/lang.h"
#include "app/views/fund/fund_panels.h"
#include "engine/base/color.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

constexpr float BLOCK_WIDTH = 750;
constexpr float FOLDED_HEIGHT = 40;
constexpr Size D_BLOCK{750, 90};
constexpr Color LUCKY_RED{0xff, 0x4a, 0x3a};

}  // namespace

FundFormula::FundFormula(BackHandler backHandler) : ViewBase("fund_formula"), backHandler_(std::move(backHandler)) {}

void FundFormula::onCreate() {
    setName("FUND_FORMULA");
    setSize(getUINode()->size());
    // The calculation on display goes back with the call, so the handler can tell what was being
    // shown, or that there was nothing.
    child<Button>("back_btn").onTap([this] { backHandler_(detail_); });
    child<Widget>("pnlShow").onTap([this] {
        if (isUnfolded()) {
            fold();
        } else {
            unfold();
        }
        relayout();
    });
}

void FundFormula::setCalDetailList(const std::optional<FundCalcDetail>& detail) {
    detail_ = detail;
    child<ListView>("listFormulaDetail").scrollToStart();
    Node& entries = child("pnlCal2");
    Node& lucky = child("pnlCal4");
    // These are plain pointers to rows held by their parent, so they are detached first and then
    // forgotten. unfold also counts them to get its height.
    for (Widget* row : entryRows_) row->removeFromParent();
    entryRows_.clear();
    if (!detail) {
        // Without a calculation both blocks shrink to nothing, in size and in vertical scale, and
        // the method ends early. The other path has to set the scale back to 1.
        for (Node* block : {&entries, &lucky}) {
            block->setSize({0, 0});
            block->setScale({1, 0});
        }
        child("pnlRecords").setVisible(false);
        child("pnlCal1").child<Text>("txtResult").setText("");
        child("pnlCal3").child<Text>("txtResult").setText("");
        return relayout();
    }
    child("pnlCal1").child<Text>("txtResult").setText("= " + detail->aPoint);
    child("pnlCal3").child<Text>("txtResult").setText("= " + std::to_string(detail->maxJoinNum));
    lucky.child<Text>("txtResult").setText("= " + std::to_string(detail->lucyNum));
    const auto& model = child<Widget>("pnlRecordItem");
    Node& records = child("pnlRecords");
    for (std::size_t i = 0; i < detail->records.size(); ++i) {
        const FundCalcEntry& entry = detail->records[i];
        Ref<Widget> row = model.clone();
        row->setVisible(true);
        row->child<Text>("txtTime").setText(entry.time);
        row->child<Text>("txtNumber").setText(entry.num);
        if (entry.flag) row->child<Text>("txtNumber").setTextColor(LUCKY_RED);
        row->child<Text>("txtNickname").setText(entry.nickname);
        // Under the title, above the earlier entries: the first stands lowest.
        records.insertChild(row, 1);
        entryRows_.push_back(row.get());
    }
    for (Node* block : {&entries, &lucky}) block->setScale(1);
    // A new calculation starts folded, whatever the state of the former one. This also gives the
    // entries block back the height that an empty calculation took away.
    fold();
    lucky.setSize(D_BLOCK);
    relayout();
}

void FundFormula::fold() {
    Node& records = child("pnlRecords");
    records.setVisible(false);
    child("pnlCal2").setSize({BLOCK_WIDTH, FOLDED_HEIGHT});
    unfolded_ = false;
    child("imgShow").setScale(1);
    child("imgShow").setRotation(90);
    child<Text>("txtShow").setText(_LANG("FUND_CAL_DETAIL_SHOW"));
}

// The block grows by the title and one row height for each entry. With 3 entries of 30 and a title
// of 40, the records take 3 * 30 + 40 = 130 and the block 130 + 40 = 170.
void FundFormula::unfold() {
    const float rowHeight = child<Widget>("pnlRecordItem").size().height;
    const float rows = static_cast<float>(entryRows_.size()) * rowHeight;
    const float height = rows + child("pnlRecordTitle").size().height;
    child("pnlRecords").setVisible(true);
    child("pnlCal2").setSize({BLOCK_WIDTH, height + FOLDED_HEIGHT});
    unfolded_ = true;
    child("imgShow").setScale({-1, 1});
    child("imgShow").setRotation(0);
    child<Text>("txtShow").setText(_LANG("FUND_CAL_DETAIL_HIDE"));
}

void FundFormula::relayout() {
    child<ListView>("listFormulaDetail").layOut();
}

}  // namespace reef
