#pragma once

#include <cstdint>
#include <string>

namespace reef {

/// An order as the channel SDK and the pay windows take it.
struct PayParams {
    int productId = 0;
    std::string productName;
    std::string productDesc;
    /// In fen.
    std::int64_t price = 0;
    int buyNum = 1;
    int coinNum = 0;
    int serverId = 0;
    std::string serverName;
    int roleId = 0;
    std::string roleName;
    int roleLevel = 1;
    int vip = 1;
    /// The order's id.
    std::string extension;
    std::string unionName;
    std::string auth_url;
    std::string timestamp;
};

}  // namespace reef
