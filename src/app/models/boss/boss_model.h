#pragma once

#include <vector>

#include "app/models/model_base.h"
#include "app/protocol/boss.h"

namespace reef {

/// Tells of killed prize fish. It keeps nothing: each arrival becomes an event.
class BossModel : public ModelBase {
public:
    using Records = std::vector<msg::boss::KillRecord>;

    /// How far the delivery of an own prize is.
    struct State {
        static constexpr int DOING = 1, FINISHED = 2;
    };

    static constexpr Event<msg::boss::BossKill> EVENT_KILL_BOSS{"EVENT_KILL_BOSS"};
    static constexpr Event<Records> EVENT_KILL_INFO{"EVENT_KILL_INFO"};
    static constexpr Event<Records> EVENT_MY_KILL_INFO{"EVENT_MY_KILL_INFO"};

    void killBoss(const msg::boss::BossKill& kill) { dispatchEvent(EVENT_KILL_BOSS, kill); }
    void setKillInfo(const Records& items) { dispatchEvent(EVENT_KILL_INFO, items); }
    void setMyKillInfo(const Records& items) { dispatchEvent(EVENT_MY_KILL_INFO, items); }
};

}  // namespace reef
