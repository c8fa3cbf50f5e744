/*
 * Copies the service's JSON answer into the two stored structs, then announces it, so that the
 * getters already hold the new values.
 */
#include "app/models/super_vip/super_vip_model.h"

namespace reef {

void SuperVipModel::setVipData(const Json& data) {
    const Json& info = data["vipInfo"];
    vipInfo_ = {info["qq"].asString(), info["phone"].asString(), info["content"].asString()};
    // An answer without an address object keeps the earlier form, whereas the contact fields above
    // are overwritten each time.
    if (const Json& address = data["address"]; address.isObject()) {
        address_ = VipAddress{.name = address["name"].asString(),
                              .phone = address["phone"].asString(),
                              .qq = address["qq"].asString(),
                              .gender = address["gender"].asInt(),
                              .year = address["year"].asString(),
                              .month = address["month"].asString(),
                              .day = address["day"].asString()};
    }
    dispatchEvent(EVENT_GET_DATA);
}

}  // namespace reef
