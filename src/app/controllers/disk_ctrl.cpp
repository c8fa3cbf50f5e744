#include "app/controllers/disk_ctrl.h"

#include "app/controllers/role_ctrl.h"
#include "app/protocol/disk.h"
#include "app/utils/table.h"

namespace reef {
namespace {

const ControllerRegistration<DiskCtrl> registration;

}  // namespace

void DiskCtrl::roll(std::function<void()> onFailure) {
    controller<RoleCtrl>()->freezeEvents();
    request(M_Disk.roll, [onFailure = std::move(onFailure)](const auto& result) { handleRoll(result, onFailure); });
}

void DiskCtrl::handleRoll(const RequestResult<msg::disk::Roll>& result, const std::function<void()>& onFailure) {
    if (result.ok() && _CONFIG<DiskRow>().find(result.data.rollIndex)) return DiskModel::rollSuc(result.data);
    controller<RoleCtrl>()->unfreezeEvents();
    if (onFailure) onFailure();
}

}  // namespace reef
