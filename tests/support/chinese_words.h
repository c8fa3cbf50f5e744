#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace reef::test {

bool isChineseLetter(char32_t c);

/// The words of the game's lists that lines keep whole, as the font library reads them, and the names and captions of
/// the Chinese text table: its texts of two to four letters, such as 竞技场 and 狂暴烈焰.
struct ChineseWordLists {
    std::vector<std::u32string> joined;
    std::vector<std::u32string> names;

    static const ChineseWordLists& ofPackage();
};

/// The words of a text that a reader expects a line to keep whole, each as [begin, end): those of `listed`, and those
/// that the dictionary finds, of two to four letters, where none of them runs across a listed word.
std::vector<std::pair<size_t, size_t>> wordsOf(std::u32string_view text, const std::vector<std::u32string>& listed);

bool cutsAWord(const std::vector<std::pair<size_t, size_t>>& words, size_t at);

}  // namespace reef::test
