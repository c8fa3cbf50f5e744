/*
 * Connects the activity model to the server's pushes and to the change of day. `onCreate`
 * registers the handlers, which write to the model as the request callbacks do; when the model
 * signals a new day, `refreshDailyFeatures` asks for the daily records again.
 */
#include "app/controllers/activity_ctrl.h"

#include "app/controllers/on_success.h"
#include "app/controllers/seven_day_ctrl.h"
#include "app/protocol/activity.h"
#include "app/protocol/red_money.h"
#include "app/protocol/task.h"

namespace reef {
namespace {

const ControllerRegistration<ActivityCtrl> registration;

}  // namespace

void ActivityCtrl::onCreate() {
    addEvent(M_RedMoney.handleStart, [this](const auto&) { getModel().redPacketStart(); });
    addEvent(M_RedMoney.handleEnd, [this](const auto&) { getModel().redPacketEnd(); });
    addEvent(M_RedMoney.handleMoneySend, [this](const auto&) { getModel().redPacketSend(); });
    addEvent(M_Activity.handleRollInfoUpdate, [this](const auto& push) {
        // A push may come without data; it is then ignored and the model keeps what it had.
        if (push.data) getModel().setRollInfo(*push.data);
    });
    addEvent(M_Activity.handleActivityTimeUpdate, [this](const auto& push) {
        if (push.data) getModel().updateActivityTimeInfo(*push.data);
    });
    addEvent(M_Task.handleTaskUpdate, [this](const auto& push) {
        if (push.data) getModel().updateDailyTasks(*push.data);
    });
    listen(getModel(), ActivityModel::EVENT_NEW_DAY, [this] { refreshDailyFeatures(); });
}

void ActivityCtrl::reset() {
    CtrlBase::reset();
    getModel().reset();
}

void ActivityCtrl::getActivityTime() {
    request(M_Activity.getActivityTime,
            onSuccess([this](const auto& windows) { getModel().setActivityTimeInfo(windows); }));
}

void ActivityCtrl::refreshDailyFeatures() {
    getOnlineInfo();
    getTaskList();
    getSignInfo();
    getSignDiskInfo();
    // The seven-day calendar has its own controller, so its record is requested there. None of
    // these five requests waits for another.
    controller<SevenDayCtrl>()->getInfo();
}

}  // namespace reef
