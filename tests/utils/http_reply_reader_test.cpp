/*
 * Feeds raw reply text to the reader and checks the status, headers and body it reports.
 * Malformed, cut or oversized replies end as status 404, though body bytes delivered before the
 * fault stay delivered. `feed` may settle the result by itself; where the reply's end is marked by
 * the closing connection, `finish` settles it.
 */
#include "utils/http/http_reply_reader.h"

#include <gtest/gtest.h>

namespace reef::test {
namespace {

// The reader's callbacks write to `headers` and `body` through `this`, so a `Reading` must stay
// where it was made. Both callbacks return true to let the reading go on.
struct Reading {
    HttpHeaders headers;
    std::string body;
    HttpReplyReader reader{{.head =
                                [this](int, const HttpHeaders& head) {
                                    headers = head;
                                    return true;
                                },
                            .body =
                                [this](std::string_view piece) {
                                    body += piece;
                                    return true;
                                }}};
};

TEST(HttpReply, GivesTheSameStatusAndBodyWhereverItIsSplit) {
    struct Case {
        std::string reply;
        int status;
        std::string body;
        // True where `feed` alone leaves the result open, as with a body of no given length or a
        // reply that is cut short.
        bool needsClose = false;
    };
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    // The Content-Length of 1 is there to be overruled by the chunks. Sizes are hexadecimal: "A"
    // announces ten bytes, which "0123\r\n6789" fills, its line break included. A size of 1
    // followed by sixteen zeros is 2^64, too large for 64 bits, and fails the reply.
    const std::string chunked = ok + "Transfer-Encoding: chunked\r\nContent-Length: 1\r\n\r\n";
    const std::vector<Case> cases{
        {ok + "Content-Length: 4\r\n\r\nfishes", 200, "fish"},
        {ok + "content-length:0\n\n", 200, ""},
        {"HTTP/1.0 500\r\n\r\noops", 500, "oops", true},
        {"HTTP/1.1 100 Continue\r\nContent-Length: 9\r\n\r\nHTTP/1.1 206 Part\r\nContent-Length: 1\r\n\r\nx", 206, "x"},
        {"HTTP/1.1 304 Not Modified\r\nContent-Length: 9\r\n\r\n", 304, ""},
        {chunked + "2;note\r\nab\r\nA\r\n0123\r\n6789\r\n0\r\nTrailer: 1\r\n\r\n", 200, "ab0123\r\n6789"},
        {"{\"bare\": 1}", 200, "{\"bare\": 1}", true},
        {"ok", 200, "ok", true},
        {"", 404, "", true},
        {"HTTP/1.1 404 Not Found\r\n\r\nsorry", 404, ""},
        {"HTTP/1.1 20 OK\r\n\r\n", 404, ""},
        {ok + "no colon\r\n\r\n", 404, ""},
        {ok + " folded onto nothing\r\n\r\n", 404, ""},
        {ok + "Content-Le", 404, "", true},
        {ok + "Content-Length: 9\r\n\r\ncut", 404, "cut", true},
        {chunked + "2\r\nab\r\n", 404, "ab", true},
        {chunked + "2\r\nab\r\nzz\r\n", 404, "ab"},
        {chunked + "2\r\nabc\r\n0\r\n\r\n", 404, "ab"},
        {chunked + "10000000000000000\r\n", 404, ""},
    };
    for (const auto& [reply, status, body, needsClose] : cases) {
        // Both ends are included, so an empty first or second piece is tried too.
        for (std::size_t split = 0; split <= reply.size(); ++split) {
            SCOPED_TRACE(reply.substr(0, split) + "|" + reply.substr(split));
            Reading reading;
            reading.reader.feed(reply.substr(0, split));
            reading.reader.feed(reply.substr(split));
            // Checked before `finish`, which must then leave a settled result unchanged.
            ASSERT_EQ(reading.reader.result().has_value(), !needsClose);
            reading.reader.finish();
            ASSERT_EQ(reading.reader.result(), status);
            ASSERT_EQ(reading.body, body);
        }
    }
}

TEST(HttpReply, FoldsAndJoinsHeaders) {
    Reading reading;
    // Names are lowered while values keep their case. The tab line continues "a" as "a b", the
    // second Via is joined with a comma, and "c:1" shows that only the first colon divides name
    // from value.
    reading.reader.feed("HTTP/1.1 200 OK\r\nX-Signature:  aB==\r\nVia: a\r\n\tb\r\nVIA: c:1\r\n\r\n");
    EXPECT_EQ(reading.headers, (HttpHeaders{{"x-signature", "aB=="}, {"via", "a b, c:1"}}));
}

TEST(HttpReply, AnEndlessHeadIsGivenUp) {
    // One filler never ends its line, the other adds well-formed headers. Either makes 8 * 10,000
    // = 80,000 bytes without a blank line, and the result must come without `finish`.
    for (const char* filler : {"aaaaaaaa", "A: bcd\r\n"}) {
        Reading reading;
        reading.reader.feed("HTTP/1.1 200 OK\r\n");
        for (int i = 0; i < 10'000; ++i) reading.reader.feed(filler);
        EXPECT_EQ(reading.reader.result(), 404);
    }
}

}  // namespace
}  // namespace reef::test
