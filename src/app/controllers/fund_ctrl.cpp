/*
 * Turns the replies of the treasure hunt and the exchange shop into model updates or into a dialog
 * that offers the next step. A refused join can lead back into another join with fewer entries, or
 * to a reload of the shop list. HTTP answers are decoded from JSON, and one of the wrong shape
 * becomes an empty value or is ignored. Unread results are reported to the server first, and their
 * local marks go once it agrees. The constructor copies the server and role ids, so both must be
 * known before this controller is made.
 */
#include "app/controllers/fund_ctrl.h"

#include "app/controllers/login_ctrl.h"
#include "app/controllers/on_success.h"
#include "app/controllers/role_ctrl.h"
#include "app/controllers/sdk_facade.h"
#include "app/error_code.h"
#include "app/models/catalogues.h"
#include "app/my_app.h"
#include "app/protocol/fund.h"
#include "app/utils/lang.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/system/crypto.h"
#include "engine/system/files.h"
#include "utils/http/http.h"

namespace reef {
namespace {

// These numbers tell the server which list of results was seen, so they are part of the protocol
// and not free to change.
constexpr int FINISHED_ROUNDS = 1;
constexpr int WON_ROUNDS = 2;
constexpr int MAX_RETRIES = 3;
constexpr std::size_t DIGEST_LENGTH = 32;

const ControllerRegistration<FundCtrl> registration;

// Takes exactly 32 hex digits of either case. As the text becomes part of a file path, this also
// keeps slashes and dots out of it.
bool isDigest(std::string_view text) {
    return text.size() == DIGEST_LENGTH && text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

template <class Record>
std::vector<Record> listOf(const Json& data) {
    // Anything but an array, null included, becomes an empty list, so the caller's setter still
    // runs.
    return data.isArray() ? data.as<std::vector<Record>>() : std::vector<Record>();
}

void offer(std::string_view titleKey, std::string question, AlertHandler accept) {
    viewManager->alert({.type = AlertViewType::CONFIRM,
                        .title = _LANG(titleKey),
                        .content = std::move(question),
                        .buttons = {{.handler = std::move(accept)}}});
}

/// Offers the address form for the two address errors, and toasts any other.
void showFundError(ErrorCode code, std::string_view titleKey, AlertHandler editAddress) {
    if (code != FundError::addressEmpty && code != FundError::addressError) return viewManager->showErrorMsg(code);
    offer(titleKey, _LANG(code == FundError::addressEmpty ? "FUND_ADDRESS_EMPTY" : "FUND_ADDRESS_ERROR"),
          std::move(editAddress));
}

}  // namespace

// Both ids are copied once and not refreshed later. A server id that is not known yet becomes 0.
FundCtrl::FundCtrl()
    : SHOP_IMAGES_PATH(app->WRITABLE_PATH + "res/fund_shop/"),
      serverId_(modelOf<LoginCtrl>().getServerId().value_or(0)),
      roleId_(modelOf<RoleCtrl>().getRoleId()) {}

void FundCtrl::onCreate() {
    // Downloaded pictures are saved straight into this folder, so it has to exist before the first
    // of them arrives.
    files().createDirectory(SHOP_IMAGES_PATH);
    addEvent(M_Fund.onSyncFundRecord, [this](const auto& push) {
        getModel().checkNewFundRecord(push.data);
        getModel().checkIsOpenAward(push.data);
    });
}

void FundCtrl::join(int itemId, int round, int joinNum, int maxNum) {
    request(M_Fund.join, {itemId, round, joinNum}, [=, this](const auto& result) {
        // A sold-out round has entries, so 0 means that the reply carried no count.
        const std::int64_t remaining = result.data > 0 ? std::int64_t{maxNum} - result.data : 0;
        // On a refusal the reply's number counts the entries already taken. With maxNum 100 and a
        // reply of 97, remaining is 3, and a sold-out answer leads to an offer of those 3.
        if (!result.ok()) return onJoinRefused(result.errorCode, itemId, round, remaining, maxNum);
        getModel().joinSuc({itemId, round, result.data, joinNum});
        controller<RoleCtrl>()->setGuideState();
    });
}

// A closed round offers to reload the shop, and a sold-out one with a known remainder offers to
// join with just that. Everything else, including a sold-out round whose remainder is 0, goes on
// to showFundError.
void FundCtrl::onJoinRefused(ErrorCode code, int itemId, int round, std::int64_t remaining, int maxNum) {
    if (code == FundError::roundClose) {
        offer("FUND_TITLE", _LANG("FUND_JOIN_ROUND_CLOSE"), guard([this] { getShopItems(); }));
    } else if (code == FundError::itemSoldOut && remaining > 0) {
        // Accepting sends a new join with the same maxNum, so if others took entries meanwhile,
        // the next refusal works out a smaller remainder and offers again. The remainder is below
        // maxNum here, so the cast to int loses nothing.
        offer("FUND_TITLE", formatText(_LANG_COUNT("FUND_JOIN_REMAINDER", remaining), countOf(remaining)),
              guard([=, this] { join(itemId, round, static_cast<int>(remaining), maxNum); }));
    } else {
        showFundError(code, "FUND_TITLE", guard([this] { getModel().jumpToContact(); }));
    }
}

void FundCtrl::exchange(int itemId) {
    request(M_Fund.exchange, itemId, [this, itemId](const auto& result) {
        // The address errors are the same as for a join, but the form offered is the exchange
        // shop's own view.
        if (!result.ok())
            return showFundError(result.errorCode, "EXCHANGE_TITLE",
                                 [] { viewManager->showView(EXCHANGE_CONTACT_VIEW); });
        viewManager->showTip(_LANG("EXCHANGE_ITEM_SUCCESS"));
        getModel().exchangeSuc(itemId);
    });
}

void FundCtrl::getShopItems() {
    request({{"method", "getShopItems"}, {"roleId", roleId_}},
            [this](const Json& data) { getModel().setShopData(listOf<FundPrizeItem>(data)); });
}

void FundCtrl::getHistoryRounds(int itemId) {
    request({{"method", "getHistoryRounds"}, {"itemId", itemId}},
            [this, itemId](const Json& data) { getModel().setDetailRecords(itemId, listOf<FundPastRound>(data)); });
}

void FundCtrl::getLuckyCardCalDetail(int itemId, int round) {
    request({{"method", "getLuckyCardCalDetail"}, {"itemId", itemId}, {"round", round}}, [this](const Json& data) {
        // A reply that is no object is passed on as nullopt, so the model learns that there is no
        // calculation to show.
        getModel().setCalDetail(data.isObject() ? std::optional(data.as<FundCalcDetail>()) : std::nullopt);
    });
}

void FundCtrl::getLastFinishRounds(bool showReal) {
    request({{"method", "getLastFinishRounds"}, {"flag", showReal ? "true" : "false"}},
            [this, showReal](const Json& data) {
                // The flag is set when the reply arrives and not when the request is sent. If two
                // requests with different flags overlap, each list is still stored together with
                // its own flag.
                getModel().setShowReal(showReal);
                getModel().setLastFinishRecords(listOf<FundLatestRound>(data));
            });
}

void FundCtrl::getExchangeItemInfos() {
    request(ofPlayer("getExchangeItemInfos"),
            [this](const Json& data) { getModel().setExchangeItemInfos(listOf<ExchangeItem>(data)); });
}

void FundCtrl::getExchangeRecords() {
    request(ofPlayer("getExchangeRecords"),
            [this](const Json& data) { getModel().setExchangeRecords(listOf<ExchangeRecord>(data)); });
}

void FundCtrl::getShowOffInfo(const std::string& itemName, int joinNum) {
    // Nothing is stored here: the reply's link and text go straight to the share dialog, and the
    // tip waits for its callback.
    request({{"method", "getShowOffInfo"}, {"amount", joinNum}, {"itemName", itemName}}, [](const Json& share) {
        sdk()->shareToFriend(share["url"].asString(), share["content"].asString(),
                             [] { viewManager->showTip(_LANG("SHARE_SUCCESS")); });
    });
}

void FundCtrl::getHelpInfo() {
    request({{"method", "getfundCustomer"}},
            [this](const Json& data) { getModel().setHelpInfo(listOf<FundHelpEntry>(data)); });
}

void FundCtrl::getAddressInfo() {
    request(ofPlayer("getAddressInfo"), [this](const Json& data) {
        // Unlike the lists, a reply of the wrong shape changes nothing, so an address that is
        // already known stays in the model.
        if (data.isObject()) getModel().setAddressInfo(data.as<DeliveryAddress>());
    });
}

void FundCtrl::saveAddressInfo(const DeliveryAddress& info) {
    HttpParams form = ofPlayer("saveAddressInfo");
    form.insert({{"phoneNum", info.phoneNum},
                 {"name", info.name},
                 {"province", info.province},
                 {"city", info.city},
                 {"address", info.address},
                 {"qq", info.qq}});
    request(std::move(form), [this, info](const Json&) {
        // The reply's body is not read. The model gets the captured copy of what was sent, and
        // only after the request has succeeded.
        getModel().setAddressInfo(info);
        viewManager->showTip(_LANG("FUND_CONTACT_SUBMIT_SUCCESS"));
    });
}

void FundCtrl::getRoleRunRounds() {
    getRounds("getRoleRunRounds", FundConst::Records::FUND_RUNNING);
}

void FundCtrl::getRoleFinishRounds() {
    getRounds("getRoleFinishRounds", FundConst::Records::FUND_FINISH);
    // The list is fetched on every call, but the server is told only when the model holds unread
    // finished rounds.
    const auto& unread = getModel().getFundRecords();
    if (unread && unread->recordInfoList) markRead(FINISHED_ROUNDS, &FundModel::clearFinishRecords);
}

void FundCtrl::getRoleLuckyRounds() {
    getRounds("getRoleLuckyRounds", FundConst::Records::FUND_REWARD);
    clearAwardRecord();
}

// Can be called without fetching the list, when the wins have been seen some other way. With no
// unread wins it sends nothing.
void FundCtrl::clearAwardRecord() {
    const auto& unread = getModel().getFundRecords();
    if (unread && unread->luckyRecordInfoList) markRead(WON_ROUNDS, &FundModel::clearRoleLuckyRecords);
}

// Only looks for the file and does not hash it again, because downloadImage saves a body only
// after its digest has matched. The name keeps the digest's letter case, so ask with the same
// spelling that was used for the download.
bool FundCtrl::checkMD5(const std::string& md5) const {
    return isDigest(md5) && files().exists(SHOP_IMAGES_PATH + md5 + ".png");
}

void FundCtrl::downloadImage(FundImageRequest picture) {
    if (!isDigest(picture.md5)) return;
    // The request is captured by value in a mutable lambda, because the retry count is raised in
    // this copy and travels with it into the next attempt.
    app->http().get(picture.image, [this, alive = keepAlive(), picture](int status, const std::string& body) mutable {
        // A failed transfer ends the download here. Retries are only for a body that arrived with
        // the wrong digest.
        if (!gotThrough(status)) return;
        if (equalsIgnoringCase(md5(body), picture.md5)) {
            // The model hears of the picture only once the file is on disk, so whoever it tells
            // can open it.
            if (files().save(SHOP_IMAGES_PATH + picture.md5 + ".png", body)) getModel().downloadImage(picture);
        } else if (picture.retryTimes++ < MAX_RETRIES) {
            downloadImage(picture);
        }
    });
}

// The list travels with the request, so replies that arrive out of order still land in their own
// list.
void FundCtrl::getRounds(const char* method, FundConst::Records list) {
    request(ofPlayer(method),
            [this, list](const Json& data) { getModel().setRecordsData(list, listOf<FundJoinRecord>(data)); });
}

// The unread marks are cleared in the success handler and not at once, so after a failed request
// they remain and the next visit reports them again.
void FundCtrl::markRead(int list, void (FundModel::*clear)()) {
    request(M_Fund.readFundRecord, list, onSuccess([this, clear] {
                (getModel().*clear)();
                // Comes after the clear, so that the check sees the records that are left.
                getModel().checkRedPoint();
            }));
}

HttpParams FundCtrl::ofPlayer(const char* method) const {
    return {{"method", method}, {"serverId", serverId_}, {"roleId", roleId_}};
}

}  // namespace reef
