#include "app/models/bless/bless_model.h"

#include "app/utils/lang.h"

namespace reef {

BlessRow BlessRow::fromJson(const Json& row) {
    return {row["id"].asInt(), _LANG(row["content"].asString()), row["icon"].asString()};
}

void BlessModel::setInfo(const std::vector<msg::bless::Luck>& infos) {
    luck_.clear();
    for (const auto& entry : infos) luck_[entry.id] = entry.luckValue;
    dispatchEvent(EVENT_GET_INFO);
}

int BlessModel::luckOf(int id) const {
    const auto found = luck_.find(id);
    return found != luck_.end() ? found->second : 0;
}

void BlessModel::updateInfo(const Blessed& blessed) {
    luck_[blessed.id] = blessed.luckValue;
    dispatchEvent(EVENT_BLEES_SUC, blessed);
}

}  // namespace reef
