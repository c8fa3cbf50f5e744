/*
 * Keeps what each role earns by coming back and playing: online time, daily tasks, sign-ins, the
 * sign wheel, redeem-code runs, the next-day gift and the seven-day calendar. The handlers reach a
 * role's record through `welfareOf`, which first brings it up to the current day, so no timer has
 * to fire at midnight. Progress comes in from a repeating tick, from the hooks of the room and
 * fund services, and from `recharged`. A claim checks the state of its entry, pays through the
 * `Wallet` and marks the entry as taken, so that a second claim is refused.
 */
#include "server/welfare_service.h"

#include <fmt/format.h>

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
#include "server/fund_service.h"
#include "server/room_service.h"
#include "server/wallet.h"

namespace reef::server {
namespace {

using namespace ActivityConst;
using ChargeAward = SevenDayModel::ChargeAwardState;

/// One task of each group.
constexpr int TASK_IDS[] = {1001, 1002, 1003, 1007, 1015, 1027};
constexpr int QB_DAYS = 7;
constexpr int REDEEM_DAYS = 7;
/// Coupons up to this type start the QB days; those above it a run of daily awards.
constexpr int LAST_QB_COUPON = 3;
constexpr int WEEK_DAYS = 7;
constexpr std::int64_t DAY_SECONDS = 24 * 3600;

/// The words of a redeem code's run of daily awards; the name takes the run's number, the award its gold.
constexpr Words CODE_GIFT{"兑换礼包 {}", "Code gift {}"};
constexpr Words CODE_GIFT_HELP{"每天回来领取下一份奖励。", "Come back each day for the next reward."};
constexpr Words GOLD{"{}金币", "{} Gold"};
constexpr Words TWO_QB{"Q币 x2", "Q Coins x2"};

/// What a task asks for, by its `type`.
namespace TaskKind {
constexpr int GOLD_WON = 1, SKILLS_USED = 2, FISH_CAUGHT = 3, HUNTS_JOINED = 5;
}  // namespace TaskKind

/// The next-day gift of a new role: a series of two gifts, the first from the next midnight on.
msg::morrow_gift::Info firstMorrowGift(std::int64_t nextMidnight) {
    // `day` counts the gifts already taken and `lastDay` is where the series ends, so a claim is
    // possible at 0 and at 1. `takeMorrowGift` leaves `awardList` as it is, which makes both gifts
    // the same.
    return {.day = 0,
            .lastDay = 2,
            .receiveTime = nextMidnight,
            .awardList = {{.goodsId = 1, .amount = 8000}, {.gunId = 3, .time = 86400}}};
}

const FeatureRegistration<WelfareService> registration;

/// The calendar moves on by one for each day on which the player comes.
void turnPage(std::vector<msg::seven_day::Day>& days) {
    // Only a day without enough recharge expires. One that already reached `GET` keeps its award
    // claimable on later days. Looking at the last entry is enough, since each earlier one was
    // last when the page after it was turned.
    if (!days.empty() && days.back().chargeAward == ChargeAward::CAN_NOT)
        days.back().chargeAward = ChargeAward::TIME_OUT;
    // Entries are numbered from 1 without gaps, which lets the claims use `day - 1` as the index:
    // with three entries the next is 4. Once the calendar has `DAYS` entries it stays as it is,
    // apart from the expiry above.
    const int next = static_cast<int>(days.size()) + 1;
    if (next <= SevenDayModel::DAYS) days.push_back({next, SevenDayModel::LoginAwardState::GET, ChargeAward::CAN_NOT});
}

/// A day that has cooled down until its time becomes claimable.
template <class Day>
void openCooled(std::vector<Day>& days, std::int64_t now) {
    for (Day& day : days) {
        // A cooling day without a timestamp counts as due at 0 and opens at once.
        if (day.status == QbStatus::IS_COOL && day.timestamp.value_or(0) <= now) {
            day.status = QbStatus::CAN_GET;
            // The timestamp has a meaning only while the day cools, so it goes together with that
            // state.
            day.timestamp.reset();
        }
    }
}

/// The day after a claimed one cools down until the next midnight.
template <class Day>
void coolNextDay(std::vector<Day>& days, int claimed, std::int64_t nextMidnight) {
    for (Day& day : days) {
        // Claiming day 3 sets day 4 cooling; claiming the last day finds no successor and changes
        // nothing. A run therefore yields one day per calendar day at most, and a player who stays
        // away loses none of it, because the next day simply waits.
        if (day.day == claimed + 1 && day.status == QbStatus::CAN_NOT_GET) {
            day.status = QbStatus::IS_COOL;
            day.timestamp = nextMidnight;
        }
    }
}

}  // namespace

WelfareService::WelfareService(LocalServer& server) : Feature(server) {
    keep("welfare", welfare_);
    // These lambdas return a copy of one part of the record. Even a plain query goes through
    // `welfareOf`, so the first one after midnight already shows the new day.
    on(M_OnlineAward.getInfo, [this](Role& role) { return welfareOf(role.id).online; });
    on(M_Task.getTaskList, [this](Role& role) { return welfareOf(role.id).tasks; });
    on(M_Sign.getInfo, [this](Role& role) { return welfareOf(role.id).sign; });
    on(M_SignDisk.getInfo, [this](Role& role) { return welfareOf(role.id).wheel; });
    on(M_Misc.getMiscOnlineInfo, [this](Role& role) { return welfareOf(role.id).redeemed; });
    on(M_MorrowGift.getInfo, [this](Role& role) { return welfareOf(role.id).morrowGift; });
    on(M_MorrowGift.getAward, &WelfareService::takeMorrowGift);
    on(M_OnlineAward.receiveAward, &WelfareService::receiveOnlineAward);
    on(M_Task.receiveAward, &WelfareService::receiveTask);
    on(M_Task.receiveTotalAward, &WelfareService::receiveTotalTask);
    on(M_Sign.getDayAward, &WelfareService::signDay);
    on(M_Sign.getWeekAward, &WelfareService::claimWeekBox);
    on(M_SignDisk.signDraw, &WelfareService::drawSignCell);
    on(M_SignDisk.getTotalSignAward, &WelfareService::claimSignBox);
    on(M_Misc.getMiscOnlineAward, &WelfareService::claimRedeemDay);
    auto& rooms = feature<RoomService>();
    // One catch feeds two kinds of task: its gold counts toward the winnings, and the fish itself
    // counts as one, with its type for tasks that ask for certain fish.
    rooms.fishCaught.add([this](Role& role, int fishType, std::int64_t gold) {
        progressTasks(role, TaskKind::GOLD_WON, gold);
        progressTasks(role, TaskKind::FISH_CAUGHT, 1, fishType);
    });
    rooms.skillUsed.add([this](Role& role) { progressTasks(role, TaskKind::SKILLS_USED, 1); });
    feature<FundService>().joined.add([this](Role& role) { progressTasks(role, TaskKind::HUNTS_JOINED, 1); });
    on(M_SevenDay.getInfo, &WelfareService::calendar);
    on(M_SevenDay.getLoginAward, &WelfareService::claimLoginAward);
    on(M_SevenDay.getChargeAward, &WelfareService::claimChargeAward);
    // `onlineTimeLen` grows by one per tick for roles that are online, and is compared with `time`
    // in the "online_award" table. The tick also creates the record of a role that has none, which
    // `progressTasks` relies on, and turns the day for players who stay online past midnight.
    every(1, [this] {
        for (const RoleId role : game().onlineRoles()) ++welfareOf(role).online.onlineTimeLen;
    });
}

Welfare& WelfareService::welfareOf(RoleId role) {
    const auto [found, isNew] = welfare_.try_emplace(role);
    Welfare& welfare = found->second;
    // Set only when the record is made, so that the series starts once per role and not again each
    // day.
    if (isNew) welfare.morrowGift = firstMorrowGift(midnight(clock(), 1));
    const std::int64_t today = midnight(clock());
    // The exchange stores the new day while comparing it with the old, so `beginDay` runs once per
    // day however often the record is asked for. A role that comes on Monday and then on Friday
    // gets a single `beginDay` on Friday, and its calendar moves on by one page, not four.
    if (std::exchange(welfare.day, today) != today) beginDay(welfare);
    openCooledDays(welfare);
    return welfare;
}

// Online steps and tasks start afresh, so what was earned but not claimed the day before is
// dropped. The wheel only loses its mark of today's draw: its count of draws and its boxes carry
// over.
void WelfareService::beginDay(Welfare& welfare) const {
    welfare.online = {};
    welfare.tasks = {.totalState = GotType::CANNT_GET};
    for (const int id : TASK_IDS) welfare.tasks.tasks.push_back({id, GotType::CANNT_GET});
    welfare.wheel.isSigned = false;
    // `resize` keeps the states of the boxes that exist and adds `NOT_RECEIVE` only for rows the
    // table has gained.
    welfare.wheel.totalInfos.resize(table("total_sign").size(), Status::NOT_RECEIVE);
    beginWeek(welfare);
    turnPage(welfare.calendar.list);
}

void WelfareService::beginWeek(Welfare& welfare) const {
    const LocalDate today = clock().localDate(now());
    // The clock numbers Sunday 0, while the sign list runs from Monday as 1 to Sunday as 7.
    const int weekday = today.weekday == 0 ? WEEK_DAYS : today.weekday;
    // On a Wednesday, weekday 3, this goes back two days from today's midnight. The result serves
    // as the identity of the week.
    const std::int64_t monday = midnight(clock()) - (weekday - 1) * DAY_SECONDS;
    msg::sign::Info& sign = welfare.sign;
    // This runs on each new day, but the signs and boxes are cleared only when the Monday differs.
    // Boxes left unclaimed go with the old week.
    if (std::exchange(welfare.week, monday) != monday) {
        sign.dayList.assign(table("daily_sign").size(), DaySignState::TIME_NOT_YET);
        sign.weekList.assign(table("cumulate_sign").size(), WeekSignState::CANNOT_GET);
        sign.weekJoinNum = 0;
    }
    sign.curIndex = weekday;
    for (int day = 1; day <= static_cast<int>(sign.dayList.size()); ++day) {
        int& state = sign.dayList[static_cast<std::size_t>(day - 1)];
        if (state == DaySignState::SIGNED) continue;
        // On a Wednesday, days 1 and 2 can be made up if they were not signed, day 3 can be
        // signed, and 4 to 7 are still to come. Signed days were skipped above and keep their
        // state.
        state = day < weekday    ? DaySignState::MEND_SIGN
                : day == weekday ? DaySignState::SIGN
                                 : DaySignState::TIME_NOT_YET;
    }
}

// Runs on each access and not just at a change of day, because cooling is judged by its own
// timestamp.
void WelfareService::openCooledDays(Welfare& welfare) const {
    openCooled(welfare.sign.list, now());
    for (auto& run : welfare.redeemed.infoList) openCooled(run.award_list, now());
}

// Starts a run from its first day, replacing the QB run or an earlier run of the same type. Day 1
// can be claimed at once; the others wait for `coolNextDay`, called when the day before is
// claimed.
void WelfareService::startCouponRun(Role& role, int type) {
    Welfare& welfare = welfareOf(role.id);
    if (type <= LAST_QB_COUPON) {
        welfare.sign.codeType = type;
        welfare.sign.list.clear();
        for (int day = 1; day <= QB_DAYS; ++day)
            welfare.sign.list.push_back({day, day == 1 ? QbStatus::CAN_GET : QbStatus::CAN_NOT_GET});
        return;
    }
    msg::misc::SignActivity run{.type = type,
                                .name = fmt::format(fmt::runtime(say(CODE_GIFT)), welfare.redeemed.infoList.size() + 1),
                                .startAt = now(),
                                .help = say(CODE_GIFT_HELP)};
    for (int day = 1; day <= REDEEM_DAYS; ++day) {
        msg::misc::SignAward award{
            .goodsId = 1, .amount = 1000 * day, .desc = fmt::format(fmt::runtime(say(GOLD)), amount(1000 * day))};
        // Days 1 to 6 give 1000 to 6000 gold. The last day's award is replaced as a whole, so no
        // goods or amount remain beside the currency.
        if (day == REDEEM_DAYS) award = {.currencyId = 201, .desc = say(TWO_QB)};
        run.award_list.push_back({day, day == 1 ? QbStatus::CAN_GET : QbStatus::CAN_NOT_GET, std::nullopt, award});
    }
    // Leaves at most one run per type, since `claimRedeemDay` looks a run up by its type alone.
    std::erase_if(welfare.redeemed.infoList, [type](const auto& old) { return old.type == type; });
    welfare.redeemed.infoList.push_back(std::move(run));
}

Reply<msg::online_award::Info> WelfareService::receiveOnlineAward(Role& role, int stepId) {
    msg::online_award::Info& online = welfareOf(role.id).online;
    const Json* step = table("online_award").find(stepId);
    if (step == nullptr) return OnlineError::cannotGet;
    if (std::ranges::count(online.gotTypes, stepId) > 0) return OnlineError::hasGot;
    if ((*step)["time"].asInt() > online.onlineTimeLen) return OnlineError::cannotGet;
    // The steps are taken in turn.
    for (const Json& earlier : table("online_award").rows()) {
        // The order is that of the table's rows, not of the ids: the rows before this step must
        // all have been taken. Reaching the step itself ends the check.
        if (earlier["id"].asInt() == stepId) break;
        if (std::ranges::count(online.gotTypes, earlier["id"].asInt()) == 0) return OnlineError::cannotGet;
    }
    // `grant` expects a list, so the single award of the row is wrapped in one. The same is done
    // for the other tables that hold one award per row.
    feature<Wallet>().grant(role, Json().push((*step)["award"]));
    online.gotTypes.push_back(stepId);
    return online;
}

Reply<NoBody> WelfareService::receiveTask(Role& role, int taskId) {
    msg::task::TaskList& list = welfareOf(role.id).tasks;
    const auto task = std::ranges::find(list.tasks, taskId, &msg::task::Task::taskId);
    if (task == list.tasks.end()) return TaskError::canNotGet;
    if (task->state == GotType::GOT) return TaskError::hadGet;
    if (task->state != GotType::CAN_GET) return TaskError::canNotGet;
    feature<Wallet>().grant(role, Json().push(table("daily_task").at(taskId)["award"]));
    task->state = GotType::GOT;
    // The total award opens once the tasks have all been claimed; having them finished is not
    // enough.
    if (std::ranges::all_of(list.tasks, [](const auto& each) { return each.state == GotType::GOT; }))
        list.totalState = GotType::CAN_GET;
    return {};
}

Reply<NoBody> WelfareService::receiveTotalTask(Role& role) {
    msg::task::TaskList& list = welfareOf(role.id).tasks;
    if (list.totalState == GotType::GOT) return TaskError::hadGet;
    if (list.totalState != GotType::CAN_GET) return TaskError::canNotGet;
    feature<Wallet>().grant(role, Json().push(table("activity_config").at(ActivityIds::DAY_TASK)["params"]["award"]));
    list.totalState = GotType::GOT;
    return {};
}

void WelfareService::progressTasks(Role& role, int type, std::int64_t amount, int fishType) {
    // `welfareOf` would create a record here; progress alone does not start one.
    if (welfare_.find(role.id) == welfare_.end()) return;
    for (const msg::task::Task old : welfareOf(role.id).tasks.tasks) {
        // `CANNT_GET` is the state of a task in progress. One that is finished or claimed takes no
        // more progress and sends no more updates.
        if (old.state != GotType::CANNT_GET) continue;
        const Json& row = table("daily_task").at(old.taskId);
        if (row["type"].asInt() != type) continue;
        const Json& kinds = row["condition"];
        // An empty `condition` accepts any fish; otherwise the type caught must be listed.
        if (type == TaskKind::FISH_CAUGHT && kinds.size() > 0 &&
            std::ranges::none_of(kinds, [fishType](const Json& kind) { return kind.asInt() == fishType; }))
            continue;
        const std::int64_t target = row["num"].asInt64();
        msg::task::Task task = old;
        // Progress stops at the target: with 8 of 10 done, a gain of 5 gives 10 and makes the task
        // claimable. The minimum is taken in 64 bits, before the narrowing, so a large win of gold
        // is cut down first.
        task.finishedCount = static_cast<int>(std::min(target, task.finishedCount + amount));
        if (task.finishedCount >= target) task.state = GotType::CAN_GET;
        setTask(role.id, task);
    }
}

Reply<NoBody> WelfareService::signDay(Role& role, int day) {
    Welfare& welfare = welfareOf(role.id);
    // A QB day, while a coupon's run is on; a day of the week's sign otherwise.
    if (!welfare.sign.list.empty()) {
        const auto found = std::ranges::find(welfare.sign.list, day, &msg::sign::QbDay::day);
        if (found == welfare.sign.list.end() || found->status != QbStatus::CAN_GET) return QBSignError::canNotReceive;
        const Json* row = table("qb_sign").find(day);
        if (row == nullptr) return QBSignError::notFindConfig;
        // The "qb_sign" row already holds a list of awards, so it is passed on unwrapped.
        feature<Wallet>().grant(role, (*row)["award"]);
        found->status = QbStatus::HAS_GET;
        found->timestamp.reset();
        coolNextDay(welfare.sign.list, day, midnight(clock(), 1));
        return {};
    }
    msg::sign::Info& sign = welfare.sign;
    if (day < 1 || day > static_cast<int>(sign.dayList.size())) return QBSignError::canNotReceive;
    int& state = sign.dayList[static_cast<std::size_t>(day - 1)];
    // A missed day is made up on the same terms as today's: same award, and it counts toward the
    // week's boxes too.
    if (state != DaySignState::SIGN && state != DaySignState::MEND_SIGN) return QBSignError::canNotReceive;
    state = DaySignState::SIGNED;
    ++sign.weekJoinNum;
    std::size_t box = 0;
    for (const Json& row : table("cumulate_sign").rows()) {
        // Rows and boxes are walked side by side. Equality is enough because the count rises by
        // one per sign and so meets each threshold exactly: a row with `day` 3 opens on the third
        // sign. Boxes opened before are not touched, so a claimed one stays claimed.
        if (box < sign.weekList.size() && row["day"].asInt() == sign.weekJoinNum)
            sign.weekList[box] = WeekSignState::GET;
        ++box;
    }
    feature<Wallet>().grant(role, Json().push(table("daily_sign").at(day)["award"]));
    return {};
}

// `box` counts from 1 and is used both as a position in `weekList` and as the key in
// "cumulate_sign". The ids of that table must therefore run from 1 in row order, or the box opened
// and the award paid would differ.
Reply<NoBody> WelfareService::claimWeekBox(Role& role, int box) {
    msg::sign::Info& sign = welfareOf(role.id).sign;
    if (box < 1 || box > static_cast<int>(sign.weekList.size())) return QBSignError::canNotReceive;
    int& state = sign.weekList[static_cast<std::size_t>(box - 1)];
    if (state != WeekSignState::GET) return QBSignError::canNotReceive;
    state = WeekSignState::GOT;
    feature<Wallet>().grant(role, Json().push(table("cumulate_sign").at(box)["award"]));
    return {};
}

Reply<int> WelfareService::drawSignCell(Role& role) {
    msg::sign_disk::Info& wheel = welfareOf(role.id).wheel;
    if (wheel.isSigned) return SignDiskError::hadDrawToday;
    const auto& cells = table("sign_disk").rows();
    // A set `signCell` decides the cell in place of chance.
    const Json& cell = signCell ? table("sign_disk").at(*signCell) : random().pick(cells);
    feature<Wallet>().grant(role, Json().push(cell["award"]));
    wheel.isSigned = true;
    ++wheel.signDaysNum;
    std::size_t box = 0;
    for (const Json& row : table("total_sign").rows()) {
        // `signDaysNum` counts draws over the life of the record; days without one neither reset
        // it nor add to it. As with the week's boxes, it rises by one at a time and cannot skip a
        // threshold.
        if (box < wheel.totalInfos.size() && row["day"].asInt() == wheel.signDaysNum)
            wheel.totalInfos[box] = Status::CAN_RECEIVE;
        ++box;
    }
    return cell["id"].asInt();
}

// Unlike the week's boxes, these are not cleared with time and wait until they are claimed. Here
// too the position in the list and the id in "total_sign" have to agree.
Reply<NoBody> WelfareService::claimSignBox(Role& role, int box) {
    msg::sign_disk::Info& wheel = welfareOf(role.id).wheel;
    if (box < 1 || box > static_cast<int>(wheel.totalInfos.size())) return SignDiskError::awardCanNotGet;
    int& state = wheel.totalInfos[static_cast<std::size_t>(box - 1)];
    if (state == Status::HAVE_RECEIVE) return SignDiskError::awardHadGet;
    if (state != Status::CAN_RECEIVE) return SignDiskError::awardCanNotGet;
    state = Status::HAVE_RECEIVE;
    feature<Wallet>().grant(role, Json().push(table("total_sign").at(box)["award"]));
    return {};
}

Reply<msg::misc::SignPayout> WelfareService::claimRedeemDay(Role& role, const msg::misc::SignClaim& claim) {
    auto& runs = welfareOf(role.id).redeemed.infoList;
    const auto run = std::ranges::find(runs, claim.type, &msg::misc::SignActivity::type);
    if (run == runs.end()) return MiscError::miscTypeNotExist;
    const auto day = std::ranges::find(run->award_list, claim.day, &msg::misc::SignDay::day);
    if (day == run->award_list.end()) return MiscError::invalidMiscInfo;
    if (day->status != QbStatus::CAN_GET) return MiscError::canNotReceive;
    // Only an award without a currency is paid by the wallet. One with a currency, like that of a
    // run's last day, is just marked as taken and named in the reply.
    if (day->award_info.currencyId == 0)
        feature<Wallet>().grant(role,
                                Wallet::Awards{{.goodsId = day->award_info.goodsId, .amount = day->award_info.amount}});
    day->status = QbStatus::HAS_GET;
    coolNextDay(run->award_list, claim.day, midnight(clock(), 1));
    return msg::misc::SignPayout{day->award_info};
}

Reply<msg::morrow_gift::Gift> WelfareService::takeMorrowGift(Role& role) {
    msg::morrow_gift::Info& gift = welfareOf(role.id).morrowGift;
    if (gift.day >= gift.lastDay) return MorrowGiftError::giftIsReceived;
    if (gift.receiveTime > now()) return MorrowGiftError::invalidReceivedTime;
    feature<Wallet>().grant(role, gift.awardList);
    ++gift.day;
    // The wait is counted from the claim, not from the day the gift became due: a first gift taken
    // three days late still puts the second at the midnight after that.
    gift.receiveTime = midnight(clock(), 1);
    return msg::morrow_gift::Gift{gift.awardList};
}

msg::seven_day::Info WelfareService::calendar(Role& role) {
    // `leftSec` runs down to the moment from which the next page can turn: at 23:00 it is 3600.
    return {.leftSec = static_cast<int>(midnight(clock(), 1) - now()), .list = welfareOf(role.id).calendar.list};
}

// Payments add up within the calendar's last day: where the row asks for 30, payments of 10 and 20
// open the award at the second. Only `CAN_NOT` moves to `GET`, so paying more cannot reopen an
// award that was claimed or a day that has expired.
void WelfareService::recharged(RoleId role, int yuan) {
    auto& days = welfareOf(role).calendar.list;
    if (days.empty()) return;
    auto& today = days.back();
    today.chargeMoney += yuan;
    const Json* row = table("login_award_config").find(today.index);
    if (row != nullptr && today.chargeMoney >= (*row)["recharge"].asInt() && today.chargeAward == ChargeAward::CAN_NOT)
        today.chargeAward = ChargeAward::GET;
}

// Login awards do not expire, so any day already on the calendar can still be claimed. A day
// beyond its end counts as not open yet.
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
    // `GET` outlasts its own day, so an award earned by recharging can be fetched later; a day
    // that expired without it is refused here.
    if (entry.chargeAward != ChargeAward::GET) return SevenDayError::canNotGet;
    entry.chargeAward = ChargeAward::GOT;
    feature<Wallet>().grant(role, Json::array({table("login_award_config").at(day)["rechargeAward"]}));
    return SystemError::success;
}

// Stores the task over the one with the same id and then tells the client, which is pushed the
// whole task and not just the change.
void WelfareService::setTask(RoleId role, const msg::task::Task& task) {
    std::ranges::replace_if(
        welfareOf(role).tasks.tasks, [&](const auto& old) { return old.taskId == task.taskId; }, task);
    push(role, M_Task.handleTaskUpdate, task);
}

}  // namespace reef::server
