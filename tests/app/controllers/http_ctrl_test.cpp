/*
 * Sends web calls to a test server and checks both ends: the fields that arrive, and what the
 * client does with the answer. A call goes through HttpCtrl with an optional waiting overlay;
 * success feeds the callback, and failures end in silence, a toast or a view. The step log at the
 * end travels the same road, with its records first gathered in a model.
 */
#include "app/controllers/http_ctrl.h"

#include "app/controllers/buried_ctrl.h"
#include "app/views/common_view/request_view.h"
#include "engine/system/crypto.h"
#include "support/game_test.h"

namespace reef::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WebCall : public GameTest {
protected:
    WebCall() {
        server.web().on("echo", [](const server::HttpRequest& request) { return Json(request.text("value")); });
        options.platformConfig = Json::object({{"pid", 101}, {"channel_id", 7}});
        startEmpty();
    }

    void call(HttpParams params = {}, bool showRequest = true) {
        params["method"] = "echo";
        const auto keep = [this](const Json& data) { replies.push_back(data.dump()); };
        // Nobody here holds the controller after this line, so the reply must work without the
        // caller keeping it.
        makeController<HttpCtrl>()->request(std::move(params), keep, showRequest);
    }

    static bool isWaiting() { return viewManager->getRequestView()->isVisible(); }

    std::vector<std::string> replies;
};

TEST_F(WebCall, ArrivesUnchangedAndSigned) {
    const std::string url = server.web().url() + "api.php?elsewhere=1";
    // The value has characters that need escaping, the big number doesn't fit in 32 bits, and the
    // null parameter must not be sent at all. The url also chooses where the call goes, so its own
    // query field arrives among the others.
    call({{"value", "a&b=c 中文"}, {"big", 50000000000}, {"price", 6.5}, {"absent", {}}, {"url", url}});
    EXPECT_TRUE(isWaiting());
    player.waitFor([] { return !isWaiting(); });

    EXPECT_THAT(replies, ElementsAre("\"a&b=c 中文\""));
    const server::Fields expected{{"method", "echo"},
                                  {"value", "a&b=c 中文"},
                                  {"big", "50000000000"},
                                  {"price", "6.5"},
                                  {"url", url},
                                  {"elsewhere", "1"},
                                  {"pid", "101"},
                                  {"channelId", "7"},
                                  {"sign", md5(fmt::format("101echo{}", API_KEY))}};
    EXPECT_EQ(server.web().received("echo").at(0).fields, expected);
}

TEST_F(WebCall, OnlySuccessCallsBackAndOnlyTheSharedCodesSpeak) {
    // Each case holds the reply's body, the data expected in the callback and the toasts expected
    // on screen. Only the number 0 is success: "0" as text, 0.5 and a missing code are not.
    // Success without data calls back with null.
    const std::tuple<const char*, std::vector<std::string>, std::vector<std::string>> cases[] = {
        {R"({"errorCode": 0})", {"null"}, {}},
        {R"({"errorCode": "0", "data": 1})", {}, {}},
        {R"({"errorCode": 0.5, "data": 1})", {}, {}},
        {R"({"data": 1})", {}, {}},
        {"<html>", {}, {}},
        {R"({"errorCode": 1003})", {}, {}},
        {R"({"errorCode": 1})", {}, {"Parameter error"}},
        {R"({"errorCode": 13})", {}, {"HTTP request method error"}},
        {R"({"errorCode": 1006})", {}, {_LANG("USERNAME_IS_NULL")}},
        {R"({"errorCode": 1007})", {}, {_LANG("PWD_IS_NULL")}},
    };
    for (const auto& [body, calledBack, toasts] : cases) {
        // Clears the toasts of the case before, as the texts on screen are compared as a whole.
        viewManager->init();
        server.web().replyTo("echo").replaceBytes(body);
        call();
        player.wait(0.7);
        EXPECT_FALSE(isWaiting()) << body;
        EXPECT_EQ(std::exchange(replies, {}), calledBack) << body;
        EXPECT_EQ(player.texts(), toasts) << body;
    }

    server.web().replyTo("echo").replaceBytes(R"({"errorCode": 1004})");
    call();
    player.waitFor(LOGIN_INFO_FAIL_VIEW);
}

TEST_F(WebCall, AQuietCallThatFailsToastsAndLeavesAnothersOverlayUp) {
    viewManager->showRequest();
    server.web().replyTo("echo").failWithStatus(500);
    call({}, false);
    player.waitForText("Server data request failed");
    // The overlay belongs to the request made by hand above. A call that never showed it must not
    // take it down when it fails.
    EXPECT_TRUE(isWaiting());
    EXPECT_THAT(replies, IsEmpty());
}

using StepLog = GameTest;

TEST_F(StepLog, SendsOneRecordForEachPairOfStepAndSubId) {
    using Shop = BuriedConst::shop;
    startEmpty();
    app->lasting<BuriedPlayer>() = {};
    auto steps = makeController<BuriedCtrl>(BuriedConst::idList::SHOP);
    // With no steps and no player set, a record is still sent, with an empty list and without a
    // role id.
    steps->behaviorRecord();
    player.wait(0.1);

    app->lasting<BuriedPlayer>() = {.roleId = 42, .accountName = "ann"};
    steps->getModel().setDataByIdAndVal(Shop::CLICK_ICON, 31);
    for (const int gun : {1, 2, 1}) steps->getModel().setDataByIdAndVal(Shop::GET_GUN, gun);
    steps->getModel().setDataByIdAndVal(Shop::GET_GUN);
    // The controller is let go as soon as the record is sent, which must not cost the request.
    std::exchange(steps, nullptr)->behaviorRecord();
    EXPECT_FALSE(viewManager->getRequestView()->isVisible());
    player.wait(0.1);

    const auto sent = server.web().received("accountStepLog");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].text("data"), "[]");
    EXPECT_FALSE(sent[0].fields.contains("role_id"));
    EXPECT_EQ(sent[1].number("type"), 8);
    EXPECT_EQ(sent[1].number("role_id"), 42);
    EXPECT_EQ(sent[1].text("accounts"), "ann");
    // Steps are grouped by value and sub id: gun 1 came twice and gives num 2, gun 2 gives 1, and
    // the step without a sub id forms a group of its own that has no "id".
    EXPECT_EQ(sent[1].text("data"), R"([{"id":31,"val":1,"num":1},{"id":1,"val":13,"num":2},)"
                                    R"({"id":2,"val":13,"num":1},{"val":13,"num":1}])");
}

}  // namespace
}  // namespace reef::test
