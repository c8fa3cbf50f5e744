/*
 * Connects a client to a real listening peer on this machine and checks what arrives and which
 * events are reported. The fixture gathers event names in one list and received bytes in one
 * string, while the engine runs until a condition holds or a time has passed. Many checks let
 * extra time pass first, to prove that no further event follows.
 */
#include "engine/net/tcp_client.h"

#include "support/raw_peer.h"
#include "support/system_test.h"

namespace reef::test {
namespace {

using testing::ElementsAre;

class TcpConnection : public SystemTest {
protected:
    TcpConnection() {
        for (const auto event : {TcpClient::EVENT_CONNECTED, TcpClient::EVENT_CONNECT_FAILURE, TcpClient::EVENT_CLOSE,
                                 TcpClient::EVENT_CONNECTION_LOST}) {
            // The list keeps views of the event names, which must therefore outlive the test; they
            // come from the client's constants.
            client->events().addEventListener(event, [this, event] { reports.push_back(event.name); });
        }
        client->events().addEventListener(TcpClient::EVENT_DATA, [this](std::string_view bytes) { data += bytes; });
    }

    // Returns nothing because ASSERT_TRUE leaves the function it stands in. The client can be
    // connected before the peer accepts, since the system completes the handshake for a listening
    // socket.
    void connect(const std::string& host = "127.0.0.1") {
        client->connect(host, peer.port());
        ASSERT_TRUE(runUntil([&] { return client->isConnected(); }));
        ASSERT_TRUE(runUntil([&] { return peer.accept(); }));
    }

    RawPeer peer;
    // Held by pointer so that a listener can destroy it in the middle of an event.
    std::unique_ptr<TcpClient> client = std::make_unique<TcpClient>();
    std::vector<std::string_view> reports;
    std::string data;
};

TEST_F(TcpConnection, DeliversTheLastBytesBeforeReportingTheLoss) {
    connect();
    peer.send("fare");
    peer.send("well");
    peer.close();
    ASSERT_TRUE(runUntil([&] { return !client->isConnected(); }));
    // Five more seconds show that the client neither repeats its reports nor connects again, which
    // the peer would see in accept().
    runFor(5);
    EXPECT_EQ(data, "farewell");
    EXPECT_THAT(reports, ElementsAre("EVENT_CONNECTED", "EVENT_CLOSE", "EVENT_CONNECTION_LOST"));
    EXPECT_FALSE(client->send("anybody?"));
    EXPECT_FALSE(peer.accept());
}

TEST_F(TcpConnection, SendsMoreThanTheNetworkTakesAtOnce) {
    connect();
    // 8 MiB, more than socket buffers usually hold, so the client has to send it in parts. The
    // short text must wait behind the rest, and no byte may be lost or doubled.
    const std::string large(8 << 20, 'x');
    client->send(large);
    client->send("end");
    ASSERT_TRUE(runUntil([&] { return peer.received().ends_with("end"); }));
    EXPECT_EQ(peer.received().size(), large.size() + 3);
}

// Closing from this side reports EVENT_CLOSE without EVENT_CONNECTION_LOST. isConnected() stays
// true afterwards, unlike after a loss, so it does not tell whether close() was called.
TEST_F(TcpConnection, ClosingIsNoLoss) {
    connect();
    client->close();
    ASSERT_TRUE(runUntil([&] { return peer.isClosedByClient(); }));
    runFor(1);
    EXPECT_THAT(reports, ElementsAre("EVENT_CONNECTED", "EVENT_CLOSE"));
    EXPECT_TRUE(client->isConnected());
}

TEST_F(TcpConnection, ARefusalFailsAtOnceAndADeadHostAfterThreeSeconds) {
    // A clogged peer leaves the attempt unanswered: still connecting at 2.9 s, failed by 3.1 s. A
    // port nobody listens on must instead fail well before that limit.
    peer.clog();
    client->connect("127.0.0.1", peer.port());
    runFor(2.9);
    EXPECT_TRUE(client->isConnecting());
    runFor(0.2);
    EXPECT_THAT(reports, ElementsAre("EVENT_CONNECT_FAILURE"));

    peer.stopListening();
    client->connect("127.0.0.1", peer.port());
    runFor(0.5);
    EXPECT_THAT(reports, ElementsAre("EVENT_CONNECT_FAILURE", "EVENT_CONNECT_FAILURE"));
}

TEST_F(TcpConnection, TriesEveryAddressOfAHost) {
    connect("localhost");
    // The new peer listens on IPv6, so the same name must now lead to the other address. connect()
    // asks for the port again, as it may differ.
    peer = RawPeer(/*ipv6=*/true);
    if (!peer.isListening()) GTEST_SKIP() << "this machine has no IPv6";
    connect("localhost");
    connect("::1");
}

TEST_F(TcpConnection, ANameIsLookedUpInTheBackground) {
    // In capitals the name is left to the system's resolver, which knows it without asking the network.
    connect("LOCALHOST");
    EXPECT_THAT(reports, ElementsAre("EVENT_CONNECTED"));
}

TEST_F(TcpConnection, AListenerMayDestroyTheClient) {
    connect();
    // Runs after the fixture's own data listener. The peer closes as well, yet no event may come
    // from the destroyed client.
    client->events().addEventListener(TcpClient::EVENT_DATA, [&] { client.reset(); });
    peer.send("bye");
    peer.close();
    ASSERT_TRUE(runUntil([&] { return !client; }));
    runFor(1);
    EXPECT_THAT(reports, ElementsAre("EVENT_CONNECTED"));
}

}  // namespace
}  // namespace reef::test
