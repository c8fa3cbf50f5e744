/*
 * Keeps one address record per role, written and read through two web handlers, and lets other
 * features ask whether it will do for sending goods. Saving takes the fields as they come; they
 * are judged only when `problemOf` is called.
 */
#include "server/delivery_addresses.h"

#include <cmath>

#include "engine/base/strings.h"
#include "server/record_json.h"

namespace reef::server {
namespace {

const FeatureRegistration<DeliveryAddresses> registration;

constexpr const char* ADDRESS_FIELDS[] = {"phoneNum", "name", "province", "city", "address", "qq"};

}  // namespace

DeliveryAddresses::DeliveryAddresses(LocalServer& server) : Feature(server) {
    keep("addresses", addresses_);
    onWeb("getAddressInfo", &DeliveryAddresses::address);
    onWeb("saveAddressInfo", &DeliveryAddresses::save);
}

// No record at all gives `addressEmpty`; a record without a usable phone number or address gives
// `addressError`. The other four fields are not looked at.
std::optional<ErrorCode> DeliveryAddresses::problemOf(RoleId role) const {
    const auto stored = addresses_.find(std::to_string(role));
    if (stored == addresses_.end()) return FundError::addressEmpty;
    const auto field = [&](const char* name) {
        const auto value = stored->second.find(name);
        return value != stored->second.end() ? value->second : std::string();
    };
    // Text that is no number counts as 0, and a number that rounds to 0 is refused as well: "0.4"
    // fails, "13800" passes.
    const double phone = parseNumber<double>(field("phoneNum")).value_or(0);
    if (!std::isfinite(phone) || std::round(phone) == 0 || field("address").empty()) return FundError::addressError;
    return std::nullopt;
}

ApiReply DeliveryAddresses::address(const HttpRequest& request) {
    const auto stored = addresses_.find(request.text("roleId"));
    return stored != addresses_.end() ? recordJson(stored->second) : Json();
}

ApiReply DeliveryAddresses::save(const HttpRequest& request) {
    for (const char* field : ADDRESS_FIELDS) addresses_[request.text("roleId")][field] = request.text(field);
    return {};
}

}  // namespace reef::server
