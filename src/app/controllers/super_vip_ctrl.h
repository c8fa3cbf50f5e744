#pragma once

#include "app/controllers/http_ctrl.h"
#include "app/models/super_vip/super_vip_model.h"

namespace reef {

/// The super-VIP service on the shop web API, for the server and role of the moment the controller was made.
class SuperVipCtrl : public Controller<SuperVipModel, HttpCtrl> {
public:
    static constexpr std::string_view KEY = "super_vip";

    SuperVipCtrl();

    void getVipInfo();
    void saveVipAddress(const VipAddress& info);

private:
    int serverId_;
    int roleId_;
};

}  // namespace reef
