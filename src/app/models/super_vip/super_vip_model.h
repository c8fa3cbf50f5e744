#pragma once

#include <optional>
#include <string>

#include "app/models/model_base.h"
#include "utils/json.h"

namespace reef {

/// How the super-VIP service is reached.
struct VipInfo {
    std::string qq;
    std::string phone;
    /// Rich text.
    std::string content;
};

/// The contact form of a big spender.
struct VipAddress {
    enum Gender { MALE = 1, FEMALE = 2 };

    std::string name;
    std::string phone;
    std::string qq;
    int gender = MALE;
    std::string year;
    std::string month;
    std::string day;
};

/// The last answer of the super-VIP service: its own numbers, and the form that the player left.
class SuperVipModel : public ModelBase {
public:
    static constexpr Event<> EVENT_GET_DATA{"EVENT_GET_DATA"};

    /// A reply without `vipInfo` gives empty fields.
    void setVipData(const Json& data);
    /// After a successful save; makes the stored form when there was none.
    void updateVipInfo(const VipAddress& info) { address_ = info; }
    const VipInfo& getVipInfo() const { return vipInfo_; }
    const std::optional<VipAddress>& getAddressInfo() const { return address_; }

private:
    VipInfo vipInfo_;
    std::optional<VipAddress> address_;
};

}  // namespace reef
