#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/models/fund/fund_records.h"
#include "app/models/model_base.h"
#include "msg/fund.h"

namespace reef {

namespace FundConst {
enum class FundTab { FUND_SHOP = 1, FUND_RECORDS, FUND_LATEST, FUND_CONTACT };
enum class Records { FUND_RUNNING = 1, FUND_FINISH, FUND_REWARD };
}  // namespace FundConst

/// The opening arguments of CONGRATULATION_VIEW.
struct CongratulationParams {
    int round = 0;
    std::string name;
};

/// The opening arguments of FUND_VIEW: its tab, and the sub-tab of its records page.
struct FundViewParams {
    FundConst::FundTab fundIndex = FundConst::FundTab::FUND_SHOP;
    FundConst::Records fundRecordsIndex = FundConst::Records::FUND_RUNNING;
};

/// The results that the player has not seen. A list is absent once the server knows that they have.
struct FundUnreadRecord {
    using Entries = std::vector<msg::fund::UnreadEntry>;

    std::optional<Entries> recordInfoList;
    std::optional<Entries> luckyRecordInfoList;
};

/// The model of the treasure hunt and the exchange shop. It keeps the delivery address and the unseen results, and
/// passes everything else on to the screens as events.
class FundModel : public ModelBase {
public:
    struct PastRounds {
        int itemId = 0;
        std::vector<FundPastRound> rounds;
    };
    /// A list of the player's rounds, with the sub-tab that it belongs to.
    struct RoundList {
        FundConst::Records list = FundConst::Records::FUND_RUNNING;
        std::vector<FundJoinRecord> records;
    };
    struct Jump {
        FundConst::FundTab tabIndex = FundConst::FundTab::FUND_SHOP;
        FundJoinRecord data;
    };

    static constexpr Event<std::vector<FundPrizeItem>> EVENT_SHOP_DATA{"EVENT_SHOP_DATA"};
    static constexpr Event<PastRounds> EVENT_DETAIL_RECORDS_DATA{"EVENT_DETAIL_RECORDS_DATA"};
    /// Nothing for a reply without a detail.
    static constexpr Event<std::optional<FundCalcDetail>> EVENT_FORMULA_DATA{"EVENT_FORMULA_DATA"};
    static constexpr Event<FundImageRequest> EVENT_DOWNLOAD_IMAGE{"EVENT_DOWNLOAD_IMAGE"};
    static constexpr Event<FundJoinResult> EVENT_JOIN_SUC{"EVENT_JOIN_SUC"};
    static constexpr Event<RoundList> EVENT_RECORDS_DATA{"EVENT_RECORDS_DATA"};
    static constexpr Event<std::vector<FundLatestRound>> EVENT_LATEST_RECORDS{"EVENT_LATEST_RECORDS"};
    static constexpr Event<std::vector<ExchangeItem>> EVENT_EXCHANGE_DATA{"EVENT_EXCHANGE_DATA"};
    static constexpr Event<std::vector<ExchangeRecord>> EVENT_EXCHANGE_RECORDS{"EVENT_EXCHANGE_RECORDS"};
    static constexpr Event<std::vector<FundHelpEntry>> EVENT_GET_HELP_INFO{"EVENT_GET_HELP_INFO"};
    static constexpr Event<DeliveryAddress> EVENT_ADDRESS_DATA{"EVENT_ADDRESS_DATA"};
    static constexpr Event<std::optional<FundUnreadRecord>> EVENT_UPDATE_REDPOINT{"EVENT_UPDATE_REDPOINT"};
    static constexpr Event<msg::fund::UnreadEntry> EVENT_OPEN_AWARD{"EVENT_OPEN_AWARD"};
    static constexpr Event<> EVENT_JUMP_TO_CONTACT{"EVENT_JUMP_TO_CONTACT"};
    static constexpr Event<Jump> EVENT_JUMP_TO_CONTENT{"EVENT_JUMP_TO_CONTENT"};
    static constexpr Event<FundConst::Records> EVENT_CLICK_AWARD_RECORD{"EVENT_CLICK_AWARD_RECORD"};
    /// These carry an item's id.
    static constexpr Event<int> EVENT_EXCHANGE_SUC{"EVENT_EXCHANGE_SUC"};
    static constexpr Event<int> EVENT_CLICK_ITEM{"EVENT_CLICK_ITEM"};
    static constexpr Event<int> EVENT_CLICK_ITEM_CONFIRM{"EVENT_CLICK_ITEM_CONFIRM"};
    static constexpr Event<int> EVENT_CLICK_ITEM_SELECTALL{"EVENT_CLICK_ITEM_SELECTALL"};
    static constexpr Event<int> EVENT_CLICK_FORWARD_ANNOUNCE{"EVENT_CLICK_FORWARD_ANNOUNCE"};

    void setAddressInfo(const DeliveryAddress& address);
    /// Whether a prize could be shipped: there is a phone number and a street address.
    bool checkAddress() const;

    const std::optional<FundUnreadRecord>& getFundRecords() const { return unread_; }
    void setFundRecords(const std::optional<msg::fund::UnreadRecord>& body);
    void checkNewFundRecord(const std::optional<msg::fund::UnreadRecord>& body);
    void checkIsOpenAward(const std::optional<msg::fund::UnreadRecord>& body);
    void clearFinishRecords();
    void clearRoleLuckyRecords();
    bool checkFinishItemNew(const FundJoinRecord& record) const { return checkFinishItemNew(record, unread_); }
    bool checkRoleLuckyRecords(const FundJoinRecord& record) const { return checkRoleLuckyRecords(record, unread_); }
    /// The same questions of another copy of the unseen results, such as one taken when the list was asked for.
    static bool checkFinishItemNew(const FundJoinRecord& record, const std::optional<FundUnreadRecord>& unread);
    static bool checkRoleLuckyRecords(const FundJoinRecord& record, const std::optional<FundUnreadRecord>& unread);
    /// Publishes whether there are unseen results, and gives that.
    bool checkRedPoint();

    void setShowReal(bool showReal) { showReal_ = showReal; }
    bool isShowReal() const { return showReal_; }

    void setShopData(const std::vector<FundPrizeItem>& items) { dispatchEvent(EVENT_SHOP_DATA, items); }
    void setDetailRecords(int itemId, std::vector<FundPastRound> rounds) {
        dispatchEvent(EVENT_DETAIL_RECORDS_DATA, {itemId, std::move(rounds)});
    }
    void setCalDetail(const std::optional<FundCalcDetail>& detail) { dispatchEvent(EVENT_FORMULA_DATA, detail); }
    void downloadImage(const FundImageRequest& request) { dispatchEvent(EVENT_DOWNLOAD_IMAGE, request); }
    void joinSuc(const FundJoinResult& result) { dispatchEvent(EVENT_JOIN_SUC, result); }
    void setRecordsData(FundConst::Records list, std::vector<FundJoinRecord> records) {
        dispatchEvent(EVENT_RECORDS_DATA, {list, std::move(records)});
    }
    void setLastFinishRecords(const std::vector<FundLatestRound>& rounds) {
        dispatchEvent(EVENT_LATEST_RECORDS, rounds);
    }
    void setExchangeItemInfos(const std::vector<ExchangeItem>& items) { dispatchEvent(EVENT_EXCHANGE_DATA, items); }
    void setExchangeRecords(const std::vector<ExchangeRecord>& orders) {
        dispatchEvent(EVENT_EXCHANGE_RECORDS, orders);
    }
    void exchangeSuc(int itemId) { dispatchEvent(EVENT_EXCHANGE_SUC, itemId); }
    void setHelpInfo(const std::vector<FundHelpEntry>& entries) { dispatchEvent(EVENT_GET_HELP_INFO, entries); }
    void jumpToContact() { dispatchEvent(EVENT_JUMP_TO_CONTACT); }
    void jumpToContent(FundConst::FundTab tab, const FundJoinRecord& record) {
        dispatchEvent(EVENT_JUMP_TO_CONTENT, {tab, record});
    }
    void clickItem(int itemId) { dispatchEvent(EVENT_CLICK_ITEM, itemId); }
    void clickItemConfirm(int itemId) { dispatchEvent(EVENT_CLICK_ITEM_CONFIRM, itemId); }
    void clickItemSelectAll(int itemId) { dispatchEvent(EVENT_CLICK_ITEM_SELECTALL, itemId); }
    void clickForwardAnnounce(int itemId) { dispatchEvent(EVENT_CLICK_FORWARD_ANNOUNCE, itemId); }
    void clickRecordsTab(FundConst::Records tab) { dispatchEvent(EVENT_CLICK_AWARD_RECORD, tab); }

private:
    DeliveryAddress address_;
    std::optional<FundUnreadRecord> unread_;
    bool showReal_ = true;
};

}  // namespace reef
