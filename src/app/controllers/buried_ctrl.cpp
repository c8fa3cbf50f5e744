#include "app/controllers/buried_ctrl.h"

#include "app/my_app.h"

namespace reef {

void BuriedCtrl::behaviorRecord() {
    Json steps = Json::array();
    for (const auto& step : getModel().getBuriedData()) {
        Json record;
        if (step.id) record.set("id", *step.id);
        steps.push(record.set("val", step.val).set("num", step.num));
    }
    const BuriedPlayer& player = app->lasting<BuriedPlayer>();
    request({{"method", "accountStepLog"},
             {"type", type_},
             {"role_id", player.roleId},
             {"accounts", player.accountName},
             {"data", steps.dump()}},
            {}, false);
}

}  // namespace reef
