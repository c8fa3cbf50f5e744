/*
 * Brings the sign record up to date after successful claims and presents what they paid. A claim
 * changes the record and announces it, then shows the award from its config table, then works out
 * the red point again. Only the first of these steps depends on having a record.
 */
#include "app/models/activity/legacy_sign.h"

#include <algorithm>

#include "app/controllers/role_ctrl.h"
#include "app/models/activity/activity_model.h"
#include "app/models/activity/activity_tables.h"
#include "app/models/activity/sign_boxes.h"
#include "app/models/numbered.h"
#include "app/utils/table.h"
#include "app/views/view_manager.h"
#include "engine/base/numbers.h"

namespace reef {
namespace {

// Serves both award tables, since their rows share the fields `award` and `name`. An index without
// a row shows nothing and adds no gun.
template <class Row>
void presentAward(int index) {
    const Row* row = _CONFIG<Row>().find(index);
    if (row == nullptr) return;
    viewManager->showAwards(AwardParams::of(row->award, row->name));
    if (row->award.gunId != 0) modelOf<RoleCtrl>().addGun(row->award.gunId);
}

}  // namespace

using namespace ActivityConst;

void LegacySign::setSignInfo(const msg::sign::Info& info) {
    record_ = info;
    model_.dispatchEvent(EVENT_GET_SIGN_INFO);
}

void LegacySign::getSignDayAwardSuc(int index) {
    if (record_) {
        if (int* day = numbered(record_->dayList, index)) *day = DaySignState::SIGNED;
        record_->weekJoinNum = saturatingAdd(record_->weekJoinNum, 1);
        // Has to follow the increase of `weekJoinNum`, so that the boxes are judged by a count
        // that includes the day just signed.
        unlockBoxes(record_->weekList, _CONFIG<CumulateSignRow>().rows(), record_->weekJoinNum, WeekSignState::GET);
        model_.dispatchEvent(EVENT_GET_SIGN_INFO);
    }
    presentAward<DailySignRow>(index);
    checkSignRedPoint();
}

void LegacySign::getSignWeekAwardSuc(int index) {
    if (record_) {
        if (int* box = numbered(record_->weekList, index)) *box = WeekSignState::GOT;
        model_.dispatchEvent(EVENT_GET_SIGN_INFO);
    }
    presentAward<CumulateSignRow>(index);
    checkSignRedPoint();
}

bool LegacySign::checkSignState() const {
    if (!record_) return false;
    const int* today = numbered(record_->dayList, record_->curIndex);
    // When `curIndex` matches no entry of the day list, the pointer is null and the boxes alone
    // decide.
    if (today != nullptr && *today == DaySignState::SIGN) return true;
    return std::ranges::count(record_->weekList, WeekSignState::GET) > 0;
}

void LegacySign::checkSignRedPoint() {
    model_.checkRowRedPoint(ActivityIds::DAY_SIGN, checkSignState());
}

}  // namespace reef
