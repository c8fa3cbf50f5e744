#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Reads the tag format of rich texts, such as "<font color=#00ff00 >12:30</font><br />". The parser gives no meaning
/// to tag names; HTMLLabel does.
namespace reef::markup_parser {

using Value = std::variant<std::string, double, bool>;
using Attributes = std::map<std::string, Value, std::less<>>;

/// A stretch of text with the tag that directly encloses it, or a self-closing tag.
struct Element {
    /// Lower case; empty for a tag without a name.
    std::string labelname;
    /// Absent for a self-closing tag, and never empty.
    std::optional<std::string> content;
    Attributes attributes;

    const Value* find(std::string_view attribute) const;
    /// The attribute when it is text, else "".
    std::string_view text(std::string_view attribute) const;
    /// The attribute when it is a number, quoted or not.
    std::optional<double> number(std::string_view attribute) const;

    bool operator==(const Element&) const = default;
};

/// The elements in the order of the text. Never fails: malformed markup gives fewer elements and a log line.
std::vector<Element> parse(std::string_view markup);

std::string parseLabelname(std::string_view tag);
Attributes parseLabelHead(std::string_view tag);
/// Nothing for an empty stretch of a start tag.
std::optional<Element> parseLabelWithContent(std::string_view tag, std::string_view content, bool selfClosing);
bool checkLabelMatch(std::string_view startTag, std::string_view endTag);
/// A finite decimal or "0x" number that fills the whole text.
std::optional<double> parseNumber(std::string_view text);

}  // namespace reef::markup_parser

namespace reef {

/// Makes `plain` safe to put between the tags of a markup text: HTMLLabel shows it letter for letter. Every name or
/// message that another player wrote goes through this.
std::string escapeMarkup(std::string_view plain);
/// The text that an element's content stands for.
std::string unescapeMarkup(std::string_view content);

}  // namespace reef
