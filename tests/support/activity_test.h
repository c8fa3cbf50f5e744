#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/controllers/activity_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "support/scripted_test.h"

namespace reef::test {

/// A connected client with the role's record. It notes down, in order, the red points ("Online on", "row 9 off",
/// "tab on") and the events that a test has asked to hear.
class ActivityTest : public ScriptedTest {
protected:
    static constexpr std::int64_t HOUR = 3600, DAY = 24 * HOUR;

    void start() {
        startConnected();
        record().setRoleId(role().id);
        record().setRoleInfo({});
        record().addEventListener(RoleModel::EVENT_PUSH_RED_POINT,
                                  [this](const RedPoint& dot) { note(dot.name, dot.isLit()); });
        model().addEventListener(ActivityModel::EVENT_UPDATE_RED_POINT, [this](const CentreRedPoint& dot) {
            note(dot.type != 0 ? "tab" : "row " + std::to_string(dot.activityId), dot.status);
        });
    }

    static ActivityCtrl& ctrl() { return *controller<ActivityCtrl>(); }
    static ActivityModel& model() { return modelOf<ActivityCtrl>(); }
    static const std::vector<int>& guns() { return record().getGuns(); }

    template <class... Data>
    void hear(Event<Data>... events) {
        (model().addEventListener(events, [this, name = events.name] { heard_.emplace_back(name); }), ...);
    }
    /// What was noted since the last call.
    std::vector<std::string> heard() { return std::exchange(heard_, {}); }

private:
    static RoleModel& record() { return modelOf<RoleCtrl>(); }
    void note(const std::string& name, bool lit) { heard_.push_back(name + (lit ? " on" : " off")); }

    std::vector<std::string> heard_;
};

}  // namespace reef::test
