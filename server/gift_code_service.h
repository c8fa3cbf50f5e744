#pragma once

#include <map>
#include <string>

#include "app/protocol/misc.h"
#include "server/kept_map.h"
#include "server/wallet.h"

namespace reef::server {

/// Redeems the operator's codes: as coupons over the web API, and as gift codes over the game connection. Every role
/// may use one code of each type, by either road.
class GiftCodeService : public Feature {
public:
    struct Gift {
        int type = 0;
        Wallet::Awards awards;
    };

    explicit GiftCodeService(LocalServer& server);

    /// By code, in capitals. The player may type either case.
    std::map<std::string, Gift> gifts;

private:
    enum class Outcome { granted, unknown, used, typeUsed };

    Outcome redeem(Role& role, const std::string& code);
    ApiReply useCoupon(const HttpRequest& request);
    Reply<msg::misc::GiftCodeGoods> useMiscCode(Role& role, const msg::misc::GiftCode& request);

    /// For each role, the code that it used of each type.
    KeptMap<RoleId, std::map<int, std::string>> used_;
};

}  // namespace reef::server
