#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/game.h"

namespace reef::test {

struct GalleryOptions {
    /// The name of the node that is shown, where that is not the entry's key.
    std::string subject;
    /// The name of a panel that covers the rest of the subject on purpose: only its buttons must be within reach.
    std::string front;
    /// How long the screen is left to its animations before it is drawn and checked.
    double settleTime = 1;
};

/// For a screen under the step guide, whose overlay covers the rest on purpose.
inline const GalleryOptions GUIDE_IN_FRONT{.front = "play_guide.guide_view"};

/// One picture of the gallery, and one case of the sweep that checks every screen. A feature defines its entries in
/// tests/gallery/FEATURE.cpp. `show` gets a game whose client has not started yet: it seeds the server with believable
/// data (long names, large numbers), starts the client and opens the screen. It runs once for each language, so it taps
/// by name or through `_LANG`.
///
///     const GalleryEntry mail{MAIL_VIEW, [](Game& game) { ... }};                // MAIL_VIEW.png
///     const GalleryEntry noMail{MAIL_VIEW, "empty", [](Game& game) { ... }};     // MAIL_VIEW-empty.png
struct GalleryEntry {
    using Show = std::function<void(Game&)>;

    GalleryEntry(std::string_view key, Show show, GalleryOptions options = {});
    GalleryEntry(std::string_view key, std::string_view state, Show show, GalleryOptions options = {});
    GalleryEntry(const GalleryEntry&) = delete;
    GalleryEntry& operator=(const GalleryEntry&) = delete;

    /// Filled before `main`.
    static const std::vector<const GalleryEntry*>& all();

    std::string key;
    /// The key, and the state after a hyphen.
    std::string name;
    Show show;
    GalleryOptions options;
};

/// What is wrong with a screen as it stands: captions that overflow or that are drawn in letters smaller than the art
/// rules allow, and buttons that are off the screen or cannot be hit. Buttons are looked for in `front` only. Lists are
/// left scrolled.
std::vector<std::string> layoutFaults(Node& subject, Node& front);

/// The English texts among `nodes` that write an amount of five or more digits without setting its thousands apart.
std::vector<std::string> unseparatedAmounts(const std::vector<Node*>& nodes);

/// The lines of the Chinese texts on the screen, pop-ups included, that the width ended where a reader sees something
/// broken: a word, a number and its unit, a date and its time, an ordinal, punctuation parted from its word, or a
/// letter left alone on the last line. A line that had no other place to end is no fault.
std::vector<std::string> lineBreakFaults();

/// Closes the screen and tells whether it is gone, or whether something still holds on to it.
bool goesWhenClosed(Node& subject, Player& player);

}  // namespace reef::test
