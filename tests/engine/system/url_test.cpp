/*
 * Checks how addresses are split, how references are resolved against a base, and how form fields
 * are encoded and read back.
 */
#include "engine/system/url.h"

#include <gtest/gtest.h>

namespace reef::test {
namespace {

TEST(Urls, AreSplitIntoHostPortAndTarget) {
    struct Case {
        const char* text;
        const char* host;
        int port;
        const char* target;
    };
    for (const auto& [text, host, port, target] : {
             // A port of 0 stands for none given, as value_or(0) below turns an absent port into
             // 0. In the last case the existing %20 is not escaped twice, and the line break is
             // escaped so that it cannot end a request line.
             Case{"http://example.com", "example.com", 0, "/"},
             {"HTTP://example.com:/a/?b=1#c", "example.com", 0, "/a/?b=1#c"},
             {"http://[::1]:8080/a;p//b", "::1", 8080, "/a;p//b"},
             {"http://h/中 a%20\r\n", "h", 0, "/%E4%B8%AD%20a%20%0D%0A"},
         }) {
        const auto url = Url::parse(text);
        ASSERT_TRUE(url) << text;
        EXPECT_EQ(url->scheme, "http");
        EXPECT_EQ(url->host, host);
        EXPECT_EQ(url->port.value_or(0), port);
        EXPECT_EQ(url->target(), target);
    }
    for (const char* text : {"", "/a", "example.com/a", "http://", "http:///a", "http://h:65536", "http://h:x"}) {
        EXPECT_FALSE(Url::parse(text)) << text;
    }
}

TEST(Urls, ResolveReferences) {
    const Url base = *Url::parse("http://[::1]:81/a/b?q");
    // The last step "b" and the query are dropped, ".." then removes "a", and "/c?r" remains.
    EXPECT_EQ(base.resolve("../c?r")->toString(), "http://[::1]:81/c?r");
    EXPECT_EQ(base.resolve("/d/")->toString(), "http://[::1]:81/d/");
    EXPECT_EQ(base.resolve("//other/e")->toString(), "http://other/e");
    EXPECT_FALSE(base.resolve("mailto:ann"));
}

TEST(Urls, FormsCarryAnyValue) {
    const FormFields fields{{"v", "a&b=c 中+"}, {"empty", ""}};
    EXPECT_EQ(encodeForm(fields), "v=a%26b%3Dc%20%E4%B8%AD%2B&empty=");
    EXPECT_EQ(decodeForm(encodeForm(fields)), fields);
    // Decoding is lenient: broken escapes stay as text, the empty piece between the two "&" is
    // skipped, and a name without "=" gets an empty value.
    EXPECT_EQ(decodeForm("a=1+2%zz%4&&b"), (FormFields{{"a", "1 2%zz%4"}, {"b", ""}}));
}

}  // namespace
}  // namespace reef::test
