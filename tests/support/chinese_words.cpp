/*
 * Works out which stretches of a Chinese text a line break must not cut. The package's lists are
 * read once and kept; `wordsOf` marks where listed words occur and adds what ICU's dictionary
 * finds between them, and `cutsAWord` tests one break position against the result.
 */
#include "support/chinese_words.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>

#include "engine/base/strings.h"
#include "engine/system/files.h"
#include "engine/text/line_breaker.h"
#include "support/game.h"

namespace reef::test {

// The basic block of unified ideographs. Digits, Latin letters and punctuation such as 。 fall
// outside it.
bool isChineseLetter(char32_t c) {
    return c >= 0x4E00 && c <= 0x9FFF;
}

const ChineseWordLists& ChineseWordLists::ofPackage() {
    static const ChineseWordLists lists = [] {
        const std::string package = packagePath();
        ChineseWordLists made;
        made.joined = parseJoinedWords(readFile(package + "res/text/joined_words.txt").value());
        const auto table = nlohmann::json::parse(readFile(package + "src/config/lang_cn.json").value());
        for (const auto& [key, value] : table.items()) {
            const std::u32string text = decodeUtf8(value.get<std::string>());
            // A text that begins with 元, 万 or 亿 is what follows an amount ("500" + "元购物卡", "58" + "万金币").
            if (text.size() >= 2 && text.size() <= 4 && std::all_of(text.begin(), text.end(), isChineseLetter) &&
                std::u32string_view(U"元万亿").find(text.front()) == std::u32string_view::npos)
                made.names.push_back(text);
        }
        return made;
    }();
    return lists;
}

std::vector<std::pair<size_t, size_t>> wordsOf(std::u32string_view text, const std::vector<std::u32string>& listed) {
    std::vector<std::pair<size_t, size_t>> words;
    // True at a position where a break would cut a listed word: one at [2, 5) marks 3 and 4, but
    // not its ends. The extra element lets the end of the text be looked up too.
    std::vector<bool> insideListed(text.size() + 1, false);
    for (const std::u32string& word : listed) {
        // Searching on from the next letter also finds occurrences that overlap.
        for (size_t at = text.find(word); at != text.npos; at = text.find(word, at + 1)) {
            words.emplace_back(at, at + word.size());
            for (size_t inside = at + 1; inside < at + word.size(); ++inside) insideListed[inside] = true;
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> found(icu::BreakIterator::createWordInstance(icu::Locale("zh"), status));
    icu::UnicodeString units;
    std::vector<size_t> characterAt;
    // ICU counts UTF-16 units, and a letter above U+FFFF takes two. For one such letter followed
    // by 鱼 the table is 0, 0, 1, and then 2 for the end, so boundary 2 maps to letter 1.
    for (size_t at = 0; at < text.size(); ++at) {
        units.append(static_cast<UChar32>(text[at]));
        characterAt.resize(static_cast<size_t>(units.length()), at);
    }
    characterAt.push_back(text.size());
    found->setText(units);
    size_t begin = 0;
    for (int32_t end = found->next(); end != icu::BreakIterator::DONE; end = found->next()) {
        const size_t next = characterAt[static_cast<size_t>(end)];
        const bool letters = std::all_of(text.begin() + begin, text.begin() + next, isChineseLetter);
        // With a listed word at [2, 5), a dictionary word at [2, 4) is dropped because it ends
        // inside. One equal to the listed word is added again, which makes no difference to
        // `cutsAWord`.
        if (letters && next - begin >= 2 && next - begin <= 4 && !insideListed[begin] && !insideListed[next]) {
            words.emplace_back(begin, next);
        }
        begin = next;
    }
    return words;
}

// Both comparisons are strict, as a break at a word's edge keeps it whole: for [2, 5), positions 3
// and 4 cut.
bool cutsAWord(const std::vector<std::pair<size_t, size_t>>& words, size_t at) {
    return std::any_of(words.begin(), words.end(),
                       [at](const auto& word) { return word.first < at && at < word.second; });
}

}  // namespace reef::test
