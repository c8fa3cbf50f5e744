/*
 * Holds the server's chest counts and lowers them locally as chests are opened, with ids serving
 * as positions in the list.
 */
#include "app/models/box/box_model.h"

#include "app/models/numbered.h"
#include "app/utils/lang.h"
#include "engine/base/numbers.h"

namespace reef {

BoxRow BoxRow::fromJson(const Json& row) {
    return {.id = row["id"].asInt(),
            .name = _LANG(row["name"].asString()),
            .desc = _LANG(row["desc"].asString()),
            .icon = row["icon"].asString(),
            .cost = row["cost"].asInt64(),
            .rank = row["rank"].asInt()};
}

void BoxModel::setInfo(msg::box::BoxInfo info) {
    info_ = std::move(info);
    dispatchEvent(EVENT_GET_INFO);
}

int BoxModel::countOf(int id) const {
    // Null stands for both no info yet and no entry for the id.
    const int* left = info_ ? numbered(info_->data, id) : nullptr;
    return left != nullptr ? *left : 0;
}

void BoxModel::openSuc(int cards, int id) {
    // The count drops before the event, so listeners read the new one; the event goes out even
    // without an entry.
    if (int* left = info_ ? numbered(info_->data, id) : nullptr) *left = saturatingSubtract(*left, 1);
    dispatchEvent(EVENT_OPEN, cards);
}

}  // namespace reef
