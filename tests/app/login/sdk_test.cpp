/*
 * Plays the native side of a channel's SDK and checks what the game makes of its answers.
 * Connected catches each call a facade sends out, keeps its arguments and callback, and report
 * later runs that callback as the platform would. The tests then read the effects from the log,
 * the models, the screen or the caught arguments. A callback has to be registered before report
 * can run it.
 */
#include <algorithm>

#include "app/controllers/sdk/sdk_ctrl.h"
#include "app/controllers/sdk/sdk_ios_ctrl.h"
#include "app/controllers/shop_ctrl.h"
#include "app/login/login_test.h"
#include "engine/engine.h"

namespace reef::test {
namespace {

/// A facade whose entry is switched on, with the test as its native part.
template <class Facade>
class Connected : public Facade {
public:
    // Throws out of at when no callback was kept for the type, so a missing registration fails the
    // test. The callback stays in the map and can be reported again.
    void report(SdkFacade::CallbackType type, std::string_view result = {}) { callbacks.at(type)(result); }

    std::map<int, SdkFacade::NativeCallback> callbacks;
    std::map<std::string, Json> calls;

private:
    Json call(std::string_view method, const Json& args, std::string_view,
              SdkFacade::NativeCallback callback) override {
        // The callback type travels as the first argument, so a call with a callback needs
        // arguments that start with a number. A later callback of the same type replaces the
        // earlier one.
        if (callback) callbacks[args.begin()->asInt()] = callback;
        calls[std::string(method)] = args;
        return {};
    }
};

class Sdk : public LoginTest {
protected:
    // Counts over the whole log, so a test that runs several rounds has to subtract the count
    // taken before its step.
    std::ptrdiff_t logged(std::string_view part) const {
        return std::ranges::count_if(log(), [&](const std::string& line) { return line.find(part) != line.npos; });
    }
};

TEST_F(Sdk, BackPressedTwiceGivesOneExitBox) {
    startAsTester();
    player.back().back();
    // The second press must not stack another box on the first.
    EXPECT_EQ(std::ranges::count(player.texts(), "Leave the game?"), 1);
    player.tap("Cancel");
    EXPECT_FALSE(player.sees("Leave the game?"));
    EXPECT_FALSE(engine().isQuitting());
    player.back().tap("Leave");
    EXPECT_TRUE(engine().isQuitting());
}

TEST_F(Sdk, EachPlatformHasItsFallbacksWhileTheEntryIsOff) {
    startEmpty();
    EXPECT_EQ(sdk()->getVersionCode(), 0);
    EXPECT_EQ(sdk()->getAppName(), "");

    installFile("interface.json", R"(["getVersionCode"])");
    app->controllers().reset();
    // Once the file lists the method, the fallback 0 gives way to nullopt, as an answer is now
    // expected from the native part and none comes.
    EXPECT_EQ(sdk()->getVersionCode(), std::nullopt);
    // An object in place of the array is not taken as a list: getAppName stays unsupported and the
    // earlier set remains.
    installFile("interface.json", R"({"a": "getAppName"})");
    app->controllers().reset();
    EXPECT_TRUE(sdk()->isSupportMethod("getVersionCode")) << "the set outlasts a reset";
    EXPECT_FALSE(sdk()->isSupportMethod("getAppName"));

    options.platform = Platform::Ios;
    startEmpty();
    EXPECT_EQ(sdk()->getVersionCode(), std::nullopt);
}

TEST_F(Sdk, PlayAsksTheChannelToLogInASecondLateOnTheOwnPlatform) {
    options.platform = Platform::Ios;
    options.global = Json::object({{"useSdk", true}});
    for (const int pid : {1, 38}) {
        options.platformConfig = Json::object({{"pid", pid}});
        startAsTester();
        const auto before = logged("AppController");
        player.tap("btnStart");
        // With pid 38 nothing is logged at the tap and one line a second later; with pid 1 the
        // line is there at once and the second adds none.
        EXPECT_EQ(logged("AppController") - before, pid == 38 ? 0 : 1);
        player.wait(1);
        EXPECT_EQ(logged("AppController") - before, 1);
    }
    EXPECT_EQ(calls("login"), 0U);
}

TEST_F(Sdk, OnlyASupportedShareWaitsForItsResultAndOnlyTheLatest) {
    installFile("interface.json", R"(["shareToFriend"])");
    startEmpty();
    const auto android = makeController<Connected<SdkCtrl>>();
    std::string shared;
    android->shareToWechat("url", "text", [&] { shared += "unsupported"; });
    EXPECT_TRUE(player.sees(_LANG("SHARE_ERROR")));
    // This share is not in the list, so its callback was never kept and the report adds nothing to
    // the string.
    android->report(SdkFacade::TYPE_SHARE);

    android->shareToFriend("url", "text", [&] { shared += "first"; });
    android->shareToFriend("url", "text", [&] { shared += "second"; });
    android->report(SdkFacade::TYPE_SHARE);
    // The first report used up the waiting callback, so a second one must not append "second"
    // again.
    android->report(SdkFacade::TYPE_SHARE);
    android->shareToFriend("url", "text", [&] { shared += "dropped"; });
    // A reset forgets the share that is still waiting, so the report after it finds nothing to
    // run.
    android->reset();
    android->report(SdkFacade::TYPE_SHARE);
    EXPECT_EQ(shared, "second");
}

TEST_F(Sdk, OnlyASuccessfulLoginIsHandedOn) {
    startEmpty();
    const auto android = makeController<Connected<SdkCtrl>>();
    const auto ios = makeController<Connected<SdkIOSCtrl>>();
    for (const char* result : {"", "{oops", "{}", "[1]", R"({"isSuc": false, "userID": 7})"}) {
        android->report(SdkFacade::TYPE_LOGIN, result);
        ios->report(SdkFacade::TYPE_LOGIN, result);
    }
    // Android demands isSuc as well as the user, while iOS below accepts the user alone.
    android->report(SdkFacade::TYPE_LOGIN, R"({"userID": 7})");
    EXPECT_FALSE(model().getTarvoUserData());

    android->report(SdkFacade::TYPE_LOGIN, R"({"isSuc": true, "userID": 7, "token": "t0ken"})");
    ios->report(SdkFacade::TYPE_LOGIN, R"({"userID": 7})");
    EXPECT_EQ(logged("channel user 7 "), 2);
    // The token may not reach the log, although the login that carried it is logged.
    EXPECT_EQ(logged("t0ken"), 0);
}

TEST_F(Sdk, AndroidPaysInFenAndIosInYuanAndOnlyCodeZeroCountsAsPaid) {
    startConnected();
    const auto android = makeController<Connected<SdkCtrl>>();
    const auto ios = makeController<Connected<SdkIOSCtrl>>();
    const PayParams order{.price = 650, .extension = "order-1"};
    android->pay(order);
    ios->pay(order);
    // Android packs the order as JSON text in its first argument and keeps 650 as it is; iOS
    // passes the fields directly and divides by 100, which gives 6.5.
    EXPECT_EQ(Json::parse(android->calls["pay"].begin()->asString()).value()["price"], Json(650));
    EXPECT_EQ(ios->calls["pay"]["price"], Json(6.5));
    EXPECT_EQ(ios->calls["pay"]["extension"], Json("order-1"));
    EXPECT_FALSE(ios->callbacks.contains(SdkFacade::TYPE_SHOW_PAYVIEW));

    int updates = 0;
    Scope scope;
    scope.listen(modelOf<ShopCtrl>(), ShopModel::EVENT_CHECK_BUY_GOODS_STATUS, [&] { ++updates; });
    for (const char* result : {"", "{}", R"({"code": 1})", R"({"code": 0})"})
        ios->report(SdkFacade::TYPE_RESULT, result);
    EXPECT_EQ(updates, 1);
}

}  // namespace
}  // namespace reef::test
