/*
 * Turns the JSON of the feature buttons into IconRow values and hands out the loaded list.
 * iconRows loads the table through readChosenTable, which picks the source by the review mode, and
 * the fromJson methods convert a row with its nested tip. The exchange switch is read while a row
 * is parsed, so the player's status has to be in place before the first call of iconRows.
 */
#include "app/models/catch_fish/icon_table.h"

#include "app/models/login/player_status.h"
#include "app/utils/lang.h"
#include "app/utils/review_mode.h"
#include "app/utils/table.h"
#include "engine/base/error.h"

namespace reef {
namespace {

Vec2 pairOf(const Json& pair) {
    return {pair[0].asFloat(), pair[1].asFloat()};
}

// The module name goes unused, since the rows come from one of two fixed tables.
Table<IconRow> readChosenTable(std::string_view /*module*/) {
    return readTable<IconRow>(isUnderReview() ? "icon_config_for_submit" : "icon_config");
}

}  // namespace

IconTip IconTip::fromJson(const Json& tip) {
    return {.flip = pairOf(tip["flip"]),
            .content = _LANG(tip["content"].asString()),
            .offset = pairOf(tip["offset"]),
            .isRemove = tip["isRemove"].as<std::optional<float>>()};
}

IconRow IconRow::fromJson(const Json& row) {
    const Json& hidden = row["isHideByGame"];
    const Json& params = row["params"];
    const int group = row["group"].asInt();
    // Groups 1 to 8 pass, while 0 or 9 fails the row. Without the lower bound, isInMenu would
    // count a group of 0 as part of the menu.
    if (group < 1 || group > GROUPS) fail("the icon {} is in no known group", row["name"].asString());
    return {
        .id = row["id"].asInt(),
        .name = row["name"].asString(),
        .icon = row["icon"].asString(),
        .text = row["text"].asString(),
        .isHideByAppstore = row["isHideByAppstore"].asBool(),
        .isHideByGame = hidden.asString() == "inGameIsHide" ? playerStatus().isOn(Switch::exchange) : hidden.asBool(),
        .displayRule = row["displayRule"].asInt(),
        .group = group,
        .hallGroup = row["hallGroup"].asInt(),
        .params = {.effects = params["effects"].as<std::vector<std::string>>(),
                   .tip = params["tip"].as<std::optional<IconTip>>(),
                   .leftTime = params["leftTime"].asBool(),
                   .noBg = params["noBg"].asBool()},
    };
}

const std::vector<IconRow>& iconRows() {
    return pkgMgr().load<Table<IconRow>, readChosenTable>("icon_table").rows();
}

std::string iconImage(const std::string& name) {
    return "catch_fish_ui/icons/" + name + ".png";
}

}  // namespace reef
