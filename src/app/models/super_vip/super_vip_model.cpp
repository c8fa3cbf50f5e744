#include "app/models/super_vip/super_vip_model.h"

namespace reef {
namespace {

/// A text, or a number in decimal; "" for anything else.
std::string textOf(const Json& value) {
    return value.isString() || value.isNumber() ? value.asString() : "";
}

}  // namespace

void SuperVipModel::setVipData(const Json& data) {
    const Json& info = data["vipInfo"];
    vipInfo_ = {textOf(info["qq"]), textOf(info["phone"]), textOf(info["content"])};
    if (const Json& address = data["address"]; address.isObject()) {
        address_ = VipAddress{.name = textOf(address["name"]),
                              .phone = textOf(address["phone"]),
                              .qq = textOf(address["qq"]),
                              .gender = address["gender"].asInt(),
                              .year = textOf(address["year"]),
                              .month = textOf(address["month"]),
                              .day = textOf(address["day"])};
    }
    dispatchEvent(EVENT_GET_DATA);
}

}  // namespace reef
