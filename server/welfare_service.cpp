#include "server/welfare_service.h"

#include <algorithm>
#include <utility>

#include "app/error_code.h"
#include "app/models/activity/activity_const.h"
#include "app/models/seven_day/seven_day_model.h"
#include "app/protocol/misc.h"
#include "app/protocol/morrow_gift.h"
#include "app/protocol/online_award.h"
#include "app/protocol/seven_day.h"
#include "app/protocol/sign.h"
#include "app/protocol/sign_disk.h"
#include "app/protocol/task.h"
#include "server/calendar.h"
#include "server/wallet.h"

namespace reef::server {
namespace {

using namespace ActivityConst;
using ChargeAward = SevenDayModel::ChargeAwardState;

/// One task of each group.
constexpr int TASK_IDS[] = {1001, 1002, 1003, 1007, 1015, 1027};

const FeatureRegistration<WelfareService> registration;

/// The calendar moves on by one for each day on which the player comes.
void turnPage(std::vector<msg::seven_day::Day>& days) {
    if (!days.empty() && days.back().chargeAward == ChargeAward::CAN_NOT)
        days.back().chargeAward = ChargeAward::TIME_OUT;
    const int next = static_cast<int>(days.size()) + 1;
    if (next <= SevenDayModel::DAYS) days.push_back({next, SevenDayModel::LoginAwardState::GET, ChargeAward::CAN_NOT});
}

}  // namespace

WelfareService::WelfareService(LocalServer& server) : Feature(server) {
    keep("welfare", welfare_);
    on(M_OnlineAward.getInfo, [this](Role& role) { return welfareOf(role.id).online; });
    on(M_Task.getTaskList, [this](Role& role) { return welfareOf(role.id).tasks; });
    on(M_Sign.getInfo, [this](Role& role) { return welfareOf(role.id).sign; });
    on(M_SignDisk.getInfo, [this](Role& role) { return welfareOf(role.id).wheel; });
    on(M_Misc.getMiscOnlineInfo, [this](Role& role) { return welfareOf(role.id).redeemed; });
    on(M_MorrowGift.getInfo, [this](Role& role) { return welfareOf(role.id).morrowGift; });
    on(M_SevenDay.getInfo, &WelfareService::calendar);
    on(M_SevenDay.getLoginAward, &WelfareService::claimLoginAward);
    on(M_SevenDay.getChargeAward, &WelfareService::claimChargeAward);
    every(1, [this] {
        for (const RoleId role : game().onlineRoles()) ++welfareOf(role).online.onlineTimeLen;
    });
}

Welfare& WelfareService::welfareOf(RoleId role) {
    Welfare& welfare = welfare_[role];
    const std::int64_t today = midnight(clock());
    if (std::exchange(welfare.day, today) != today) beginDay(welfare);
    return welfare;
}

void WelfareService::beginDay(Welfare& welfare) const {
    welfare.online = {};
    welfare.tasks = {.totalState = GotType::CANNT_GET};
    for (const int id : TASK_IDS) welfare.tasks.tasks.push_back({id, GotType::CANNT_GET});
    welfare.wheel.isSigned = false;
    welfare.wheel.totalInfos.resize(table("total_sign").size(), Status::NOT_RECEIVE);
    welfare.sign.dayList.resize(table("daily_sign").size(), DaySignState::TIME_NOT_YET);
    welfare.sign.weekList.resize(table("cumulate_sign").size(), WeekSignState::CANNOT_GET);
    turnPage(welfare.calendar.list);
}

msg::seven_day::Info WelfareService::calendar(Role& role) {
    return {.leftSec = static_cast<int>(midnight(clock(), 1) - now()), .list = welfareOf(role.id).calendar.list};
}

void WelfareService::recharged(RoleId role, int yuan) {
    auto& days = welfareOf(role).calendar.list;
    if (days.empty()) return;
    auto& today = days.back();
    today.chargeMoney += yuan;
    const Json* row = table("login_award_config").find(today.index);
    if (row != nullptr && today.chargeMoney >= (*row)["recharge"].asInt() && today.chargeAward == ChargeAward::CAN_NOT)
        today.chargeAward = ChargeAward::GET;
}

ErrorCode WelfareService::claimLoginAward(Role& role, int day) {
    auto& days = welfareOf(role.id).calendar.list;
    if (day < 1 || day > static_cast<int>(days.size())) return SevenDayError::notOpen;
    auto& entry = days[static_cast<std::size_t>(day - 1)];
    if (entry.loginAward != SevenDayModel::LoginAwardState::GET) return SevenDayError::canNotGet;
    entry.loginAward = SevenDayModel::LoginAwardState::GOT;
    feature<Wallet>().grant(role, Json::array({table("login_award_config").at(day)["loginAward"]}));
    return SystemError::success;
}

ErrorCode WelfareService::claimChargeAward(Role& role, int day) {
    auto& days = welfareOf(role.id).calendar.list;
    if (day < 1 || day > static_cast<int>(days.size())) return SevenDayError::notOpen;
    auto& entry = days[static_cast<std::size_t>(day - 1)];
    if (entry.chargeAward != ChargeAward::GET) return SevenDayError::canNotGet;
    entry.chargeAward = ChargeAward::GOT;
    feature<Wallet>().grant(role, Json::array({table("login_award_config").at(day)["rechargeAward"]}));
    return SystemError::success;
}

void WelfareService::setTask(RoleId role, const msg::task::Task& task) {
    std::ranges::replace_if(
        welfareOf(role).tasks.tasks, [&](const auto& old) { return old.taskId == task.taskId; }, task);
    push(role, M_Task.handleTaskUpdate, task);
}

}  // namespace reef::server
