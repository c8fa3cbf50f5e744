#pragma once

#include <functional>
#include <string>

#include "app/controllers/http_ctrl.h"
#include "app/models/activity/activity_model.h"

namespace reef {

/// Where a share goes: to all friends at once, which earns the daily reward, or to one of them.
enum class ShareType { MOMENTS = 1, FRIEND = 2 };

/// The only sender of activity requests, and the hearer of their pushes. A success goes to the model; a refusal is
/// shown as a toast, unless noted, and changes nothing. The requests are written by family in controllers/activity/.
class ActivityCtrl : public Controller<ActivityModel, HttpCtrl> {
public:
    static constexpr std::string_view KEY = "activity";

    void reset() override;

    void getActivityTime();

    void getFirstChargeInfo();
    void getSmallChargeInfo();
    /// Silent when the wheel is not running.
    void getRollInfo();
    void rollDisk();
    void getDailyRechargeInfo();
    void getDailyRechargeAward(int cardId);
    void getRoundRechargeInfo();
    void getRoundRechargeAward(int cardId);
    /// Silent on any refusal.
    /// A refusal is left to `refused`, when there is one; the start-up batch asks without.
    void getBowlInfo(std::function<void()> refused = {});
    void joinBowl();
    /// Silent on any refusal.
    /// As `getBowlInfo`.
    void getCouponInfo(std::function<void()> refused = {});
    void openCouponCard(int index);
    void getCouponAward(int index);
    void getCouponPrizes();

    void getRedPacketStatus();
    void openBag();
    void getOnlineInfo();
    /// These three show the award that they are given, once the server has paid it.
    void receiveOnlineAward(int stepId, AwardItem award);
    void receiveAward(int taskId, AwardItem award);
    void receiveTotalAward(AwardItem award, std::string name);
    void getTaskList();
    /// Silent on any refusal.
    void getMorrowGiftInfo();
    /// Asks for the record again once the gift is taken; a refusal is told, and then `afterRefusal` runs.
    void getMorrowGift(std::function<void()> afterRefusal = {});

    void getSignInfo();
    void getSignDayAward(int index);
    void getSignWeekAward(int index);
    void getQbSignInfo();
    void getQbAward(int day);
    void getMiscOnlineInfo();
    void getMiscOnlineAward(const msg::misc::SignClaim& claim);
    void getSignDiskInfo();
    void signDraw();
    void getTotalSignAward(int boxId);

    /// Fetches what to share from the web API, and shares it through the channel SDK.
    void getShareInfo(ShareType type);
    /// Asks for the daily-share reward.
    void shareSuccess();

private:
    void onCreate() override;
    void refreshDailyFeatures();
};

}  // namespace reef
