/*
 * Reads the wheel's prizes, works out where a prize's sector lies, and routes the result of a roll
 * either to the wheel's screen or straight on to the next login step.
 */
#include "app/models/disk/disk_model.h"

#include "app/controllers/role_ctrl.h"
#include "app/utils/review_mode.h"
#include "app/utils/table.h"
#include "app/views/view_manager.h"

namespace reef {

DiskRow DiskRow::fromJson(const Json& row) {
    return {.id = row["id"].asInt(), .award = row["award"].as<AwardItem>()};
}

float DiskRow::angle() const {
    const float sector = 360.0f / static_cast<float>(_CONFIG<DiskRow>().size());
    // Ids start at 1, so half a sector is taken off to hit the middle: with 8 rows a sector spans
    // 45 degrees, and id 2 lies at 67.5.
    return sector * (static_cast<float>(id) - 0.5f);
}

void DiskModel::rollSuc(const msg::disk::Roll& roll) {
    if (isUnderReview()) {
        controller<RoleCtrl>()->unfreezeEvents();
        modelOf<RoleCtrl>().initLastData();
    } else {
        viewManager->showView(DISK_VIEW, roll);
    }
}

}  // namespace reef
