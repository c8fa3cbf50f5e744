/*
 * Checks how TextFilter reads a word list and then judges and masks text with it. Each test writes
 * its list to a file and loads it through init(), and entries take the form of a phrase, a bar and
 * a level.
 */
#include "utils/text_filter.h"

#include "support/system_test.h"

namespace reef::test {
namespace {

class WordFilter : public SystemTest {
protected:
    void load(const std::string& list) {
        put("words.dat", list);
        ASSERT_TRUE(words.init("words.dat"));
    }

    TextFilter words;
};

TEST_F(WordFilter, RefusesEveryListedPhraseAndMasksByLevel) {
    // "abc" is listed twice, differing in case, and the later level 2 wins: the text is masked,
    // whereas level 3, as for "high", gives no text at all. Level 0 refuses a phrase but leaves it
    // readable.
    load("abc|3\nAbc| 2\r\nzero|0\nhigh|3\n笨蛋|1\naa|1\naab|3\n");
    struct Case {
        const char* text;
        bool valid;
        std::optional<std::string> masked;
    };
    for (const auto& [text, valid, masked] : {Case{"xABCx", false, "x***x"},
                                              {"a zero", false, "a zero"},
                                              {"HIGHer", false, std::nullopt},
                                              {"大笨蛋啊", false, "大**啊"},
                                              {"aaa aab", false, "**a **b"},
                                              {"笨 蛋\xff\x80", true, "笨 蛋\xff\x80"},
                                              {"", true, ""}}) {
        EXPECT_EQ(words.isValid(text), valid) << text;
        EXPECT_EQ(words.filter(text), masked) << text;
    }
    // With 4 as the second argument a level 3 phrase is masked instead of rejected, with one mask
    // for each character.
    EXPECT_EQ(words.filter("high", 4, "鱼"), "鱼鱼鱼鱼");
}

TEST_F(WordFilter, SkipsMalformedEntries) {
    const std::string longest(20, 'm');
    // Passed over are a single character, 21 characters, a missing level, a second bar, a missing
    // bar and a missing phrase. Twenty characters are still accepted.
    load("鱼|1\n" + std::string(21, 'n') + "|1\nempty|\nthree|1|2\nnone\n|1\n" + longest + "|1");
    EXPECT_TRUE(words.isValid("鱼 empty three none " + std::string(21, 'n')));
    EXPECT_FALSE(words.isValid(longest));
}

TEST_F(WordFilter, ANewListReplacesTheOldUnlessItIsUnreadable) {
    load("old|1");
    load("new|1");
    // A failed init() keeps the list loaded before it, so "new" is still refused.
    EXPECT_FALSE(words.init("missing.dat"));
    EXPECT_TRUE(words.isValid("old"));
    EXPECT_FALSE(words.isValid("new"));
}

}  // namespace
}  // namespace reef::test
