#pragma once

#include "support/battle.h"
#include "support/game_test.h"

namespace reef::test {

/// The fixture of the tests that play in a fishing room.
class BattleTest : public GameTest {
protected:
    template <class Body, class Data>
    std::vector<Body> sent(const Request<Body, Data>& proto) {
        return server.game().received(proto);
    }
    static const std::vector<BulletObject*>& bullets() { return Battle::view().bullets().all(); }

    Battle battle{*this};
};

MATCHER_P2(IsNear, point, tolerance, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return distance(arg, point) <= static_cast<float>(tolerance);
}

}  // namespace reef::test
