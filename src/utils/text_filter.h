#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace reef {

/// Checks what players type against a list of sensitive phrases, and masks them. Lengths are counted in characters,
/// and the case of A to Z does not matter.
class TextFilter {
public:
    static constexpr std::string_view WORD_LIST = "textFilter/textFilter.dat";
    static constexpr std::size_t MIN_PHRASE_LENGTH = 2;
    static constexpr std::size_t MAX_PHRASE_LENGTH = 20;
    static constexpr double HIGHLY_SENSITIVE_LEVEL = 3;
    static constexpr std::string_view REPL = "*";

    /// Reads a list of "phrase|level" lines. When the file cannot be read, the old list stays and the result is false.
    bool init(std::string_view fileName = WORD_LIST);

    /// Whether the text holds no listed phrase, of whatever level.
    bool isValid(std::string_view text) const;

    /// The text with each character of the phrases above level 0 replaced, shorter phrases first; nothing when it
    /// holds a phrase of the high level or above.
    std::optional<std::string> filter(std::string_view text, double highLevel = HIGHLY_SENSITIVE_LEVEL,
                                      std::string_view replacement = REPL) const;

private:
    void addEntry(std::string_view line);
    std::optional<double> levelOf(std::span<const std::string_view> characters) const;

    /// The levels of the lower-cased phrases, by the phrases' length.
    std::array<std::unordered_map<std::string, double>, MAX_PHRASE_LENGTH + 1> phrases_;
};

}  // namespace reef
