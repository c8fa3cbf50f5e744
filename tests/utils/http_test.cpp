/*
 * Runs the HTTP client against a raw local peer and checks the bytes it writes, the redirects it
 * follows, its time limits and its callbacks. A typical test starts a request, lets `answer` take
 * the connection, send a canned reply and close, and then collects the outcome with `awaitReply`.
 * Callbacks arrive while the test runs the system through `runUntil` or `runFor`, not inside the
 * call that makes the request. Failures come back as statuses, mostly 404, with 408 for a server
 * that falls silent before its reply or within the body.
 */
#include "utils/http/http.h"

#include "support/raw_peer.h"
#include "support/system_test.h"

namespace reef::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class HttpClient : public SystemTest {
protected:
    using Reply = std::pair<int, std::string>;

    /// Takes the next connection and gives what it asked.
    std::string awaitRequest() {
        EXPECT_TRUE(runUntil([&] { return peer.accept(); }));
        // The blank line ends the request's head, so this also works for requests without a body.
        EXPECT_TRUE(runUntil([&] { return peer.received().find("\r\n\r\n") != std::string::npos; }));
        return peer.received();
    }

    std::string answer(const std::string& reply) {
        std::string request = awaitRequest();
        peer.send(reply);
        peer.close();
        return request;
    }

    Reply awaitReply() {
        EXPECT_TRUE(runUntil([&] { return !replies.empty(); }));
        // A second callback for the same request would show up here. Emptying `replies` lets the
        // next request in a test start from nothing.
        EXPECT_EQ(replies.size(), 1U);
        return std::exchange(replies, {}).at(0);
    }

    /// A request whose body goes nowhere and whose status joins the replies.
    HttpRequest plainRequest() {
        return {.url = url, .sink = [](auto) { return true; }, .callback = [this](int status) { note(status, ""); }};
    }

    const std::string FISH = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nfish";
    // The location is relative, so where it leads depends on the path that was asked for.
    const std::string MOVED = "HTTP/1.1 302 Found\r\nLocation: next/\r\nContent-Length: 5\r\n\r\nmoved";
    RawPeer peer;
    // Needs the peer's port, so `peer` has to be declared above it.
    const std::string url = "http://127.0.0.1:" + std::to_string(peer.port());
    std::vector<Reply> replies;
    const Http::Handler note = [this](int status, const std::string& body) { replies.emplace_back(status, body); };
    // Declared last and thus destroyed first, while `note` and `replies`, which its callbacks use,
    // still exist.
    Http http;
};

TEST_F(HttpClient, WritesRequestsAsServersExpectThem) {
    // The address has no path, so "/" is put before the query. RANGE and User-agent go out in
    // their usual spelling, and the unfamiliar X-Own in small letters.
    http.get(url + "?a=1", note, {{"RANGE", "bytes=3-9"}, {"X-Own", "1"}, {"User-agent", "mine"}});
    EXPECT_EQ(answer(FISH),
              "GET /?a=1 HTTP/1.1\r\nConnection: close, TE\r\nHost: 127.0.0.1\r\nRange: bytes=3-9\r\nTE: trailers\r\n"
              "User-Agent: mine\r\nx-own: 1\r\n\r\n");
    EXPECT_EQ(awaitReply(), Reply(200, "fish"));

    // `isJson` wins over the content type given in the headers. The length counts bytes, not
    // characters: two quotes and a three-byte character make 5.
    http.post(url, "\"鱼\"", note, {{"Content-Type", "text/plain"}}, DEFAULT_TIMEOUT_LEN, /*isJson=*/true);
    EXPECT_THAT(answer(FISH),
                AllOf(StartsWith("POST / "), HasSubstr("Content-Length: 5\r\nContent-Type: application/json\r\n"),
                      EndsWith("\r\n\r\n\"鱼\"")));
    http.post(url, "", note);
    EXPECT_THAT(answer(FISH), HasSubstr("Content-Length: 0\r\nContent-Type: application/x-www-form-urlencoded\r\n"));

    HttpRequest streamed = plainRequest();
    // Gives ten bytes twice and then nothing, which ends the body. Each piece becomes a chunk
    // headed by its size in hexadecimal, A, and the chunk of size 0 closes the series.
    streamed.source = [calls = 0]() mutable { return ++calls < 3 ? std::optional("0123456789") : std::nullopt; };
    http.request(streamed);
    EXPECT_THAT(answer(FISH), AllOf(HasSubstr("Transfer-Encoding: chunked\r\n"),
                                    EndsWith("\r\n\r\nA\r\n0123456789\r\nA\r\n0123456789\r\n0\r\n\r\n")));
}

TEST_F(HttpClient, FollowsFiveRedirectsButNoneOfAPost) {
    http.get(url + "/a/b", note, {{"Range", "bytes=1-2"}});
    answer(MOVED);
    // "next/" replaces the last part of /a/b, giving /a/next/, and the Range header goes along to
    // the new address.
    EXPECT_THAT(answer(FISH), AllOf(StartsWith("GET /a/next/ "), HasSubstr("Range: bytes=1-2")));
    EXPECT_EQ(awaitReply(), Reply(200, "fish"));

    http.get(url, note);
    // Six answers are the first request and five redirects. The sixth 302 is not followed, so it
    // becomes the reply, body included.
    for (int hop = 0; hop < 6; ++hop) answer(MOVED);
    EXPECT_EQ(awaitReply(), Reply(302, "moved"));

    http.post(url, "a=1", note);
    answer(MOVED);
    EXPECT_EQ(awaitReply(), Reply(302, "moved"));
}

TEST_F(HttpClient, ShowsOnlyTheFinalHeadAndBeforeTheBody) {
    std::vector<std::string> heard;
    HttpRequest request = plainRequest();
    // The redirect's head has no x-signature, so `at` would throw if that head were shown here.
    request.onHeaders = [&](int, const HttpHeaders& headers) { heard.push_back(headers.at("x-signature")); };
    request.sink = [&](std::optional<std::string_view> piece) {
        heard.emplace_back(piece.value_or("(end)"));
        return true;
    };
    http.request(request);
    answer(MOVED);
    // Without a length the body runs until `answer` closes the connection; the sink then gets an
    // empty optional, noted as "(end)".
    answer("HTTP/1.1 200 OK\r\nX-Signature: c2ln\r\n\r\nfish");
    EXPECT_EQ(awaitReply().first, 200);
    EXPECT_THAT(heard, ElementsAre("c2ln", "fish", "(end)"));
}

TEST_F(HttpClient, ACutReplyIsNeverASuccess) {
    http.get(url, note);
    answer("");
    EXPECT_EQ(awaitReply(), Reply(404, ""));

    http.get(url, note);
    // Three of four promised bytes arrive. They are handed over, but the status says that the
    // reply is not whole.
    answer(FISH.substr(0, FISH.size() - 1));
    EXPECT_EQ(awaitReply(), Reply(404, "fis"));

    http.get(url, note);
    awaitRequest();
    peer.send("HTTP/1.1 200 OK\r\n\r\nof no given length");
    // A plain close would end this body properly, as no length was given. A reset must not count
    // as such an end, and since it may discard bytes on their way, the body is left unchecked.
    peer.reset();
    EXPECT_EQ(awaitReply().first, 404);
}

TEST_F(HttpClient, EveryKindOfSilenceEndsInTime) {
    struct Case {
        std::string sent;
        double seconds;
        Reply reply;
    };
    // No answer at all is allowed 20 seconds; once something has arrived, the limit is 15. Silence
    // inside the head gives 404 and not 408.
    for (const auto& [sent, seconds, reply] : {Case{"", 20, {408, ""}},
                                               {FISH.substr(0, FISH.size() - 2), 15, {408, "fi"}},
                                               {"HTTP/1.1 200 OK\r\nCont", 15, {404, ""}}}) {
        SCOPED_TRACE(sent);
        http.get(url, note);
        awaitRequest();
        peer.send(sent);
        // Stops one second before the limit and then passes it by one, so a limit that is too
        // short fails as well as one that is too long.
        runFor(seconds - 1);
        EXPECT_THAT(replies, IsEmpty());
        runFor(2);
        EXPECT_THAT(std::exchange(replies, {}), ElementsAre(reply));
        EXPECT_TRUE(runUntil([&] { return peer.isClosedByClient(); }));
    }
    // With the peer clogged, the limit must lie between 14 and 16 seconds, and the status is 404.
    peer.clog();
    http.get(url, note);
    runFor(14);
    EXPECT_THAT(replies, IsEmpty());
    runFor(2);
    EXPECT_THAT(replies, ElementsAre(Reply(404, "")));
}

TEST_F(HttpClient, ASlowDownloadThatKeepsComingIsNotTimedOut) {
    http.get(url, note);
    awaitRequest();
    peer.send(FISH.substr(0, FISH.size() - 4));
    // The pauses of 12 seconds stay under the limit of 15, while their sum of 48 exceeds both
    // limits. Each piece must therefore start the wait anew.
    for (const char* piece : {"f", "i", "s", "h"}) {
        runFor(12);
        peer.send(piece);
    }
    EXPECT_EQ(awaitReply(), Reply(200, "fish"));
}

TEST_F(HttpClient, ARequestThatCannotBeMadeCallsBackLater) {
    // Written out as it stands, the value would add a header line of its own. The request is
    // refused before a connection is made, as the failing `accept` shows.
    http.get(url, note, {{"X-Name", "a\r\nX-Admin: 1"}});
    EXPECT_EQ(awaitReply(), Reply(404, ""));
    EXPECT_FALSE(peer.accept());

    peer.stopListening();
    for (const std::string& address : {url + "/?sign=secret", {"http:///a"}, {"https://127.0.0.1"}, {""}}) {
        http.get(address, note);
        // Even a request that fails at once must not call back from inside `get`, because the
        // caller does not have the handle yet.
        EXPECT_THAT(replies, IsEmpty());
        EXPECT_EQ(awaitReply(), Reply(404, "")) << address;
    }
    EXPECT_THAT(log, Not(HasSubstr("secret")));
}

TEST_F(HttpClient, AFailingSinkFailsTheRequest) {
    for (const bool throws : {false, true}) {
        HttpRequest request = plainRequest();
        // Returning false and throwing must have the same outcome.
        request.sink = [=](auto) { return throws ? throw std::runtime_error("disk full") : false; };
        http.request(request);
        answer(FISH);
        EXPECT_EQ(awaitReply().first, 404);
    }
}

TEST_F(HttpClient, ACancelledRequestIsNeverHeardOfAgain) {
    HttpHandle handle = http.get(url, note);
    awaitRequest();
    http.cancel(handle);
    // Cancelling a second time must do no harm.
    http.cancel(handle);
    EXPECT_TRUE(runUntil([&] { return peer.isClosedByClient(); }));

    int pieces = 0;
    HttpRequest request = plainRequest();
    // Takes `handle` by reference, since its value is assigned after the sink is made. The sink
    // returns true, so it is the cancelling, and not a refusal, that keeps the second chunk away.
    request.sink = [&](auto) {
        http.cancel(handle);
        return ++pieces > 0;
    };
    handle = http.request(request);
    answer("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\na\r\n1\r\nb\r\n0\r\n\r\n");
    EXPECT_TRUE(runUntil([&] { return http.isIdle(); }));
    // Longer than the limits of 15 and 20 seconds, so a timer left behind by the cancelled request
    // would show itself.
    runFor(21);
    EXPECT_EQ(pieces, 1);
    EXPECT_THAT(replies, IsEmpty());
}

TEST_F(HttpClient, CallbacksMayThrowCancelAndAskAgain) {
    HttpHandle doomed{};
    // This callback reads `doomed`, which is set after the call; that works because callbacks come
    // later. It cancels a request that is waiting to fail, starts another and then throws. The new
    // request must still be answered, and the exception lands among the problems.
    http.get("", [&](int, const std::string&) {
        http.cancel(doomed);
        http.get(url, note);
        throw std::runtime_error("broken handler");
    });
    doomed = http.get("", note);
    answer(FISH);
    EXPECT_EQ(awaitReply(), Reply(200, "fish"));
    EXPECT_THAT(takeProblems(), ElementsAre("broken handler"));
}

}  // namespace
}  // namespace reef::test
