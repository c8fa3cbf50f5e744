#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/error_code.h"
#include "server/feature.h"
#include "server/kept_map.h"

namespace reef::server {

/// Where each role's won prizes and exchanged goods are sent: a phone number and an address at least.
class DeliveryAddresses : public Feature {
public:
    using Address = std::map<std::string, std::string>;

    explicit DeliveryAddresses(LocalServer& server);

    void set(RoleId role, Address address) { addresses_[std::to_string(role)] = std::move(address); }
    /// Why nothing can be sent to the role yet, if anything stops it.
    std::optional<ErrorCode> problemOf(RoleId role) const;

private:
    ApiReply address(const HttpRequest& request);
    ApiReply save(const HttpRequest& request);

    /// By role id, as the address pages name the role.
    KeptMap<std::string, Address> addresses_;
};

}  // namespace reef::server
