/*
 * Offers text helpers that work on bytes, and UTF-8 helpers that go through char32_t so that
 * positions count code points. Decoding replaces whatever is malformed, so the character functions
 * accept any bytes.
 */
#include "engine/base/strings.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <iterator>

namespace reef {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xfffd;

char upper(char c) {
    // Leaves bytes above ASCII alone, so UTF-8 sequences survive, and does not depend on the
    // locale.
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string toUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), upper);
    return result;
}

std::string toLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), lower);
    return result;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a == b || std::ranges::equal(a, b, {}, upper, upper));
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return {};
    // For "  ab " first is 2 and the last match is 3, which gives a length of 2.
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

// The fields are views into `text` and are valid only as long as its characters are. "a,,b" gives
// "a", "" and "b"; an empty text gives one empty field.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        fields.push_back(text.substr(0, end));
    }
    fields.push_back(text);
    return fields;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever, so it leaves the text unchanged. Replaced text is
    // not searched again: "aaa" with "aa" to "a" gives "aa".
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    for (auto next = text.begin(); next != text.end();) {
        const auto invalid = utf8::find_invalid(next, text.end());
        // The unchecked decoder is enough here, because find_invalid has just validated this
        // stretch.
        utf8::unchecked::utf8to32(next, invalid, std::back_inserter(characters));
        if (invalid == text.end()) break;
        characters += REPLACEMENT_CHARACTER;
        // Moves on by a single byte, so a sequence cut off after two of its three bytes yields two
        // replacement characters.
        next = invalid + 1;
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t c : characters) {
        // Surrogates and values above 0x10ffff have no UTF-8 form.
        const bool valid = c <= 0x10ffff && (c < 0xd800 || c > 0xdfff);
        utf8::unchecked::append(valid ? c : REPLACEMENT_CHARACTER, std::back_inserter(text));
    }
    return text;
}

std::size_t utf8Length(std::string_view text) {
    return decodeUtf8(text).size();
}

std::string utf8Substring(std::string_view text, std::size_t first, std::size_t count) {
    const std::u32string characters = decodeUtf8(text);
    // substr throws when the start lies past the end; the clamp makes that case an empty result.
    return encodeUtf8(std::u32string_view(characters).substr(std::min(first, characters.size()), count));
}

}  // namespace reef
