/*
 * Answers two web requests around one contact form for each role. One returns fixed contact
 * details and, if the role has saved a form, that form too; the other checks a new form and puts
 * it in place of the old one. Both look the role up by the request's `roleId` and share one map,
 * keyed by the role's id.
 */
#include <map>
#include <string>

#include "app/models/login/login_const.h"
#include "server/feature.h"
#include "server/kept_map.h"

namespace reef::server {
namespace {

namespace ApiError = LoginConst::ErrorCode;

constexpr Words OFFER{
    "<font color='#ffe27a'>专属客服</font>每天 9:00 至 23:00 为你服务：提现更快、生日礼物，还有活动邀请。",
    "<font color='#ffe27a'>Your own host</font> answers every day from 9:00 to 23:00: faster "
    "withdrawals, birthday gifts and invitations to our events."};

/// The contact form of a big spender, as the last save left it.
struct VipAddress {
    std::string name;
    std::string phone;
    std::string qq;
    int gender = 0;
    std::string year;
    std::string month;
    std::string day;

    // `self` binds to a const or a changeable form alike, so one list of names serves both reading
    // and writing. A new field has to be listed here too, or the visitor never sees it.
    static void forEachField(auto& self, auto&& visit) {
        visit("name", self.name);
        visit("phone", self.phone);
        visit("qq", self.qq);
        visit("gender", self.gender);
        visit("year", self.year);
        visit("month", self.month);
        visit("day", self.day);
    }
};

/// The personal service that players who have recharged a great deal are offered, and the forms they leave.
class SuperVipService : public Feature {
public:
    explicit SuperVipService(LocalServer& server) : Feature(server) {
        keep("vipAddresses", addresses_);
        onWeb("getVipInfo", &SuperVipService::vipInfo);
        onWeb("saveVipAddress", &SuperVipService::save);
    }

private:
    ApiReply vipInfo(const HttpRequest& request) {
        const Role* role = roles().find(request.number("roleId"));
        if (role == nullptr) return ApiReply::error(ApiError::EC_PARAM_INVILD);
        Json reply = Json::object(
            {{"vipInfo", Json::object({{"qq", "800100200"}, {"phone", "400-820-8820"}, {"content", say(OFFER)}})}});
        // Looked up with `find`, since `[]` would leave an empty form for a role that has only
        // asked.
        if (const auto address = addresses_.find(role->id); address != addresses_.end()) {
            reply.set("address", recordJson(address->second));
        }
        return reply;
    }

    ApiReply save(const HttpRequest& request) {
        const Role* role = roles().find(request.number("roleId"));
        VipAddress address{.name = request.text("name"),
                           .phone = request.text("phone"),
                           .qq = request.text("qq"),
                           .gender = static_cast<int>(request.number("gender")),
                           .year = request.text("year"),
                           .month = request.text("month"),
                           .day = request.text("day")};
        // The role is tested before its id is used below. Gender and birthday are not checked; an
        // empty name, phone or qq is refused, and a form saved earlier stays.
        if (role == nullptr || address.name.empty() || address.phone.empty() || address.qq.empty()) {
            return ApiReply::error(ApiError::EC_PARAM_INVILD);
        }
        addresses_[role->id] = std::move(address);
        return {};
    }

    KeptMap<RoleId, VipAddress> addresses_;
};

const FeatureRegistration<SuperVipService> registration;

}  // namespace
}  // namespace reef::server
