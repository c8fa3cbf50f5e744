/*
 * Keeps the state of the current box cycle. setInfo rebuilds everything from a server answer, and
 * openSuc then applies single openings on top of it. Both refresh the red point, which is lit
 * while openings are left.
 */
#include "app/models/crazy_box/crazy_box_model.h"

#include <algorithm>

#include "app/controllers/role_ctrl.h"
#include "app/models/catalogues.h"
#include "app/utils/table.h"
#include "engine/base/numbers.h"

namespace reef {

CrazyRow CrazyRow::fromJson(const Json& row) {
    return {row["id"].asInt(), row["cycle"].asInt(), captionOf(row["content"]), row["icon"].asString(),
            row["award"].as<AwardItem>()};
}

void CrazyBoxModel::setInfo(const msg::crazy_box::Info& info) {
    rows_.clear();
    // rows_ keeps pointers into the configuration table, not copies, so they are valid only as
    // long as that table stays loaded.
    for (const CrazyRow& row : _CONFIG<CrazyRow>()) {
        if (row.cycle == info.cycle) rows_.push_back(&row);
    }
    opened_.clear();
    // The two lists are paired by index, and the surplus of the longer one is ignored.
    for (std::size_t i = 0; i < std::min(info.positionIds.size(), info.boxInfos.size()); ++i) {
        opened_[info.positionIds[i]] = info.boxInfos[i];
    }
    info_ = {info};
    // Needs both rows_ and info_ from the steps above, and has to finish before listeners of
    // EVENT_GET_INFO read the result.
    info_->needRecharge = rechargeToNextOpening();
    checkRedPoint();
    dispatchEvent(EVENT_GET_INFO);
}

void CrazyBoxModel::openSuc(Opening opening) {
    if (!info_) return;
    opened_[opening.pos] = opening.id;
    info_->leftTimes = saturatingSubtract(info_->leftTimes, 1);
    dispatchEvent(EVENT_OPEN_SUC, opening);
    checkRedPoint();
}

void CrazyBoxModel::checkRedPoint() const {
    if (info_) modelOf<RoleCtrl>().pushRedPoint({"Crazy", info_->leftTimes > 0});
}

// Counts the openings used and left, then looks up the threshold of the next one across all
// cycles. In cycle 2 with 3 boxes opened and 1 opening left, earned is 4 and the key is 12 + 4 + 1
// = 17. It relies on a freshly stored info_, because openSuc lowers leftTimes without adding to
// positionIds.
std::int64_t CrazyBoxModel::rechargeToNextOpening() const {
    const std::int64_t earned = std::ssize(info_->positionIds) + std::max(info_->leftTimes, 0);
    if (rows_.empty() || earned == BOXES_PER_CYCLE) return 0;
    const Json* threshold = _CONFIG("crazy_recharge").find((info_->cycle - 1) * BOXES_PER_CYCLE + earned + 1);
    return threshold != nullptr ? (*threshold)["amount"].asInt64() - info_->chargeNum : 0;
}

}  // namespace reef
