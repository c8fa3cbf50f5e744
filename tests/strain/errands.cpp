/*
 * Turns calls of the game's controllers into closures that a caller can keep, reorder and run as
 * often as it likes. Building a list calls no controller; that happens only when an errand in it
 * runs. Most entries come from ask, which binds one member function to fixed arguments, while
 * those that need a model, a new controller or a second step are written out as lambdas. The lists
 * share no state of their own, but their errands work on the same controllers and models, so one
 * errand can change what the next one finds.
 */
#include "strain/errands.h"

#include "app/controllers/activity_ctrl.h"
#include "app/controllers/arena_ctrl.h"
#include "app/controllers/bless_ctrl.h"
#include "app/controllers/boss_ctrl.h"
#include "app/controllers/box_ctrl.h"
#include "app/controllers/buried_ctrl.h"
#include "app/controllers/catch_fish_ctrl.h"
#include "app/controllers/chat_ctrl.h"
#include "app/controllers/crazy_box_ctrl.h"
#include "app/controllers/fruit_ctrl.h"
#include "app/controllers/fund_ctrl.h"
#include "app/controllers/invite_ctrl.h"
#include "app/controllers/login/version_status_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/controllers/lottery_ctrl.h"
#include "app/controllers/lucky_bag_ctrl.h"
#include "app/controllers/lucky_ticket_ctrl.h"
#include "app/controllers/mail_ctrl.h"
#include "app/controllers/marquee_ctrl.h"
#include "app/controllers/pay/pay_roads.h"
#include "app/controllers/pay_shou_q_ctrl.h"
#include "app/controllers/role/coupon_request.h"
#include "app/controllers/role_ctrl.h"
#include "app/controllers/seven_day_ctrl.h"
#include "app/controllers/shop_ctrl.h"
#include "app/controllers/super_vip_ctrl.h"
#include "app/controllers/week_gift_ctrl.h"
#include "app/controllers/wishwell_ctrl.h"
#include "app/my_app.h"

namespace reef::test {
namespace {

// Needs 64 bits: 13800138000 is beyond even the 4294967295 that an unsigned 32-bit integer can
// hold. The role calls take it as a number, the web calls as text.
constexpr std::int64_t PHONE = 13800138000;
const AwardItem GOLD{.goodsId = 1, .amount = 500};

// Ctrl and Params are deduced from the member pointer alone, because decay_t keeps the arguments
// out of deduction. That is what lets a call pass a literal or a bare {}, which is converted to
// the type the operation declares. A member pointer carries no default arguments, so every
// parameter has to be given here. Only non-const operations that return void match; others need a
// lambda.
template <class Ctrl, class... Params>
Errand ask(void (Ctrl::*operation)(Params...), std::decay_t<Params>... arguments) {
    // Captures by copy, since the errand outlives this call. A parameter declared as const
    // std::string& is held as a std::string, so "Finn" is not left as a reference to a temporary.
    // The controller is looked up on each run, so a list holds on to none. The copies are const
    // inside the lambda and are passed again unchanged on every run.
    return [=] { ((*controller<Ctrl>()).*operation)(arguments...); };
}

}  // namespace

std::vector<Errand> lobbyErrands() {
    // The first argument of bet is text, which keeps its leading zeros: as a number, 00123 could
    // not be told from 123.
    return {ask(&ActivityCtrl::rollDisk), ask(&ActivityCtrl::getDailyRechargeInfo),
            ask(&ActivityCtrl::getDailyRechargeAward, 1), ask(&ActivityCtrl::getRoundRechargeInfo),
            ask(&ActivityCtrl::getRoundRechargeAward, 1), ask(&ActivityCtrl::joinBowl),
            ask(&ActivityCtrl::openCouponCard, 1), ask(&ActivityCtrl::getCouponAward, 1),
            ask(&ActivityCtrl::getCouponPrizes), ask(&ActivityCtrl::getRedPacketStatus), ask(&ActivityCtrl::openBag),
            ask(&ActivityCtrl::receiveOnlineAward, 1, GOLD), ask(&ActivityCtrl::receiveAward, 1, GOLD),
            ask(&ActivityCtrl::receiveTotalAward, GOLD, "Gold"), ask(&ActivityCtrl::getMorrowGiftInfo),
            ask(&ActivityCtrl::getMorrowGift, std::function<void()>{}), ask(&ActivityCtrl::getSignDayAward, 1),
            ask(&ActivityCtrl::getSignWeekAward, 1), ask(&ActivityCtrl::getMiscOnlineAward, {.type = 1, .day = 1}),
            ask(&ActivityCtrl::signDraw), ask(&ActivityCtrl::getTotalSignAward, 1), ask(&ActivityCtrl::shareSuccess),
            ask(&ArenaCtrl::getArenaList), ask(&ArenaCtrl::createArena, {}), ask(&ArenaCtrl::joinArena, {}),
            ask(&ArenaCtrl::cancelJoinArena), ask(&ArenaCtrl::giveUpArena, 1, {}), ask(&ArenaCtrl::getArenaResults),
            ask(&ArenaCtrl::getArenaDayInfo), ask(&ArenaCtrl::getArenaWeekInfo), ask(&ArenaCtrl::getAwardInfo),
            ask(&BlessCtrl::getInfo), ask(&BlessCtrl::bless, 1), ask(&BlessCtrl::getAward, 1),
            ask(&BlessCtrl::getGoodsRecords), ask(&BossCtrl::getKillInfo), ask(&BossCtrl::getMyKillInfo),
            ask(&CatchFishCtrl::getVipRoomList, CatchFishCtrl::Done{}), ask(&ChatCtrl::speak, 1),
            ask(&BoxCtrl::getInfo), ask(&BoxCtrl::open, 1),
            // Both wait for a record that a spoiled reply may not have left, so they are given a sound one.
            [] {
                // Set within the errand rather than before the list is built, so that no reply can
                // replace the record between this line and openBox. It overwrites whatever the
                // model held.
                modelOf<CrazyBoxCtrl>().setInfo({.cycle = 1, .leftTimes = 1});
                controller<CrazyBoxCtrl>()->openBox(1);
            },
            [] {
                // A single entry is enough to keep the list from being empty when clearAwardRecord
                // follows. As above, both steps have to stay in one errand.
                modelOf<FundCtrl>().setFundRecords(msg::fund::UnreadRecord{.luckyRecordInfoList = {{.round = 1}}});
                controller<FundCtrl>()->clearAwardRecord();
            },
            ask(&FruitCtrl::getInfo), ask(&FruitCtrl::roll), ask(&FundCtrl::join, 1, 1, 1, 10),
            ask(&FundCtrl::exchange, 1), ask(&LotteryCtrl::getInfo), ask(&LotteryCtrl::getRank),
            ask(&LotteryCtrl::getGoodsRecords), ask(&LotteryCtrl::open, 10), ask(&LuckyBagCtrl::getGoodsRecords),
            ask(&LuckyBagCtrl::open, 1), ask(&LuckyTicketCtrl::getInfo), ask(&LuckyTicketCtrl::bet, "00123", 2),
            ask(&LuckyTicketCtrl::getHistoryDetail, 1), ask(&LuckyTicketCtrl::getRoundDetail, 1),
            ask(&MailCtrl::readMail, 1, 1), ask(&MailCtrl::getAttachment, 1, 1), ask(&MailCtrl::recvAllAttach, 1),
            ask(&MailCtrl::delMail, 1, 1), ask(&MailCtrl::delAllMail, 1), ask(&MarqueeCtrl::getMessage),
            ask(&RoleCtrl::changeRoleInfo, "Finn", 2, {}), ask(&RoleCtrl::loadOver), ask(&RoleCtrl::useGoldEnergy),
            ask(&RoleCtrl::getFundJoinsStatus), ask(&RoleCtrl::getFreeGoldLeftSec), ask(&RoleCtrl::getFreeGold),
            ask(&RoleCtrl::saveSetting), ask(&RoleCtrl::getChangeBagAward, {}), ask(&RoleCtrl::getReturnAward, {GOLD}),
            ask(&RoleCtrl::sendActiveCode, PHONE), ask(&RoleCtrl::checkActiveCode, "123456", PHONE, "Coral-reef-8"),
            ask(&RoleCtrl::useMiscCode, "WELCOME"), ask(&SevenDayCtrl::getLoginAward, 1),
            ask(&SevenDayCtrl::getChargeAward, 1), ask(&ShopCtrl::getShopInfo), ask(&ShopCtrl::getMonthCardDays),
            ask(&ShopCtrl::getGiftInfoList), ask(&ShopCtrl::shopTest, 1), ask(&WeekGiftCtrl::getGiftInfoList),
            ask(&WishwellCtrl::getInfo), ask(&WishwellCtrl::getGoodsRecords), ask(&WishwellCtrl::makeWish, 10)};
}

std::vector<Errand> webErrands() {
    // Makes the errand for one payment order. Three of the orders below share openPayPage and
    // differ only in the method name. Google Play's road takes the pay info itself instead of a
    // Json, so it does not fit this helper and is called directly.
    const auto order = [](const char* method, void (*road)(const Json&)) -> Errand {
        // A copy again, as method and road are parameters that are gone once the errand is
        // returned. Only the pointer to the method name is copied, so callers must pass a string
        // literal or something else that lives as long as the errand.
        return [=] {
            // Built anew on each run, so the method set next stays in this order's own copy and
            // does not carry over to another.
            HttpParams payInfo = PayRoads::payInfoOf(1);
            payInfo["method"] = method;
            // The road is not called here but handed on, for send to call with a Json.
            PayRoads::send(payInfo, road);
        };
    };
    const std::string phone = std::to_string(PHONE);
    // The controllers got through makeController are asked for on each run, and the errand lets go
    // of what it returns at the end of that statement.
    return {ask(&ActivityCtrl::getShareInfo, ShareType::MOMENTS),
            ask(&FundCtrl::getShopItems),
            ask(&FundCtrl::getHistoryRounds, 1),
            ask(&FundCtrl::getLuckyCardCalDetail, 1, 1),
            ask(&FundCtrl::getLastFinishRounds, true),
            ask(&FundCtrl::getExchangeItemInfos),
            ask(&FundCtrl::getExchangeRecords),
            ask(&FundCtrl::getShowOffInfo, "Phone", 2),
            ask(&FundCtrl::getHelpInfo),
            ask(&FundCtrl::getAddressInfo),
            ask(&FundCtrl::saveAddressInfo, {.phoneNum = phone,
                                             .name = "Li",
                                             .province = "North",
                                             .city = "East",
                                             .address = "1 Reef Road",
                                             .qq = "12345"}),
            ask(&FundCtrl::getRoleRunRounds),
            ask(&FundCtrl::getRoleFinishRounds),
            ask(&FundCtrl::getRoleLuckyRounds),
            [] { controller<FundCtrl>()->downloadImage({.image = "fund/1.png", .md5 = std::string(32, 'a')}); },
            ask(&InviteCtrl::getRankInfo),
            ask(&InviteCtrl::getOrderInfo),
            ask(&InviteCtrl::getCopyStr),
            ask(&InviteCtrl::getInviteAward, "1001"),
            ask(&InviteCtrl::chkInviteStatus, {}),
            ask(&InviteCtrl::getInviteGift, "1"),
            ask(&SuperVipCtrl::getVipInfo),
            ask(&SuperVipCtrl::saveVipAddress, {.name = "Li", .phone = phone, .qq = "12345"}),
            ask(&LoginCtrl::getNoticeInfo),
            ask(&LoginCtrl::getCustomerCenter),
            ask(&LoginCtrl::getPayChoseInfo),
            ask(&LoginCtrl::getDownUrl),
            ask(&LoginCtrl::getLoginType),
            ask(&LoginCtrl::getRoleLuckyRounds, std::int64_t{1}),
            ask(&LoginCtrl::getCodeStr),
            ask(&LoginCtrl::getChangeCode, phone),
            ask(&LoginCtrl::changePwd, {.phoneNum = phone, .code = "123456", .pwd = "Coral-reef-8"}),
            ask(&LoginCtrl::changeOldPassword, "Coral-reef-7", "Coral-reef-8"),
            ask(&LoginCtrl::saveDeviceToken, std::int64_t{1}),
            ask(&LoginCtrl::_loginInfoLog),
            ask(&LoginCtrl::getFastRegister),
            ask(&LoginCtrl::_register, "reef-diver", "Coral-reef-8"),
            ask(&LoginCtrl::specialGetVerifyCode, phone),
            ask(&LoginCtrl::specialVerifyCode, phone, "123456", "Coral-reef-8"),
            ask(&LoginCtrl::specialPwdCheckAccount, phone),
            [] { makeController<BuriedCtrl>(BuriedConst::idList::SHOP)->behaviorRecord(); },
            [] { makeController<CouponRequest>()->redeem("WELCOME", 1); },
            [] { makeController<VersionStatusCtrl>()->getCdnStatus([](std::optional<bool>) {}); },
            order("aliPrepay", PayRoads::payWithAliPay),
            order("wxPrepay", PayRoads::payWithWeChat),
            order("jtPrepay", PayRoads::openPayPage),
            order("upointPrepay", PayRoads::openPayPage),
            order("upointXlPrepay", PayRoads::openPayPage),
            [] { PayRoads::payWithGooglePlay(PayRoads::payInfoOf(1)); },
            ask(&WeekGiftCtrl::buy, 1),
            ask(&PayShouQCtrl::buy, "R1", std::optional<std::int64_t>{}),
            ask(&PayShouQCtrl::checkPayStatus)};
}

// saveDeviceToken is in webErrands too, with the same argument, so running both lists calls it
// twice.
std::vector<Errand> channelErrands() {
    // One user for both the login and the registration; each errand keeps its own copy, so this
    // local may go when the function returns.
    const ChannelLogin channelUser{.sdkUserID = "u1", .token = "t1", .userID = "u1", .channelID = 1};
    return {ask(&LoginCtrl::saveDeviceToken, std::int64_t{1}), ask(&LoginCtrl::setLastServer),
            ask(&LoginCtrl::sdkLogin, channelUser),
            ask(&LoginCtrl::specialRegister, "reef-diver", "Coral-reef-8", "o1", channelUser)};
}

// The fish is fixed when the list is built, and only aim uses it. A caller that wants another fish
// has to build a new list.
std::vector<Errand> roomErrands(int fishId) {
    // leaveRoom stands last, so that a run from first to last asks for everything else while the
    // player still has its seat. robotHit is called on the model, which ask cannot reach, hence
    // its own lambda.
    return {ask(&CatchFishCtrl::fire, {}),
            ask(&CatchFishCtrl::hit, {}),
            ask(&CatchFishCtrl::aim, fishId),
            ask(&CatchFishCtrl::stopAim),
            ask(&CatchFishCtrl::updateGun, {.gunType = 1, .gunLevel = 10}, {}),
            ask(&CatchFishCtrl::freeze),
            ask(&CatchFishCtrl::crit),
            ask(&CatchFishCtrl::slice, {}),
            [] { modelOf<CatchFishCtrl>().robotHit({}); },
            ask(&CatchFishCtrl::leaveRoom, {})};
}

std::vector<Errand> entryErrands() {
    // Each {} stands for one parameter and gives it its empty or default value, so their number
    // has to follow the signatures: one for enterRoom, two for createVipRoom and enterVipRoom.
    return {ask(&CatchFishCtrl::enterRoom, {}), ask(&CatchFishCtrl::createVipRoom, {}, {}),
            ask(&CatchFishCtrl::enterVipRoom, {}, {}), ask(&ArenaCtrl::enterArena, 1)};
}

}  // namespace reef::test
