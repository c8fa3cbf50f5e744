#include "app/models/login/player_status.h"

#include "app/controllers/login_ctrl.h"

namespace reef {

PlayerStatus PlayerStatus::fromJson(const Json& record) {
    PlayerStatus status;
    for (const std::string& key : record.names()) {
        const Json& value = record[key];
        if (isSet(value)) status.switches_[key] = isExactlyTrue(value);
    }
    return status;
}

bool PlayerStatus::isTrue(std::string_view key) const {
    const auto found = switches_.find(key);
    return found != switches_.end() && found->second;
}

const PlayerStatus& playerStatus() {
    return modelOf<LoginCtrl>().getPlayerStatus();
}

}  // namespace reef
