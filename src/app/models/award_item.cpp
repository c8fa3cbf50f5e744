/*
 * Builds rewards from JSON entries and wraps a single reward in the form that the award pop-up
 * takes.
 */
#include "app/models/award_item.h"

#include "utils/json.h"

namespace reef {

AwardItem AwardItem::fromJson(const Json& entry) {
    return {.goodsId = entry["goodsId"].asInt(),
            .amount = entry["amount"].as<std::optional<std::int64_t>>(),
            .gunId = entry["gunId"].asInt(),
            .time = entry["time"].asInt64(),
            .currencyId = entry["currencyId"].asInt(),
            .prizeId = entry["prizeId"].asInt(),
            .icon = entry["icon"].asString(),
            .name = entry["name"].asString()};
}

AwardParams AwardParams::of(const AwardItem& award, std::string gunName) {
    // The list stays empty here, as a set gunId alone selects the gun pop-up; gunName is dropped
    // for other rewards.
    if (award.gunId != 0) return {.gunId = award.gunId, .name = std::move(gunName)};
    return {.awards = {award}};
}

}  // namespace reef
