#include "app/models/lucky_bag/lucky_bag_model.h"

#include "app/controllers/role_ctrl.h"
#include "app/models/catalogues.h"
#include "app/utils/table.h"
#include "app/views/view_manager.h"

namespace reef {
namespace {

AwardParams celebrationOf(const std::vector<const LuckyBagRow*>& drawn) {
    if (drawn.size() == 1) {
        const LuckyBagRow& row = *drawn.front();
        if (row.award.gunId != 0) return {.gunId = row.award.gunId, .name = row.content};
        return {.awards = {{.amount = row.award.amount, .icon = row.icon}}};
    }
    AwardParams several;
    for (const LuckyBagRow* row : drawn) several.awards.push_back({.icon = row->icon, .name = row->content});
    return several;
}

}  // namespace

LuckyBagRow LuckyBagRow::fromJson(const Json& row) {
    return {.id = row["id"].asInt(),
            .icon = row["icon"].asString(),
            .content = captionOf(row["content"]),
            .display = row["display"].asBool(),
            .icon_idr = row["icon_idr"].asString(),
            .content_idr = row.has("content_idr") ? captionOf(row["content_idr"]) : "",
            .award = row["award"].as<AwardItem>()};
}

void LuckyBagModel::setInfo(LuckyBagInfo info) {
    info_ = std::move(info);
    dispatchEvent(EVENT_GET_LUCKY_BAG_INFO);
    checkRedPoint();
}

void LuckyBagModel::setBagNum(int bags) {
    info_.bagNum = bags;
    dispatchEvent(EVENT_LUCKY_BAG_NUM);
    checkRedPoint();
}

void LuckyBagModel::checkRedPoint() const {
    modelOf<RoleCtrl>().pushRedPoint({"Bag", info_.bagNum > 0});
}

void LuckyBagModel::openSuc(const std::vector<int>& ids, int num) {
    RoleModel& role = modelOf<RoleCtrl>();
    NewRecords added{.type = Type::SELF};
    std::vector<const LuckyBagRow*> drawn;
    for (const int id : ids) {
        const LuckyBagRow* row = _CONFIG<LuckyBagRow>().find(id);
        if (row == nullptr) continue;
        drawn.push_back(row);
        added.records.push_back({role.getNickName(), row->content, num == 1 ? 1 : 2});
        if (row->award.gunId != 0) role.addGun(row->award.gunId);
    }
    if (!drawn.empty()) viewManager->showAwards(celebrationOf(drawn));

    added.remove = putOnTop(info_.selfRecords, added.records, RECORDS_KEPT);
    dispatchEvent(EVENT_LUCKY_BAG_RECORDS, added);
}

void LuckyBagModel::addRecord(const LuckyRecord& record) {
    const bool isFull = putOnTop(info_.sysRecords, {record}, RECORDS_KEPT);
    dispatchEvent(EVENT_LUCKY_BAG_RECORDS, {{record}, isFull, Type::SYS});
}

}  // namespace reef
