#pragma once

#include <string>

#include "app/controllers/http_ctrl.h"
#include "app/models/fund/fund_model.h"

namespace reef {

/// The treasure hunt and the exchange shop. Joining and exchanging go to the game server; lists, the delivery address
/// and prize pictures come over HTTP. Every result goes to the model.
class FundCtrl : public Controller<FundModel, HttpCtrl> {
public:
    static constexpr std::string_view KEY = "fund";

    FundCtrl();

    /// `maxNum` is the round's size, from which a refusal works out how many entries are left.
    void join(int itemId, int round, int joinNum, int maxNum);
    void exchange(int itemId);

    void getShopItems();
    void getHistoryRounds(int itemId);
    void getLuckyCardCalDetail(int itemId, int round);
    void getLastFinishRounds(bool showReal);
    void getExchangeItemInfos();
    void getExchangeRecords();
    void getShowOffInfo(const std::string& itemName, int joinNum);
    void getHelpInfo();
    void getAddressInfo();
    void saveAddressInfo(const DeliveryAddress& info);

    /// The last two also tell the server that those results have been seen.
    void getRoleRunRounds();
    void getRoleFinishRounds();
    void getRoleLuckyRounds();
    void clearAwardRecord();

    /// A picture is cached in this folder as its digest and ".png". A text that is no digest is never a file name.
    const std::string SHOP_IMAGES_PATH;
    bool checkMD5(const std::string& md5) const;
    void downloadImage(FundImageRequest picture);

private:
    void onCreate() override;
    void onJoinRefused(ErrorCode code, int itemId, int round, std::int64_t remaining, int maxNum);
    void getRounds(const char* method, FundConst::Records list);
    void markRead(int list, void (FundModel::*clear)());
    HttpParams ofPlayer(const char* method) const;

    int serverId_;
    int roleId_;
};

}  // namespace reef
