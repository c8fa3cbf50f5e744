/*
 * Runs the shop page of the fund window: a grid of prize tiles, plus panels for one prize's
 * detail, its past rounds and the formula. Data arrives through model events; onShopData rebuilds
 * the grid and tiles_, which maps an item id to its widget and record. A tap opens the detail
 * panel on the tile's own record, so a join counted there shows in both places. A join that fills
 * the round triggers a new fetch, and reopen_ carries the item id across it. onCreate has to come
 * first, as it builds the panels that the handlers use.
 */
#include <cmath>

#include "app/controllers/fund_ctrl.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/views/fund/fund_pages.h"
#include "app/views/fund/prize_picture.h"
#include "app/views/view_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

constexpr int COLUMNS = 3;
constexpr float LEFT = 50;
constexpr float GAP_X = 20;
constexpr float GAP_Y = 10;
constexpr float MARGIN = 20;

}  // namespace

FundShopView::FundShopView() : ViewBase("fund_shop_view"), ctrl_(controller<FundCtrl>()) {}

void FundShopView::onCreate() {
    setName("FUND_SHOP_VIEW");
    setSize(getUINode()->size());
    child<Button>("btn_help").onTap([] { viewManager->showView(FUND_HELP_VIEW); });
    // The callback reads detail_ when it runs, not when it is made, so it may name the member that
    // this statement is still assigning.
    detail_ = &addChild(create<FundShopDetail>([this] {
        detail_->setVisible(false);
        showGrid(true);
        // A panel opened from a running round may stand on a grid that was never fetched.
        if (tiles_.empty()) getShopData();
    }));
    past_ = &addChild(create<FundDetailRecords>([this] {
        past_->setVisible(false);
        detail_->setVisible(true);
    }));
    // Closing leads back to the past rounds if a calculation was shown, and to the detail panel if
    // `shown` is empty.
    formula_ = &addChild(create<FundFormula>([this](const std::optional<FundCalcDetail>& shown) {
        formula_->setVisible(false);
        (shown ? static_cast<Node*>(past_) : detail_)->setVisible(true);
    }));
    for (Node* panel : {static_cast<Node*>(detail_), static_cast<Node*>(past_), static_cast<Node*>(formula_)}) {
        panel->setVisible(false);
    }
    setModel(ctrl_->getModel());
    addModelEvent(FundModel::EVENT_SHOP_DATA, &FundShopView::onShopData);
    addModelEvent(FundModel::EVENT_DOWNLOAD_IMAGE, &FundShopView::onPicture);
    addModelEvent(FundModel::EVENT_JOIN_SUC, &FundShopView::onJoined);
    addModelEvent(FundModel::EVENT_DETAIL_RECORDS_DATA, &FundShopView::onPastRounds);
    addModelEvent(FundModel::EVENT_FORMULA_DATA, &FundShopView::onFormula);
}

void FundShopView::getShopData() {
    ctrl_->getShopItems();
}

// FundView's pageIn calls this when the page is shown again. The tiles stay as they were; fetching
// new ones is left to the caller.
void FundShopView::reset() {
    for (Node* panel : {static_cast<Node*>(detail_), static_cast<Node*>(past_), static_cast<Node*>(formula_)}) {
        panel->setVisible(false);
    }
    showGrid(true);
}

void FundShopView::showGrid(bool shown) {
    child("listShopItems").setVisible(shown);
    child("btn_help").setVisible(shown);
}

void FundShopView::onShopData(const std::vector<FundPrizeItem>& items) {
    auto& grid = child<ScrollView>("listShopItems");
    grid.setVisible(true);
    grid.removeAllChildren();
    grid.scrollToStart();
    // Tiles hold raw pointers to the widgets just removed, so the map has to be emptied along with
    // the grid.
    tiles_.clear();
    const auto& model = child<Widget>("pnlShopItem");
    const Size tile = model.size();
    // Rounds up to whole rows: 7 items give (7 + 2) / 3 = 3, and no items give 0.
    const int rows = (static_cast<int>(items.size()) + COLUMNS - 1) / COLUMNS;
    const float needed = static_cast<float>(rows) * (tile.height + GAP_Y) + MARGIN;
    // The content only grows here; a shorter list keeps the earlier height. That is why the height
    // is read back below instead of taken from `needed`.
    if (grid.contentSize().height < needed) grid.setContentSize({grid.contentSize().width, needed});
    const float height = grid.contentSize().height;
    for (std::size_t n = 0; n < items.size(); ++n) {
        const auto column = static_cast<float>(n % COLUMNS);
        const std::size_t line = n / COLUMNS;
        const auto row = static_cast<float>(line);
        Ref<Widget> made = model.clone();
        made->setName("pnlShopItem" + std::to_string(n + 1));
        made->setVisible(true);
        // Rows are counted down from the top of the content. With tiles 190 high and a height of
        // 620, row 0 gets y = 620 - 220 = 400 and row 2 gets 620 - 620 = 0.
        made->setPosition(LEFT + column * (tile.width + GAP_X), height - ((row + 1) * (tile.height + GAP_Y) + MARGIN));
        auto record = std::make_shared<FundPrizeItem>(items[n]);
        made->onTap([this, record] {
            ctrl_->getModel().clickItem(record->itemId);
            _openShopDetailView(record);
        });
        // The map and the tap handler share one record, so a tap after a join opens the panel with
        // the raised count. If two items had the same id, the later tile would take the entry.
        Tile& placed = tiles_[record->itemId] = {&grid.addChild(made), record};
        fillTile(placed);
    }
    // Runs after the tiles are in place, since it needs the new round's record. The exchange
    // empties reopen_, so the panel opens for one fetch only, and an item that is gone from the
    // list opens nothing.
    if (const auto reopen = std::exchange(reopen_, std::nullopt)) {
        if (const auto tile = tiles_.find(*reopen); tile != tiles_.end()) _openShopDetailView(tile->second.record);
    }
}

void FundShopView::fillTile(Tile& tile) {
    const FundPrizeItem& item = *tile.record;
    tile.widget->child<Text>("txtName").setText(item.title);
    tile.widget->child<Text>("txtPercent").setText(countOf(item.count) + "/" + countOf(item.maxJoinNum));
    // Rounded down, so 99.7 is drawn as 99 and the bar does not look full early.
    tile.widget->child<ProgressBar>("barItem").setPercent(std::floor(roundPercent(item.count, item.maxJoinNum)));
    prize_picture::load(*tile.widget, *ctrl_, item.itemId, item.image, item.md5);
}

void FundShopView::_openShopDetailView(const FundShopDetail::Record& record) {
    // A record of a running round stands in for the tile's own while its tile is absent.
    const auto tile = tiles_.find(record->itemId);
    // Prefers the tile's record if both mean the same round, so that panel and tile point to one
    // object. For another round the given record is used, and its count then lives apart from the
    // tile's.
    const bool sameRound = tile != tiles_.end() && tile->second.record->round == record->round;
    detail_->updateDetail(sameRound ? tile->second.record : record);
    detail_->setVisible(true);
    past_->setVisible(false);
    formula_->setVisible(false);
    showGrid(false);
    ctrl_->getHistoryRounds(record->itemId);
}

void FundShopView::onPicture(const FundImageRequest& picture) {
    // Without an item id the picture cannot be matched to a tile.
    if (!picture.itemId) return;
    const auto tile = tiles_.find(*picture.itemId);
    // The grid may have been rebuilt since the request; a differing digest means that the tile now
    // wants another picture.
    if (tile == tiles_.end() || tile->second.record->md5 != picture.md5) return;
    prize_picture::show(*tile->second.widget, *ctrl_, picture.md5);
}

void FundShopView::onJoined(const FundJoinResult& result) {
    viewManager->showTip(_LANG("FUND_JOIN_SUC"));
    const auto tile = tiles_.find(result.itemId);
    // Stays null if the tile has moved on to another round, so an old join is not added to the new
    // round's count.
    Tile* joined = tile != tiles_.end() && tile->second.record->round == result.round ? &tile->second : nullptr;
    const FundShopDetail::Record& shown = detail_->record();
    const bool panelShowsIt = shown && shown->itemId == result.itemId && shown->round == result.round;
    if (joined != nullptr) joined->record->count += result.joinNum;
    // The panel's record is the tile's, or that of a running round which stands alone.
    if (panelShowsIt && (joined == nullptr || shown != joined->record)) shown->count += result.joinNum;
    // Taken from whichever record shows the round. The 0 is never compared, because the next line
    // returns in that case.
    const int roundSize = joined != nullptr ? joined->record->maxJoinNum : panelShowsIt ? shown->maxJoinNum : 0;
    if (joined == nullptr && !panelShowsIt) return;
    // With 100 places, a joinedNum of 100 ends the round: the next list is fetched and onShopData
    // reopens the prize. Below that, the tile and the panel are just redrawn.
    if (result.joinedNum >= roundSize) {
        reopen_ = result.itemId;
        return getShopData();
    }
    if (joined != nullptr) fillTile(*joined);
    if (panelShowsIt) detail_->joinSuc();
}

void FundShopView::onPastRounds(const FundModel::PastRounds& rounds) {
    const auto tile = tiles_.find(rounds.itemId);
    const FundShopDetail::Record& shown = detail_->record();
    // The nullptr branch makes the whole expression a temporary pointer, which the const reference
    // keeps alive until the method ends.
    const FundShopDetail::Record& prize = tile != tiles_.end()                      ? tile->second.record
                                          : shown && shown->itemId == rounds.itemId ? shown
                                                                                    : nullptr;
    if (!prize) return;
    past_->updateDetailRecords({prize->itemId, prize->title, prize->image, prize->md5}, rounds.rounds);
    // The player may have opened another prize before this answer came, so the panel takes the
    // list only if it still shows the same item.
    if (shown && shown->itemId == rounds.itemId) detail_->_updateRewardList(rounds.rounds);
}

void FundShopView::onFormula(const std::optional<FundCalcDetail>& detail) {
    formula_->setCalDetailList(detail);
    formula_->setVisible(true);
    past_->setVisible(false);
    detail_->setVisible(false);
    showGrid(false);
}

}  // namespace reef
