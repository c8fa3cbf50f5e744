#include "app/models/lottery/lottery_model.h"

#include "app/controllers/role_ctrl.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"

namespace reef {

LotteryRow LotteryRow::fromJson(const Json& row) {
    return {.id = row["id"].asInt(),
            .icon = row["icon"].asString(),
            .content = _LANG(row["content"].asString()),
            .award = row["award"].as<AwardItem>()};
}

void LotteryModel::setInfo(LotteryInfo info) {
    info_ = std::move(info);
    dispatchEvent(EVENT_GET_LOTTERY_INFO);
}

void LotteryModel::openSuc(const msg::lottery::Drawn& drawn) {
    RoleModel& role = modelOf<RoleCtrl>();
    NewRecords added{.type = Type::SELF};
    for (const int id : drawn.data) {
        const LotteryRow* row = _CONFIG<LotteryRow>().find(id);
        if (row == nullptr) continue;
        added.records.push_back({role.getNickName(), row->content});
        if (row->award.gunId != 0) role.addGun(row->award.gunId);
    }
    if (info_) {
        added.remove = putOnTop(info_->selfRecords, added.records, RECORDS_KEPT);
        info_->totalAward = drawn.totalAward;
    }
    dispatchEvent(EVENT_LOTTERY_SUC,
                  {drawn.data, drawn.totalAward, [this, added] { dispatchEvent(EVENT_LOTTERY_RECORDS, added); }});
}

void LotteryModel::addRecord(const BoardRecord& record) {
    if (!info_) return;
    const bool isFull = putOnTop(info_->sysRecords, {record}, RECORDS_KEPT);
    dispatchEvent(EVENT_LOTTERY_RECORDS, {{record}, isFull, Type::SYS});
}

}  // namespace reef
