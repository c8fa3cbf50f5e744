#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/models/fund/fund_model.h"
#include "app/views/fund/fund_panels.h"
#include "app/views/view_base.h"
#include "engine/time/scheduler.h"

namespace reef {

class FundCtrl;
class Widget;

/// Shows a round's time left on its row while it counts, and the widgets named `shownOtherwise` when it does not.
void showLeftTime(Widget& row, std::optional<int> leftTime, std::initializer_list<const char*> shownOtherwise);

/// The prize grid: every prize with an open round, three to a row, and over it the join panel, the past rounds and
/// the calculation of a prize.
class FundShopView : public ViewBase {
public:
    FundShopView();

    void getShopData();
    /// Hides the panels and shows the grid, as when the tab is shown again.
    void reset();
    /// Opens the join panel on a record that the tile of its prize, if there is one, shares.
    void _openShopDetailView(const FundShopDetail::Record& record);
    bool hasTiles() const { return !tiles_.empty(); }

private:
    struct Tile {
        Widget* widget = nullptr;
        FundShopDetail::Record record;
    };

    void onCreate() override;
    void onShopData(const std::vector<FundPrizeItem>& items);
    void fillTile(Tile& tile);
    void onPicture(const FundImageRequest& picture);
    void onJoined(const FundJoinResult& result);
    void onPastRounds(const FundModel::PastRounds& rounds);
    void onFormula(const std::optional<FundCalcDetail>& detail);
    void showGrid(bool shown);

    const std::shared_ptr<FundCtrl> ctrl_;
    std::map<int, Tile> tiles_;
    std::optional<int> reopen_;
    FundShopDetail* detail_ = nullptr;
    FundDetailRecords* past_ = nullptr;
    FundFormula* formula_ = nullptr;
};

/// The player's own rounds: running, finished and won, each fetched when its sub-tab is shown.
class FundRecordsView : public ViewBase {
public:
    explicit FundRecordsView(FundViewParams params);

    void getRecords();
    void reset();

private:
    struct Row {
        Widget* widget = nullptr;
        FundJoinRecord record;
    };

    void onCreate() override;
    void select(FundConst::Records tab);
    void redrawStrip();
    void fetch();
    void onRecords(const FundModel::RoundList& list);
    void onPicture(const FundImageRequest& picture);
    void onRedPoint(const std::optional<FundUnreadRecord>& unread);
    /// Whether the unread results name a round of this sub-tab that was not unread when its list was asked for.
    bool isNewsFor(FundConst::Records tab, const std::optional<FundUnreadRecord>& unread) const;
    Ref<Widget> makeRow(const FundJoinRecord& record, bool isNew);
    void applyCountdown(Row& row);
    void tick();
    void showNumbers(const FundJoinRecord& record);
    FundConst::Records startTab() const;

    FundViewParams params_;
    const std::shared_ptr<FundCtrl> ctrl_;
    FundConst::Records selected_ = FundConst::Records::FUND_RUNNING;
    std::vector<Row> rows_;
    std::optional<FundUnreadRecord> unreadAsked_;
    bool hasFetched_ = false;
    TimerHandle ticker_;
    Node* finishedDot_ = nullptr;
    Node* wonDot_ = nullptr;
};

/// The latest drawn rounds of all prizes. A round whose result is not to be shown yet counts down to it.
class FundLatestView : public ViewBase {
public:
    FundLatestView();

    void getRecords();
    void reset();

private:
    struct Row {
        Widget* widget = nullptr;
        FundLatestRound record;
    };

    void onCreate() override;
    void onRecords(const std::vector<FundLatestRound>& rounds);
    void applyCountdown(Row& row);
    void onPicture(const FundImageRequest& picture);
    void onPastRounds(const FundModel::PastRounds& rounds);
    void onFormula(const std::optional<FundCalcDetail>& detail);
    void showList(bool shown);

    const std::shared_ptr<FundCtrl> ctrl_;
    std::vector<Row> rows_;
    FundDetailRecords* past_ = nullptr;
    FundFormula* formula_ = nullptr;
};

/// The delivery address: phone, province and city (picked from lists, or typed in English), street, name and QQ.
class FundContactView : public ViewBase {
public:
    FundContactView();

private:
    void onCreate() override;
    void buildProvinceList();
    void showList(bool province, std::optional<bool> shown = std::nullopt);
    void chooseProvince(int id);
    void showAddress(const DeliveryAddress& address);
    void submit();

    const std::shared_ptr<FundCtrl> ctrl_;
    bool english_ = false;
    std::optional<int> province_;
};

}  // namespace reef
