#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "app/protocol/protocol_map.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/system/files.h"
#include "server/local_server.h"
#include "utils/session.h"

namespace reef::test {

/// A local server and bare sessions on one hand-driven clock, for tests that need the wire but no application.
/// Warnings and errors fail the test unless it takes them out of `errors`.
class WireTest : public ::testing::Test {
protected:
    static constexpr double START_TIME = 1'700'000'000;
    static constexpr double FRAME = 1.0 / 50;
    static constexpr int MAX_WAIT_FRAMES = 5000;
    /// How long the server waits for something to answer in each frame: no longer than takes it to look.
    static constexpr double WAIT = 1e-6;

    WireTest() {
        deviceClock().set(START_TIME);
        diagnostics().logging = false;
        diagnostics().errorObserver = [this](std::string_view message, auto) { errors.emplace_back(message); };
        diagnostics().warningObserver = [this](std::string_view message) { errors.emplace_back(message); };
        options = {.packagePath = files().packagePath(), .apiKey = "246810", .seed = 1, .clock = deviceClock()};
        restartServer();
    }

    ~WireTest() override {
        server.reset();
        EXPECT_THAT(errors, ::testing::IsEmpty());
    }

    void restartServer() {
        server.reset();
        server = std::make_unique<server::LocalServer>(options);
    }

    server::GameServer& game() { return server->game(); }

    /// As the server's own loop does: what has arrived is answered while it waits, and then in its step.
    void step() {
        server->wait(WAIT);
        server->step(FRAME);
        engine.step(FRAME);
    }

    void pass(double seconds) {
        for (long frames = std::lround(seconds / FRAME); frames > 0; --frames) step();
    }

    void waitUntil(const std::function<bool()>& condition) {
        for (int frames = 0; !condition(); ++frames) {
            if (frames == MAX_WAIT_FRAMES) fail("waited in vain");
            step();
        }
    }

    std::unique_ptr<Session> connect(double expireInterval = 0) {
        auto client = std::make_unique<Session>();
        client->registerAllProtos(PROTO_FOLDER, protocolMap());
        client->setExpireInterval(expireInterval);
        const std::size_t others = game().connectionCount();
        client->connect("127.0.0.1", game().port(), {});
        waitUntil([&] { return client->isConnected() && game().connectionCount() > others; });
        return client;
    }

    /// Sends a request and waits for its answer.
    template <class RequestBody, class Data, class... Body>
    RequestResult<Data> ask(Session& client, const Request<RequestBody, Data>& proto, const Body&... body) {
        std::optional<RequestResult<Data>> answer;
        client.request(proto, body..., [&](const auto& result) { answer = result; });
        waitUntil([&] { return answer.has_value(); });
        return *answer;
    }

    std::vector<std::string> errors;
    Engine engine;
    server::ServerOptions options;
    std::unique_ptr<server::LocalServer> server;
};

}  // namespace reef::test
