/*
 * Finds listed phrases by looking up runs of 2 to 20 characters in a table kept per length. `init`
 * fills the table, and both checks cut the text into UTF-8 characters first, so that a phrase
 * cannot match from the middle of one. `isValid` only asks whether a phrase is listed, while
 * `filter` weighs its level.
 */
#include "utils/text_filter.h"

#include <algorithm>
#include <vector>

#include "engine/base/strings.h"
#include "engine/system/files.h"

namespace reef {
namespace {

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

/// Takes malformed UTF-8 too, and loses no byte of it.
std::vector<std::string_view> charactersOf(std::string_view text) {
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        // Starting one byte on makes each piece at least a byte long, so a stray continuation byte
        // in front cannot stall the loop.
        const auto next = std::find_if_not(text.begin() + 1, text.end(), continuesCharacter);
        characters.emplace_back(text.begin(), next);
        text = {next, text.end()};
    }
    return characters;
}

}  // namespace

bool TextFilter::init(std::string_view fileName) {
    const auto list = files().read(fileName);
    if (!list) return false;
    phrases_ = {};
    for (const auto& line : split(*list, '\n')) addEntry(line);
    return true;
}

void TextFilter::addEntry(std::string_view line) {
    const std::size_t bar = line.find('|');
    if (bar == line.npos) return;
    const std::string_view phrase = line.substr(0, bar);
    const std::size_t length = charactersOf(phrase).size();
    const auto level = parseNumber<double>(line.substr(bar + 1));
    // The length check also keeps the index inside `phrases_`. "Foo|2" is stored as "foo" with
    // level 2 under length 3; a repeated phrase takes the later level.
    if (level && length >= MIN_PHRASE_LENGTH && length <= MAX_PHRASE_LENGTH) phrases_[length][toLower(phrase)] = *level;
}

std::optional<double> TextFilter::levelOf(std::span<const std::string_view> characters) const {
    const auto& phrases = phrases_[characters.size()];
    if (phrases.empty()) return std::nullopt;
    std::string phrase;
    for (const std::string_view character : characters) phrase += character;
    const auto found = phrases.find(toLower(phrase));
    if (found == phrases.end()) return std::nullopt;
    return found->second;
}

bool TextFilter::isValid(std::string_view text) const {
    const auto characters = charactersOf(text);
    for (std::size_t length = MIN_PHRASE_LENGTH; length <= MAX_PHRASE_LENGTH; ++length) {
        // Added on the left, since a text shorter than `length` would make an unsigned subtraction
        // wrap.
        for (std::size_t start = 0; start + length <= characters.size(); ++start) {
            if (levelOf(std::span(characters).subspan(start, length))) return false;
        }
    }
    return true;
}

std::optional<std::string> TextFilter::filter(std::string_view text, double highLevel,
                                              std::string_view replacement) const {
    std::string result(text);
    for (std::size_t length = MIN_PHRASE_LENGTH; length <= MAX_PHRASE_LENGTH; ++length) {
        // The views point into `result`, so it is replaced only after the pass, and cut again for
        // the next.
        const auto characters = charactersOf(result);
        std::string masked;
        for (std::span rest(characters); !rest.empty();) {
            const double level = rest.size() < length ? 0 : levelOf(rest.first(length)).value_or(0);
            if (level > 0 && level >= highLevel) return std::nullopt;
            // A masked phrase is skipped whole: with "aa" at level 1, "aaa" becomes "**a".
            const std::size_t taken = level > 0 ? length : 1;
            for (const std::string_view character : rest.first(taken)) masked += level > 0 ? replacement : character;
            rest = rest.subspan(taken);
        }
        result = std::move(masked);
    }
    return result;
}

}  // namespace reef
