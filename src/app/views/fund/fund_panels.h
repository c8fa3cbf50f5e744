#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/fund/fund_records.h"
#include "app/views/view_base.h"
#include "engine/base/numbers.h"

namespace reef {

class EditBox;
class FundCtrl;
class ListView;
class LoadingBar;
class Widget;

/// The join panel: one prize's open round, how many entries to buy, and the winners of its past rounds. It shares its
/// record with the grid's tile, so that a join raises the count that both show.
class FundShopDetail : public ViewBase {
public:
    using Record = std::shared_ptr<FundPrizeItem>;

    explicit FundShopDetail(std::function<void()> backHandler);

    /// Shows a round and sets the count to buy back to 1.
    void updateDetail(Record record);
    /// Redraws after the record's count has risen.
    void joinSuc();
    void _updateRewardList(const std::vector<FundPastRound>& rounds);
    const Record& record() const { return record_; }

private:
    void onCreate() override;
    void redrawLine();
    int remain() const { return record_ ? saturatingSubtract(record_->maxJoinNum, record_->count) : 0; }
    void add();
    void reduce();
    void typed();
    void selectAll();
    void buy();
    void onPicture(const FundImageRequest& picture);

    std::function<void()> backHandler_;
    const std::shared_ptr<FundCtrl> ctrl_;
    Record record_;
    int buy_ = 1;
    LoadingBar* readyBar_ = nullptr;
    LoadingBar* joinBar_ = nullptr;
    EditBox* numBox_ = nullptr;
};

/// The drawn rounds of one prize, with the way to the first one's lucky-number calculation. Its rows are pooled.
class FundDetailRecords : public ViewBase {
public:
    /// What the panel reads of the host's record of the prize.
    struct Prize {
        int itemId = 0;
        std::string title;
        std::string image;
        std::string md5;
    };

    explicit FundDetailRecords(std::function<void()> backHandler);

    void updateDetailRecords(const Prize& prize, const std::vector<FundPastRound>& rounds);
    std::size_t pooledRows() const { return pool_.size(); }

private:
    void onCreate() override;
    Ref<Widget> takeRow();
    void onPicture(const FundImageRequest& picture);

    std::function<void()> backHandler_;
    const std::shared_ptr<FundCtrl> ctrl_;
    std::optional<Prize> prize_;
    std::vector<Ref<Widget>> inUse_;
    std::vector<Ref<Widget>> pool_;
};

/// How a round's lucky number was worked out: the sum A of the entries listed under it, the round's size C and the
/// lucky number D, as the server gives them.
class FundFormula : public ViewBase {
public:
    /// Called with the detail shown, or nothing.
    using BackHandler = std::function<void(const std::optional<FundCalcDetail>&)>;

    explicit FundFormula(BackHandler backHandler);

    void setCalDetailList(const std::optional<FundCalcDetail>& detail);
    bool isUnfolded() const { return unfolded_; }

private:
    void onCreate() override;
    void fold();
    void unfold();
    void relayout();

    BackHandler backHandler_;
    std::optional<FundCalcDetail> detail_;
    std::vector<Widget*> entryRows_;
    /// Shown by the arrow's mirroring too.
    bool unfolded_ = false;
};

}  // namespace reef
