#include <map>

#include "app/protocol/crazy_box.h"
#include "app/protocol/fund.h"
#include "app/protocol/lucky_bag.h"
#include "server/feature.h"
#include "server/role_service.h"

namespace reef::server {
namespace {

/// What a client asks at its start about the draws and the treasure hunt: no bags or openings are held, and no round
/// was won. It also keeps the delivery address.
class PrizeGames : public Feature {
public:
    explicit PrizeGames(LocalServer& server) : Feature(server) {
        keep("addresses", addresses_);
        on(M_LuckyBag.getInfo, [](Role&) { return msg::lucky_bag::LuckyBagInfo{}; });
        on(M_CrazyBox.getInfo, [this](Role& role) {
            return msg::crazy_box::Info{.cycle = 1, .chargeNum = feature<RoleService>().profileOf(role.id).chargeNum};
        });
        on(M_Fund.readFundRecord, [](Role&, int) {});
        onWeb("getRoleLuckyRounds", [](const HttpRequest&) { return Json::array(); });
        onWeb("getAddressInfo", &PrizeGames::address);
        onWeb("saveAddressInfo", &PrizeGames::saveAddress);
    }

private:
    ApiReply address(const HttpRequest& request) {
        const auto stored = addresses_.find(request.text("roleId"));
        return stored != addresses_.end() ? recordJson(stored->second) : Json();
    }

    ApiReply saveAddress(const HttpRequest& request) {
        for (const char* field : {"phoneNum", "name", "province", "city", "address", "qq"}) {
            addresses_[request.text("roleId")][field] = request.text(field);
        }
        return {};
    }

    std::map<std::string, std::map<std::string, std::string>> addresses_;
};

const FeatureRegistration<PrizeGames> registration;

}  // namespace
}  // namespace reef::server
