#include "gallery/gallery.h"

#include <cmath>

#include "engine/text/text_display.h"
#include "engine/ui/button.h"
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

std::vector<std::string> layoutFaults(Node& subject, Node& front, bool judgeLetters) {
    std::vector<std::string> faults;
    for (const Node* node : screen::shownNodes(subject)) {
        const auto* text = dynamic_cast<const TextDisplay*>(node);
        if (!text) continue;
        if (text->overflows())
            faults.push_back(fmt::format("\"{}\" overflows {}", text->shownText(), screen::pathOf(*node)));
        const Affine world = node->worldTransform();
        const float shown = text->letterSize() * std::hypot(world.c, world.d);
        if (judgeLetters && shown > 0 && shown < SMALLEST_LETTERS - SIZE_SLACK) {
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
