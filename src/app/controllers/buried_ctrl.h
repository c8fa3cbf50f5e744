#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/controllers/http_ctrl.h"
#include "app/models/buried/buried_const.h"
#include "app/models/buried/buried_model.h"

namespace reef {

/// Whose steps are logged. The role and login models keep `app->lasting<BuriedPlayer>()` up to date.
struct BuriedPlayer {
    std::optional<std::int64_t> roleId;
    std::string accountName;
};

/// The usage step log of one screen. It is not in the registry: the screen makes its own with
/// `makeController<BuriedCtrl>(screen)`, counts steps in its model, and sends them when it closes.
class BuriedCtrl : public Controller<BuriedModel, HttpCtrl> {
public:
    explicit BuriedCtrl(BuriedConst::idList screen) : type_(BuriedConst::buriedConf(screen)) {}

    void setType(int type) { type_ = type; }
    /// Sends the counts so far, without the request-wait overlay. They are not cleared.
    void behaviorRecord();

private:
    int type_;
};

}  // namespace reef
