/*
 * Tests the game session over real connections, mostly to a scripted server and in places to a raw
 * peer that shows the exact bytes. Requests carry a number by which answers find their callback,
 * whereas pushes go to listeners. Callbacks append short lines to `heard`, so the tests compare
 * both content and order. `sync` sends a ping and returns with its answer, by which time earlier
 * traffic has been dealt with. Time limits are tested by letting time run on with `pass`.
 */
#include "utils/session.h"

#include "app/protocol/auth.h"
#include "app/protocol/catch_fish.h"
#include "app/protocol/game.h"
#include "app/protocol/lobby.h"
#include "app/protocol/mail.h"
#include "support/hex.h"
#include "support/raw_peer.h"
#include "support/wire_test.h"

namespace reef::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Overlay : RequestOverlay {
    void show() override { shown = true; }
    void hide() override { shown = false; }
    bool shown = false;
};

class SessionTest : public WireTest {
protected:
    SessionTest() { client->setRequestView(overlay); }

    /// A callback that notes "LABEL CODE", and an integer body after that.
    auto note(std::string label) {
        return [this, label](const auto& result) {
            // The code is written in hexadecimal, so error 15 reads "f" and 0x1201 reads "1201",
            // as in the frames below.
            heard.push_back(fmt::format("{} {:x}", label, static_cast<int>(result.errorCode)));
            // Decided at compile time by the type of the body, so results that carry a message end
            // after the code.
            if constexpr (std::integral<decltype(result.data)>) heard.back() += fmt::format(" {}", result.data);
        };
    }

    void notePushes() {
        client->addEventListener(M_LOBBY.syncLobbyInfo, [this](const auto& push) {
            // Tells a push whose body could not be read, or had none, from one whose field is
            // merely unset, which reads 0.
            heard.push_back(push.data ? fmt::format("push {}", push.data->classicsRoomPlayer.value_or(0))
                                      : "push without data");
        });
    }

    void noteEvent(Event<> event) {
        client->addEventListener(event, [this, event] { heard.emplace_back(event.name); });
    }

    /// Returns once all that the server has sent so far has been handled.
    void sync() { ask(*client, M_Game.ping); }

    std::size_t heartbeats() { return game().received(M_Auth.heartbeat).size(); }

    std::unique_ptr<Session> client = connect();
    std::shared_ptr<Overlay> overlay = std::make_shared<Overlay>();
    std::vector<std::string> heard;
};

TEST_F(SessionTest, WritesRequestFramesAndNumbersThemAll) {
    RawPeer peer;
    // The session is already connected to the scripted server; this takes it to the raw peer.
    client->connect("127.0.0.1", peer.port(), {});
    waitUntil([&] { return client->isConnected(); });
    waitUntil([&] { return peer.accept(); });

    // Has no callback but still uses up number 1, so the next request is number 2.
    client->request(M_Auth.heartbeat);
    client->request(M_Mail.readMail, -2, note("read"));
    client->request(M_CatchFish.hit, {.hits = {{5, 6}}});
    // Starts the numbering again at 1 while the connection stays open, as the last frame shows.
    client->reset();
    client->request(M_Auth.heartbeat);

    const std::string expected =
        hex("0004 0103 0001  0008 1202 0002 fffffffe  000a 0203 0003 0a0408051006  0004 0103 0001");
    waitUntil([&] { return peer.received().size() >= expected.size(); });
    EXPECT_EQ(peer.received(), expected);
}

TEST(PendingRequestIds, WrapAfter32767) {
    PendingRequests pending;
    // 32767 is the largest signed 16-bit number. The count goes back to 1, passing over 0.
    for (int id = 1; id <= 32767; ++id) ASSERT_EQ(pending.nextRequestId(), id);
    EXPECT_EQ(pending.nextRequestId(), 1);
}

TEST_F(SessionTest, AStreamWithBadFramesGivesTheSameCallbacksWhereverItIsSplit) {
    const std::string stream =
        hex("000a 1205 0002 0000 00000007"  // the second request is answered first
            "0004 7777 abcd"                // an unknown id
            "0000  0001 12"                 // no room for an id
            "0005 1205 0001 00"             // no room for the error code
            "0004 a0a1 0809"                // a push
            "0008 1205 0001 0000 0007"      // an integer that is too short
            "0006 1205 0063 0000"           // nobody asked
            "0003 a0a1 ff  0002 a0a1"       // pushes with a bad body and with none
            "0007 1202 0004 0000 ff"        // a bad message
            "0006 1205 0003 1201");         // an error without a body
    // Keeps the server from answering by itself, so the client sees nothing but the stream.
    game().replyToAll().withhold();
    for (std::size_t split = 0; split < stream.size(); ++split) {
        // Numbers must begin at 1 again in each round to match those in the stream. The reset also
        // removes the listeners, which is why `notePushes` is called anew.
        client->reset();
        heard.clear();
        notePushes();
        for (const char* label : {"first", "second", "third"}) client->request(M_Mail.delMail, 1, note(label));
        client->request(M_Mail.readMail, 1, note("fourth"));

        game().sendBytes(stream.substr(0, split));
        step();
        game().sendBytes(stream.substr(split));
        waitUntil([&] { return heard.size() >= 7; });
        // The answer to request 1 that is too short for an error code is skipped without using the
        // request up; the later one, whose integer is too short, then reports error 4 with the
        // value 0. Requests 3 and 4 end with the server's own code and with 4 for the unreadable
        // message.
        ASSERT_THAT(heard, ElementsAre("second 0 7", "push 9", "first 4 0", "push without data", "push without data",
                                       "fourth 4", "third 1201 0"))
            << "split at " << split;
    }
}

TEST_F(SessionTest, TheOverlayShowsOnlyForRequestsThatWaitAndAskForIt) {
    // With no callback nobody waits for the answer, so the overlay stays away although this
    // request did not decline it.
    client->request(M_Auth.heartbeat);
    client->request(M_Auth.heartbeat, note("quiet"), {.showView = false});
    EXPECT_FALSE(overlay->shown);

    game().replyTo(M_Auth.getServerTime).withhold();
    client->request(M_Auth.getServerTime, note("never"));
    // An answer has come by now, but for the other request, so the overlay must still be up.
    waitUntil([&] { return !heard.empty(); });
    EXPECT_TRUE(overlay->shown);

    // The answer to this later ping takes the overlay down, even though the withheld request has
    // had none.
    sync();
    EXPECT_FALSE(overlay->shown);
}

TEST_F(SessionTest, AMergedRequestIsLeftOutWhileItsKindIsPending) {
    client->request(M_Auth.heartbeat, note("a"), {.merge = true});
    // Left out altogether: it is not sent, and its callback is not called when the pending one is
    // answered. Once "a" has its answer, "c" goes out as usual, which makes two heartbeats.
    client->request(M_Auth.heartbeat, note("b"), {.merge = true});
    sync();
    client->request(M_Auth.heartbeat, note("c"), {.merge = true});
    sync();
    EXPECT_THAT(heard, ElementsAre("a 0", "c 0"));
    EXPECT_EQ(heartbeats(), 2U);
}

TEST_F(SessionTest, ARequestThatCannotBeSentIsAnsweredAtOnce) {
    Session().request(M_Auth.heartbeat, note("offline"));
    // The token alone is as long as a message may be, so the whole frame exceeds the limit and
    // gives error 9; without a connection the code is f. Both callbacks have run when `request`
    // returns.
    client->request(M_Auth.login, {.token = std::string(maxMsgSize, 'x')}, note("long"));
    EXPECT_THAT(heard, ElementsAre("offline f", "long 9"));
    EXPECT_FALSE(overlay->shown);
}

TEST_F(SessionTest, TheHookAndTheNextFrameFollowEvenACallbackThatThrows) {
    client->setRequestCallback([this](const MessageDef& proto, ErrorCode) {
        heard.push_back(proto.fullname);
        // The hook removes itself while it is running. It is called after the request's callback,
        // even when that one throws, and "next" is then answered without it.
        client->setRequestCallback({});
    });
    client->request(M_Auth.heartbeat, [](const auto&) { fail("broken callback"); });
    client->request(M_Auth.heartbeat, note("next"));
    sync();
    EXPECT_THAT(heard, ElementsAre("auth.heartbeat", "next 0"));
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre("broken callback"));
}

TEST_F(SessionTest, ACallbackMayDestroyTheSession) {
    client->setRequestCallback([this](auto&&...) { heard.emplace_back("hook"); });
    // This is the reset of the `unique_ptr`, which destroys the session in the middle of its own
    // callback, not `Session::reset`. Afterwards neither the hook nor the callback of the second
    // request may be called.
    client->request(M_Auth.heartbeat, [this](const auto&) { client.reset(); });
    client->request(M_Auth.heartbeat, note("late"));
    waitUntil([&] { return game().connectionCount() == 0; });
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SessionTest, FrozenPushesAreLostUnlessSomebodyKeepsThem) {
    notePushes();
    const auto push = [&](int players) {
        game().pushToAll(M_LOBBY.syncLobbyInfo, {players});
        sync();
    };
    std::vector<ReceivedPush> kept;

    client->freezeEvent(M_LOBBY.syncLobbyInfo);
    // Frozen with nobody to keep it, so this push is gone for good.
    push(1);
    client->freezeEvent(M_LOBBY.syncLobbyInfo, [&](ReceivedPush held) { kept.push_back(std::move(held)); });
    // Freezing again without a keeper must not displace the one set before, so push 2 is kept.
    client->freezeEvent(M_LOBBY.syncLobbyInfo);
    push(2);
    // One call ends all three freezes.
    client->unfreezeEvent(M_LOBBY.syncLobbyInfo);
    push(3);
    // Kept pushes are not delivered by unfreezing; the test hands them back itself, which is why
    // "push 2" follows "push 3".
    for (const ReceivedPush& held : kept) client->deliverPush(held);

    EXPECT_THAT(heard, ElementsAre("push 3", "push 2"));
}

TEST_F(SessionTest, RefusesBadListenersAndMissingDescriptorSets) {
    using ::testing::ThrowsMessage;
    EXPECT_THAT([&] { client->addEventListener(M_LOBBY.syncLobbyInfo, {}); },
                ThrowsMessage<Error>("listener is invalid."));
    // A new session knows no messages yet, so even a valid listener is refused for this event.
    EXPECT_THAT([] { Session().addEventListener(M_LOBBY.syncLobbyInfo, [](auto) {}); },
                ThrowsMessage<Error>("event is invalid."));
    EXPECT_THROW(Session().registerAllProtos("nowhere/", protocolMap()), Error);
}

TEST_F(SessionTest, HeartbeatsGoOutOnlyWhileTheServerIsSilent) {
    client->heartbeat(5);
    // Must not start a second series, or the first 1.5 seconds would bring two heartbeats.
    client->heartbeat(5);
    pass(1.5);
    EXPECT_EQ(heartbeats(), 1U);

    game().pushToAll(M_LOBBY.syncLobbyInfo);  // A push is no sign of life.
    // From here on heartbeats are still counted by the server but no longer answered, so the
    // silence lasts.
    game().replyTo(M_Auth.heartbeat).withhold();
    pass(5);
    EXPECT_EQ(heartbeats(), 1U);
    // At 6.5 seconds there was still one heartbeat. With more than 5 seconds of silence they go
    // out about once a second, so 3 seconds add three and make 4.
    pass(3);
    EXPECT_EQ(heartbeats(), 4U);
    EXPECT_FALSE(overlay->shown);

    // Also ends the heartbeats, so the count stays at 4.
    client->reset();
    pass(3);
    EXPECT_EQ(heartbeats(), 4U);
}

TEST_F(SessionTest, RequestsExpireOnlyWhenTheIntervalWasSetBeforeConnecting) {
    game().replyToAll().withhold();
    // The fixture's own session becomes `late`, and a new one with an interval of 2 takes its
    // place.
    const auto late = std::exchange(client, connect(2));
    // Comes after connecting and has no effect: its request is 4.5 seconds old at the end and
    // still not reported.
    late->setExpireInterval(2);
    late->request(M_Auth.heartbeat, note("late"));
    client->setRequestView(overlay);
    noteEvent(Session::EVENT_TIMEOUT);

    pass(1);
    client->request(M_Auth.heartbeat, note("old"));
    // "old" has now waited exactly 2 seconds, which is not yet too long.
    pass(2);
    client->request(M_Auth.heartbeat, note("young"));
    EXPECT_THAT(heard, IsEmpty());
    pass(1.5);
    // At 4.5 seconds "old" has waited 3.5 and gets error 3, followed by the event. "young" has
    // waited 1.5 and stays pending.
    EXPECT_THAT(heard, ElementsAre("old 3", "EVENT_TIMEOUT"));
    EXPECT_FALSE(overlay->shown);
}

TEST_F(SessionTest, ARequestThatDoesNotExpireHoldsBackNeitherTheOverlayNorTheExpiryOfLaterOnes) {
    game().replyToAll().withhold();
    client = connect(2);
    client->setRequestView(overlay);
    // Sent first on purpose: a search for expired requests that stopped at the oldest one would
    // miss "later".
    client->request(M_Auth.heartbeat, note("held"), {.showView = false, .expires = false});
    client->request(M_Auth.heartbeat, note("later"));
    pass(4.5);
    EXPECT_THAT(heard, ElementsAre("later 3"));
    EXPECT_FALSE(overlay->shown);
    // Far beyond the interval, "held" must still not be reported.
    pass(10);
    EXPECT_THAT(heard, ElementsAre("later 3"));
}

TEST_F(SessionTest, ALostConnectionIsReportedAndDropsWhatWasPending) {
    noteEvent(Session::EVENT_CLOSED);
    noteEvent(Session::EVENT_CLOSE);
    // The server ends the connection over this ping. Its callback is dropped without being called,
    // so "cut" does not appear in `heard`.
    game().replyTo(M_Game.ping).cut(1);
    client->request(M_Game.ping, note("cut"));
    waitUntil([&] { return !client->isConnected(); });

    client->close();  // The listeners are gone by now.
    EXPECT_THAT(heard, ElementsAre("SOCKET_TCP_CLOSE", "SOCKET_TCP_CLOSED"));
    EXPECT_FALSE(overlay->shown);
}

TEST_F(SessionTest, AFailedAttemptClosesAndThenCallsBack) {
    // The temporary peer is gone at the end of this statement, so nobody should be listening on
    // its port.
    const auto closedPort = RawPeer().port();
    client = std::make_unique<Session>();
    noteEvent(Session::EVENT_CLOSE);
    client->connect("127.0.0.1", closedPort, [this](Event<> outcome) { heard.emplace_back(outcome.name); });
    // Made while the first attempt is still under way. It is ignored and its callback is not
    // called, although a server listens there.
    client->connect("127.0.0.1", game().port(), [this](Event<>) { heard.emplace_back("second attempt"); });
    waitUntil([&] { return !heard.empty(); });
    EXPECT_THAT(heard, ElementsAre("SOCKET_TCP_CLOSE", "SOCKET_TCP_CONNECT_FAILURE"));
}

}  // namespace
}  // namespace reef::test
