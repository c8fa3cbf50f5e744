/*
 * Reads prize rows, and stores the pool before announcing it.
 */
#include "app/models/wishwell/wishwell_model.h"

#include "app/global.h"
#include "app/utils/lang.h"

namespace reef {

WishWellRow WishWellRow::fromJson(const Json& row) {
    const bool english = global().isEnglish();
    // The configured language picks the `_idr` columns, not the build's region, and the name still
    // passes through `_LANG`.
    return {.id = row["id"].asInt(),
            .icon = row[english ? "icon_idr" : "icon"].asString(),
            .content = _LANG(row[english ? "content_idr" : "content"].asString()),
            .display = row["display"].asInt()};
}

void WishwellModel::setInfo(msg::wish_pool::PoolInfo info) {
    info_ = std::move(info);
    dispatchEvent(EVENT_GET_INFO);
}

}  // namespace reef
