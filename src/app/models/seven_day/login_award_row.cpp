/*
 * Builds a calendar row from its table entry, looking up the day and award names in the language
 * texts while parsing, so that the row holds texts ready to show; the icon names are taken as they
 * stand.
 */
#include "app/models/seven_day/login_award_row.h"

#include "app/utils/lang.h"
#include "utils/json.h"

namespace reef {

LoginAwardRow LoginAwardRow::fromJson(const Json& row) {
    return {.id = row["id"].asInt(),
            .day = _LANG(row["day"].asString()),
            .loginAwardName = _LANG(row["loginAwardName"].asString()),
            .loginAwardIcon = row["loginAwardIcon"].asString(),
            .loginAward = row["loginAward"].as<AwardItem>(),
            .recharge = row["recharge"].asInt(),
            .rechargeAwardName = _LANG(row["rechargeAwardName"].asString()),
            .rechargeAwardIcon = row["rechargeAwardIcon"].asString(),
            .rechargeAward = row["rechargeAward"].as<AwardItem>()};
}

}  // namespace reef
