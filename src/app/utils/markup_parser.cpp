/*
 * Splits markup into a flat list of elements, each a stretch of text with its enclosing tag's name
 * and attributes. `parse` first makes sure that tags surround the text, then `findTags` locates
 * them and `Parser` walks them with a stack of open tags. Nested tags do not inherit attributes
 * from outer ones. The escaping at the end swaps angle brackets for other characters, so that
 * `findTags` does not see them.
 */
#include "app/utils/markup_parser.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace reef::markup_parser {
namespace {

constexpr size_t NONE = std::string_view::npos;
// '>' is among the ends because the tag text handed to `parseLabelHead` includes its closing
// bracket.
constexpr std::string_view VALUE_ENDS = " \t\n\r\f\v>";
constexpr std::string_view QUOTES = "'\"";

bool isLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isNameCharacter(char c) {
    return isLetterOrDigit(c) || c == '_';
}

/// Where a tag stands in the text; `end` is just after its '>'.
struct Tag {
    size_t begin = 0;
    size_t end = 0;
};

/// The outermost balanced pairs of '<' and '>', in order.
std::vector<Tag> findTags(std::string_view text) {
    std::vector<Tag> tags;
    // Positions of '<' still waiting for a '>'. One that never gets its partner yields no tag and
    // stays plain text.
    std::vector<size_t> unbalanced;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '<') unbalanced.push_back(at);
        if (text[at] != '>' || unbalanced.empty()) continue;
        const Tag tag{unbalanced.back(), at + 1};
        // Tags nested inside the new one are dropped next: in "<a<b>>" the inner "<b>" is found
        // first, then gives way to the whole.
        unbalanced.pop_back();
        while (!tags.empty() && tags.back().begin > tag.begin) tags.pop_back();
        tags.push_back(tag);
    }
    return tags;
}

// Requires two separate tags with something between them, one at the very start and one at the
// very end. A lone "<br />" or a text such as "a<b>c</b>" does not count and gets wrapped by
// `parse`.
bool isEnclosed(std::string_view text) {
    const std::vector<Tag> tags = findTags(text);
    return !tags.empty() && tags.front().begin == 0 && tags.back().end == text.size() &&
           tags.front().end < tags.back().begin;
}

Value parseValue(std::string_view text) {
    const size_t firstQuote = text.find_first_of(QUOTES);
    const size_t lastQuote = text.find_last_of(QUOTES);
    // Quotes force text: '12' in quotes stays a string, while a bare 12 becomes a number. At least
    // one character must stand between the quotes.
    if (firstQuote != NONE && lastQuote > firstQuote + 1) {
        return std::string(text.substr(firstQuote + 1, lastQuote - firstQuote - 1));
    }
    const std::string lower = toLower(text);
    if (lower == "true" || lower == "false") return lower == "true";
    // Tried before falling back to text, so "0x10" becomes 16 while "#00ff00" remains a string.
    if (const auto number = parseNumber(text)) return *number;
    return std::string(text);
}

/// One pass over a text, with the stack of the tags that are open.
class Parser {
public:
    // Only a view is kept, so the text must outlive the parser.
    explicit Parser(std::string_view text) : text_(text) {}

    std::vector<Element> run() && {
        for (const Tag tag : findTags(text_)) {
            if (textOf(tag).starts_with("</")) {
                disposeLabelTail(tag, false);
            } else if (textOf(tag).ends_with("/>")) {
                disposeLabelSelfClosing(tag);
            } else {
                disposeLabelHead(tag);
            }
        }
        return std::move(elements_);
    }

private:
    struct OpenTag {
        std::string_view text;
        /// Where the tag's next stretch of text begins.
        size_t boundary = 0;
    };

    void disposeLabelHead(Tag tag) {
        // A new tag ends the enclosing tag's current stretch. In "<font>a<b>c</b>d</font>" this
        // records "a" for font; the end tags then record "c" for b and "d" for font.
        if (const OpenTag* enclosing = peekstack()) record(*enclosing, tag, false);
        pushstack({textOf(tag), tag.end});
    }

    void disposeLabelTail(Tag tag, bool selfClosing) {
        // The open tag leaves the stack even if the names turn out to differ. An end tag with
        // nothing open is ignored.
        const std::optional<OpenTag> open = popstack();
        if (!open) return;
        if (!checkLabelMatch(open->text, textOf(tag))) {
            return logInfo("markup_parser # error: label can not match({}, {})", open->text, textOf(tag));
        }
        record(*open, tag, selfClosing);
        // The enclosing tag's next stretch starts after this end tag, so the inner text is not
        // recorded twice.
        if (OpenTag* enclosing = peekstack()) enclosing->boundary = tag.end;
    }

    void disposeLabelSelfClosing(Tag tag) {
        // Treated as a start and an end in one: the head records the text before the tag and
        // pushes it, and the tail pops it again and moves the enclosing boundary past it.
        disposeLabelHead(tag);
        disposeLabelTail(tag, true);
    }

    void record(const OpenTag& open, Tag upTo, bool selfClosing) {
        const auto content = selfClosing ? std::string_view() : text_.substr(open.boundary, upTo.begin - open.boundary);
        if (auto element = parseLabelWithContent(open.text, content, selfClosing)) {
            elements_.push_back(std::move(*element));
        }
    }

    void pushstack(OpenTag tag) { open_.push_back(tag); }
    OpenTag* peekstack() { return open_.empty() ? nullptr : &open_.back(); }
    std::optional<OpenTag> popstack() {
        if (open_.empty()) return std::nullopt;
        const OpenTag top = open_.back();
        open_.pop_back();
        return top;
    }

    std::string_view textOf(Tag tag) const { return text_.substr(tag.begin, tag.end - tag.begin); }

    std::string_view text_;
    std::vector<OpenTag> open_;
    std::vector<Element> elements_;
};

}  // namespace

const Value* Element::find(std::string_view attribute) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? nullptr : &found->second;
}

std::string_view Element::text(std::string_view attribute) const {
    // `get_if` accepts the null pointer that `find` returns for an absent attribute, and gives
    // null for another type as well.
    const auto* value = std::get_if<std::string>(find(attribute));
    return value ? std::string_view(*value) : std::string_view();
}

std::optional<double> Element::number(std::string_view attribute) const {
    if (const auto* value = std::get_if<double>(find(attribute))) return *value;
    // Reached for quoted numbers. For an absent or boolean attribute the text is empty, which is
    // no number.
    return parseNumber(text(attribute));
}

std::vector<Element> parse(std::string_view markup) {
    if (isEnclosed(markup)) return Parser(markup).run();
    // The wrapper gives loose text a tag to belong to, so "hi" becomes one font element. The
    // elements own their strings and outlive this local text.
    const std::string enclosed = "<font>" + std::string(markup) + "</font>";
    return Parser(enclosed).run();
}

std::string parseLabelname(std::string_view tag) {
    // Skips "<" and "</" alike, which lets `checkLabelMatch` compare "<Font color=red>" with
    // "</font>": both give "font".
    const auto begin = std::ranges::find_if(tag, isLetterOrDigit);
    if (begin == tag.end()) logInfo("markup_parser # error: label name not found");
    return toLower(std::string_view(begin, std::find_if_not(begin, tag.end(), isLetterOrDigit)));
}

Attributes parseLabelHead(std::string_view tag) {
    Attributes attributes;
    // Works outwards from each '=': backwards over the name, forwards to the end of the value. A
    // repeated attribute keeps its last value.
    for (size_t equals = tag.find('='); equals != NONE; equals = tag.find('=', equals + 1)) {
        size_t name = equals;
        while (name > 0 && isNameCharacter(tag[name - 1])) --name;
        const size_t end = std::min(tag.find_first_of(VALUE_ENDS, equals), tag.size());
        // Without a name or a value directly beside the '=', there is no attribute, as in "a = 5".
        if (name == equals || end == equals + 1) continue;
        attributes[toLower(tag.substr(name, equals - name))] = parseValue(tag.substr(equals + 1, end - equals - 1));
        // Resumes after the value, so a '=' inside it starts no new attribute: "src=a=b" gives
        // `src` the text "a=b".
        equals = end;
    }
    return attributes;
}

std::optional<Element> parseLabelWithContent(std::string_view tag, std::string_view content, bool selfClosing) {
    // Directly adjacent tags have no text between them and thus produce no element.
    if (content.empty() && !selfClosing) return std::nullopt;
    Element element{.labelname = parseLabelname(tag), .attributes = parseLabelHead(tag)};
    // These two names belong to the element's own fields, so a tag cannot set them as attributes.
    element.attributes.erase("labelname");
    element.attributes.erase("content");
    if (!selfClosing) element.content = content;
    return element;
}

bool checkLabelMatch(std::string_view startTag, std::string_view endTag) {
    return parseLabelname(startTag) == parseLabelname(endTag);
}

std::optional<double> parseNumber(std::string_view text) {
    // Sign and "0x" are taken off by hand because `from_chars` accepts neither a leading '+' nor
    // the hex prefix. "-0x10" is read as 16 and negated at the end.
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    if (hex) text.remove_prefix(2);
    // `from_chars` would itself accept a minus here, so a second sign as in "+-5" has to be
    // refused first.
    if (text.empty() || text.starts_with('-')) return std::nullopt;

    double number = 0;
    const char* end = text.data() + text.size();
    const auto read =
        std::from_chars(text.data(), end, number, hex ? std::chars_format::hex : std::chars_format::general);
    // Rejects trailing characters as in "12px", values out of range, and the words "inf" and
    // "nan", which `from_chars` reads as numbers.
    if (read.ec != std::errc() || read.ptr != end || !std::isfinite(number)) return std::nullopt;
    return negative ? -number : number;
}

}  // namespace reef::markup_parser

namespace reef {
namespace {

// The format has no escapes ("&lt;" is four letters), so brackets travel as two of the code points that Unicode keeps
// for a program's own use and that no text contains.
constexpr std::string_view ESCAPED_OPEN = "\uFDD0";
constexpr std::string_view ESCAPED_CLOSE = "\uFDD1";

}  // namespace

std::string escapeMarkup(std::string_view plain) {
    // Has to run on the plain text before it is joined with tags; on finished markup it would
    // replace the brackets of the tags too.
    return replaceAll(replaceAll(plain, "<", ESCAPED_OPEN), ">", ESCAPED_CLOSE);
}

std::string unescapeMarkup(std::string_view content) {
    // Belongs after parsing, on an element's content, since restored brackets would otherwise be
    // read as tags.
    return replaceAll(replaceAll(content, ESCAPED_OPEN, "<"), ESCAPED_CLOSE, ">");
}

}  // namespace reef
