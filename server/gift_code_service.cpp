/*
 * Redeems operator codes by two roads, a signed web request and a game message, which share one
 * table of gifts and one record of what each role has used. Both put the code in capitals and pass
 * it to `redeem`, then turn its outcome into the errors of their own road. A code used on one road
 * therefore counts as used on the other.
 */
#include "server/gift_code_service.h"

#include "app/error_code.h"
#include "app/models/catalogues.h"
#include "app/models/login/login_const.h"
#include "engine/base/strings.h"
#include "engine/system/crypto.h"
#include "server/welfare_service.h"

namespace reef::server {
namespace {

constexpr int GOLD_GUN = 7;
constexpr int ONE_HOUR = 3600;

constexpr int EC_COUPON_UNKNOWN = 27;
constexpr int EC_COUPON_USED = 31;
constexpr int EC_COUPON_TYPE_USED = 32;

const FeatureRegistration<GiftCodeService> registration;

}  // namespace

GiftCodeService::GiftCodeService(LocalServer& server) : Feature(server) {
    gifts["WELCOME"] = {1, {{.goodsId = GoodsId::GOLD, .amount = 20000}}};
    gifts["PEARLS"] = {2, {{.goodsId = GoodsId::TREASURE, .amount = 10}}};
    gifts["GOLDGUN"] = {4, {{.gunId = GOLD_GUN, .time = ONE_HOUR}}};
    // Shares type 2 with PEARLS, so a role gets only one of the two.
    gifts["QBWEEK"] = {2, {{.goodsId = GoodsId::GOLD, .amount = 5000}}};
    gifts["CALLWEEK"] = {3, {{.goodsId = GoodsId::GOLD, .amount = 5000}}};
    gifts["LOYALTY"] = {5, {{.goodsId = GoodsId::GOLD, .amount = 3000}}};
    keep("giftCodes", used_);
    onWeb("useCoupon", &GiftCodeService::useCoupon);
    on(M_Misc.useMiscCode, &GiftCodeService::useMiscCode);
}

GiftCodeService::Outcome GiftCodeService::redeem(Role& role, const std::string& code) {
    const auto gift = gifts.find(code);
    if (gift == gifts.end()) return Outcome::unknown;
    // `emplace` leaves an existing entry alone, so one call both tests and records the use. After
    // PEARLS, a second PEARLS finds its own code and is `used`; QBWEEK finds PEARLS under type 2
    // and is `typeUsed`.
    const auto [earlier, isFirst] = used_[role.id].emplace(gift->second.type, code);
    if (!isFirst) return earlier->second == code ? Outcome::used : Outcome::typeUsed;
    feature<Wallet>().grant(role, gift->second.awards);
    return Outcome::granted;
}

ApiReply GiftCodeService::useCoupon(const HttpRequest& request) {
    const std::string typed = request.text("couponCode");
    const std::string roleId = request.text("roleId");
    Role* role = roles().find(parseNumber<RoleId>(roleId).value_or(0));
    // The digest covers the code as typed and the role id as sent, so the capitals must wait until
    // after this check.
    if (role == nullptr || request.text("originStr") != md5(typed + roleId + options().apiKey)) {
        return ApiReply::error(LoginConst::ErrorCode::EC_PARAM_INVILD);
    }
    const std::string code = toUpper(typed);
    // Taken before `redeem`, which may add gold.
    const std::int64_t goldBefore = role->gold;
    switch (redeem(*role, code)) {
        case Outcome::unknown: return ApiReply::error(EC_COUPON_UNKNOWN);
        case Outcome::used: return ApiReply::error(EC_COUPON_USED);
        case Outcome::typeUsed: return ApiReply::error(EC_COUPON_TYPE_USED);
        case Outcome::granted: break;
    }
    const int type = gifts.at(code).type;
    feature<WelfareService>().startCouponRun(*role, type);
    Json coupon = Json::object({{"type", type}});
    // PEARLS grants no gold coins itself, so its reply normally carries just the type.
    if (role->gold > goldBefore) coupon.set("game_coin", role->gold - goldBefore);
    return coupon;
}

Reply<msg::misc::GiftCodeGoods> GiftCodeService::useMiscCode(Role& role, const msg::misc::GiftCode& request) {
    const std::string code = toUpper(request.code);
    if (code.empty()) return MiscError::miscCodeEmpty;
    switch (redeem(role, code)) {
        case Outcome::unknown: return MiscError::miscCodeNotExist;
        case Outcome::used: return MiscError::miscCodeHadGet;
        case Outcome::typeUsed: return MiscError::useTheSameTypeMisccode;
        case Outcome::granted: break;
    }
    return msg::misc::GiftCodeGoods{gifts.at(code).awards};
}

}  // namespace reef::server
