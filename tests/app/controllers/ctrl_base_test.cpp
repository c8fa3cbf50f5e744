/*
 * Checks how the registry makes, keeps and drops controllers, and what ends with them. A registry
 * gets a platform and a table of factories; get makes a controller on first use and find only
 * looks. The small controllers here count pushes and timer ticks in their model, so a test can
 * tell whether a dropped one still hears anything.
 */
#include "app/controllers/ctrl_base.h"

#include "app/protocol/auth.h"
#include "app/protocol/mail.h"
#include "engine/base/error.h"
#include "support/game_test.h"

namespace reef::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct CountModel : ModelBase {
    static constexpr Event<> EVENT_COUNTED{"EVENT_COUNTED"};
    int pushes = 0;
    int ticks = 0;
};

struct CountCtrl : Controller<CountModel> {
    CountCtrl() {
        addEvent(M_Mail.handleRecvMail, [this](const auto&) { ++getModel().pushes; });
        every(1, [this] { ++getModel().ticks; });
    }

    // The reply writes through the reference, so the caller's variable must live until the reply
    // has come.
    void askTime(int& ticksAtReply) {
        request(M_Auth.getServerTime, [this, &ticksAtReply](const auto&) { ticksAtReply = getModel().ticks; });
    }
};

struct IosCtrl : CtrlBase {};

struct FailingCtrl : CtrlBase {
    FailingCtrl() { fail("out of order"); }
};

template <class Ctrl>
std::shared_ptr<CtrlBase> make() {
    return makeController<Ctrl>();
}

class Controllers : public GameTest {
protected:
    Controllers() { startConnected(); }

    std::shared_ptr<CountCtrl> counter(std::string_view key) {
        return std::static_pointer_cast<CountCtrl>(registry.get(key));
    }

    const ControllerModules modules{{"role", make<CountCtrl>},
                                    {"catch_fish", make<CountCtrl>},
                                    {"shop", make<FailingCtrl>},
                                    {"sdk", make<CtrlBase>},
                                    {SDK_IOS_MODULE, make<IosCtrl>}};
    ControllerRegistry registry{Platform::Android, modules};
};

TEST_F(Controllers, AKeyKeepsItsControllerUntilDroppedAndThatLivesToTheEndOfTheFrame) {
    const std::weak_ptr role = counter("role");
    const std::weak_ptr room = counter("catch_fish");
    // Only the cleared key gets a new controller; the other one keeps its own.
    registry.clear("catch_fish");
    EXPECT_EQ(counter("role"), role.lock());
    EXPECT_NE(counter("catch_fish"), room.lock());

    registry.reset();
    EXPECT_NE(counter("role"), role.lock());
    // Dropped controllers outlive the reset until the frame ends, so one that is dropped from
    // within its own code can finish.
    EXPECT_FALSE(role.expired() || room.expired());
    player.waitFrames();
    EXPECT_TRUE(role.expired() && room.expired());
}

TEST_F(Controllers, WhatCannotBeMadeIsAnErrorEveryTime) {
    // "shop" is asked for twice because a constructor that threw must leave no entry behind: the
    // second try has to fail in the same way.
    for (const auto& [key, reason] : {std::pair{"reset", "the reset ctrl is not exist"},
                                      {"online_award", "module online_award is not found"},
                                      {"shop", "out of order"},
                                      {"shop", "out of order"}}) {
        const auto get = [&, key = key] { registry.get(key); };
        EXPECT_THAT(get, ThrowsMessage<Error>(HasSubstr(reason)));
        EXPECT_EQ(registry.find(key), nullptr);
    }
}

TEST_F(Controllers, TheSdkFollowsThePlatform) {
    EXPECT_FALSE(std::dynamic_pointer_cast<IosCtrl>(registry.get("sdk")));
    EXPECT_TRUE(std::dynamic_pointer_cast<IosCtrl>(ControllerRegistry(Platform::Ios, modules).get("sdk")));
}

TEST_F(Controllers, AResetEndsPushesTimersAndModelListeners) {
    const auto ctrl = counter("role");
    CountModel& model = ctrl->getModel();
    model.addEventListener(CountModel::EVENT_COUNTED, [] { ADD_FAILURE() << "heard after the reset"; });
    // The first round brings one push and, in 1.5 seconds, one tick. The second repeats both after
    // the reset, so totals of 1 and 1 mean that nothing more was heard. Holding `ctrl` keeps the
    // model valid throughout.
    for (int round = 0; round < 2; ++round) {
        server.game().pushToAll(M_Mail.handleRecvMail);
        player.wait(1.5);
        registry.reset();
    }
    model.dispatchEvent(CountModel::EVENT_COUNTED);
    EXPECT_EQ(model.pushes, 1);
    EXPECT_EQ(model.ticks, 1);
}

TEST_F(Controllers, APendingReplyKeepsADroppedControllerAlive) {
    server.game().replyTo(M_Auth.getServerTime).delay(2);
    const std::weak_ptr ctrl = counter("role");
    int ticksAtReply = -1;
    ctrl.lock()->askTime(ticksAtReply);
    registry.reset();

    player.waitFor([&] { return ctrl.expired(); });
    // Starting from -1, a 0 proves two things: the reply did arrive, and the one-second timer had
    // not ticked in the two seconds before it.
    EXPECT_EQ(ticksAtReply, 0);
}

}  // namespace
}  // namespace reef::test
