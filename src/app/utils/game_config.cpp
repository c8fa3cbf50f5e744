/*
 * Turns the rows of `common_config` into one JSON object, setting by setting, with
 * `flattenSettings` as the loader behind `gameConfig`.
 */
#include "app/utils/game_config.h"

#include "app/utils/table.h"

namespace reef {
namespace {

Json flattenSettings(std::string_view /*path*/) {
    Json settings = Json::object();
    for (const Json& row : _CONFIG("common_config")) settings.set(row["key"].asString(), row["value"]);
    return settings;
}

}  // namespace

const Json& gameConfig() {
    return pkgMgr().load<Json, flattenSettings>("game_config");
}

}  // namespace reef
