/*
 * Declares the messages for login, role creation, heartbeat, server time and going offline.
 */
#pragma once

#include "app/protocol/modules.h"
#include "msg/auth.h"

namespace reef {

struct AuthMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<msg::auth::LoginRequest, msg::auth::LoginResponse> login{this, 0x01, "login", {.desc = "Log in"}};
    Request<msg::auth::CreateRoleInfo, msg::auth::CreatedRole> createRole{
        this, 0x02, "createRole", {PROTO_LOG::REQUEST}};
    Request<NoBody, NoBody> heartbeat{this, 0x03, "heartbeat"};
    Request<NoBody, msg::auth::ServerTime> getServerTime{this, 0x05, "getServerTime"};

    // This push takes 0x04, in the gap between the request ids 0x03 and 0x05, so that number is
    // not free for a new request.
    Push<msg::auth::OfflineReason> onOffline{this, 0x04, "onOffline", {PROTO_LOG::REQUEST}};
};

inline const AuthMessages M_Auth{MODULE::AUTH};

}  // namespace reef
