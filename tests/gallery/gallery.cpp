#include "gallery/gallery.h"

#include <array>
#include <cctype>
#include <cmath>

#include "engine/text/text_display.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "support/screen.h"

namespace reef::test {
namespace {

/// Long enough for a closing animation and for replies that were under way.
constexpr double CLOSING_PATIENCE = 2;
/// The smallest letters that the art rules allow, on the screen: a text that its box or a parent's scale makes smaller
/// needs more room instead.
constexpr float SMALLEST_LETTERS = 14;
/// What is drawn smaller than that by rounding alone.
constexpr float SIZE_SLACK = 0.25f;

std::vector<const GalleryEntry*>& entries() {
    static std::vector<const GalleryEntry*> defined;
    return defined;
}

/// Empty for a button that can be hit, or that is not meant to be: a disabled one, or one folded away behind a clip.
std::string buttonFault(const Button& button) {
    if (!button.isEnabled() || !button.isTouchEnabled()) return {};
    screen::reveal(button);
    // Revealing the buttons before it may have scrolled a list far enough to hide it, as a list's arrow hides at its
    // end.
    if (!button.isShown()) return {};
    if (screen::isClippedAway(button, button.worldBounds().center())) return {};
    return screen::reach(button).obstacle;
}

/// Fewer digits than this read at a glance without a separator.
constexpr std::size_t LONGEST_PLAIN_AMOUNT = 4;

/// Words of a label's name that say it holds a number that is not an amount: a whole word, or a part of one.
constexpr std::array NON_AMOUNT_WORDS{"id", "time", "date", "year"};
constexpr std::array NON_AMOUNT_PARTS{"phone", "qq", "account", "number", "code", "version"};
/// Words of a text that say what its numbers are.
constexpr std::array NON_AMOUNT_CAPTIONS{"ID", "QQ", "number", "Number"};

/// Labels that hold drawn numbers, codes and sums of times, whose names do not say so: a view's name and the label's.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> DRAWN_NUMBER_LABELS{{
    {"LUCKY_GUESS_RESULT", "txtRightNum"},  // the winning number
    {"LUCKY_GUESS_RESULT", "txtContent1"},  // the player's guesses
    {"FUND_FORMULA", "txtResult"},          // the sums and numbers that give the lucky number
}};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// The words of a name such as "txtPhoneNumber" or "Text_playerId", in lower case.
std::vector<std::string> wordsOf(std::string_view name) {
    std::vector<std::string> words(1);
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool startsWord = (c >= 'A' && c <= 'Z') && i > 0 && !(name[i - 1] >= 'A' && name[i - 1] <= 'Z');
        if (!isLetter(c) || startsWord) {
            if (!words.back().empty()) words.emplace_back();
            if (!isLetter(c)) continue;
        }
        words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

bool hasWord(std::string_view text, std::string_view word) {
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const bool startsWord = at == 0 || !isLetter(text[at - 1]);
        const bool endsWord = at + word.size() == text.size() || !isLetter(text[at + word.size()]);
        if (startsWord && endsWord) return true;
    }
    return false;
}

/// Whether the label holds ids, phone numbers, codes, drawn numbers, times or versions rather than amounts, by what
/// it is: a box that the player types in, a name that says so, or a text that says what its numbers are.
bool holdsNoAmounts(const Node& node, std::string_view text) {
    if (dynamic_cast<const TextField*>(&node)) return true;
    for (const std::string& word : wordsOf(node.name())) {
        if (std::ranges::count(NON_AMOUNT_WORDS, word) > 0) return true;
        if (std::ranges::any_of(NON_AMOUNT_PARTS,
                                [&](const char* part) { return word.find(part) != std::string::npos; }))
            return true;
    }
    if (std::ranges::any_of(NON_AMOUNT_CAPTIONS, [&](const char* caption) { return hasWord(text, caption); }))
        return true;
    const std::string path = screen::pathOf(node);
    return std::ranges::any_of(DRAWN_NUMBER_LABELS, [&](const auto& label) {
        return node.name() == label.second && path.find(std::string(label.first) + "/") != std::string::npos;
    });
}

/// The first run of digits in `text` that is too long to stand unseparated, or an empty view. Digits that follow a
/// word belong to a name ("guest948110", where "x10000" is a count); digits that a point or colon joins to others are a
/// time or a version.
std::string_view longRunOfDigits(std::string_view text) {
    for (std::size_t start = 0; start < text.size();) {
        if (!isDigit(text[start])) {
            ++start;
            continue;
        }
        std::size_t end = start;
        while (end < text.size() && isDigit(text[end])) ++end;
        const bool named = start >= 2 && isLetter(text[start - 1]) && isLetter(text[start - 2]);
        const auto joins = [&](std::size_t at) {
            return at < text.size() && (text[at] == '.' || text[at] == ':') && at + 1 < text.size() &&
                   isDigit(text[at + 1]);
        };
        const bool joined = joins(end) || (start >= 2 && joins(start - 1) && isDigit(text[start - 2]));
        if (end - start > LONGEST_PLAIN_AMOUNT && !named && !joined) return text.substr(start, end - start);
        start = end;
    }
    return {};
}

}  // namespace

GalleryEntry::GalleryEntry(std::string_view key, Show show, GalleryOptions options)
    : GalleryEntry(key, {}, std::move(show), std::move(options)) {}

GalleryEntry::GalleryEntry(std::string_view key, std::string_view state, Show show, GalleryOptions options)
    : key(key),
      name(state.empty() ? std::string(key) : fmt::format("{}-{}", key, state)),
      show(std::move(show)),
      options(std::move(options)) {
    entries().push_back(this);
}

const std::vector<const GalleryEntry*>& GalleryEntry::all() {
    return entries();
}

std::vector<std::string> layoutFaults(Node& subject, Node& front) {
    std::vector<std::string> faults;
    for (const Node* node : screen::shownNodes(subject)) {
        const auto* text = dynamic_cast<const TextDisplay*>(node);
        if (!text) continue;
        if (text->overflows())
            faults.push_back(fmt::format("\"{}\" overflows {}", text->shownText(), screen::pathOf(*node)));
        const Affine world = node->worldTransform();
        const float shown = text->letterSize() * std::hypot(world.c, world.d);
        if (shown > 0 && shown < SMALLEST_LETTERS - SIZE_SLACK) {
            faults.push_back(
                fmt::format("\"{}\" is drawn at {:.1f} points in {}", text->shownText(), shown, screen::pathOf(*node)));
        }
    }
    for (const Node* node : screen::shownNodes(front)) {
        const auto* button = dynamic_cast<const Button*>(node);
        const std::string fault = button ? buttonFault(*button) : "";
        if (!fault.empty()) faults.push_back(fmt::format("{} cannot be hit: {}", screen::pathOf(*node), fault));
    }
    return faults;
}

std::vector<std::string> unseparatedAmounts(const std::vector<Node*>& nodes) {
    std::vector<std::string> faults;
    for (const Node* node : nodes) {
        const auto* text = dynamic_cast<const TextDisplay*>(node);
        if (!text) continue;
        const std::string shown = text->shownText();
        const std::string_view digits = longRunOfDigits(shown);
        if (!digits.empty() && !holdsNoAmounts(*node, shown))
            faults.push_back(fmt::format("\"{}\" in {} writes {} unseparated", shown, screen::pathOf(*node), digits));
    }
    return faults;
}

bool goesWhenClosed(Node& subject, Player& player) {
    const std::weak_ptr<Node> closed = subject.ref();
    if (ViewBase* view = viewManager->getViewByName(subject.name()); view == &subject) {
        viewManager->close(*view);
    } else {
        // What was not opened by key goes as it does on a return to the login screen.
        viewManager->init();
    }
    for (double waited = 0; !closed.expired() && waited < CLOSING_PATIENCE; waited += Player::FRAME) {
        player.waitFrames();
    }
    // Whatever the screen left running gets its chance to reach for it.
    player.wait(Player::REACTION_TIME);
    return closed.expired();
}

}  // namespace reef::test
