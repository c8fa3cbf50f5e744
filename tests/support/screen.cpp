/*
 * Walks the scene to tell what is visible, what a label stands for and whether a finger could get
 * to it. Everything rests on the list that collectShown builds in drawing order: a node's place in
 * it is its height, by which find ranks views and obstacleAt tells a cover from a background.
 * Labels are tried as names and captions, then as paths. For touches, reach tries several points
 * of a node, and obstacleAt puts each to the touch dispatcher's own hit test.
 */
#include "support/screen.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <span>

#include "app/views/view_base.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/text/text_display.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace reef::test::screen {
namespace {

/// Where a finger tries a node, as fractions of its size: the middle first, then around it.
constexpr Vec2 AIMS[] = {{0.5f, 0.5f}, {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.25f}, {0.5f, 0.75f}};

// An invisible node hides its whole subtree. Children with a negative z-order are drawn before
// their parent and the others after it: with children at -1, 0 and 2, the order is -1, the node,
// 0, 2. This relies on the children being sorted by z-order.
void collectShown(Node& node, std::vector<Node*>& nodes) {
    if (!node.isVisible()) return;
    // A text widget's children are its owner's own, unless they only spell the same text again.
    const bool isText = dynamic_cast<const TextDisplay*>(&node) && !dynamic_cast<const Text*>(&node);
    const auto children = isText ? std::span<const Ref<Node>>() : std::span(node.children());
    const auto above = std::ranges::find_if(children, [](const auto& child) { return child->localZOrder() >= 0; });
    for (const auto& child : std::span(children.begin(), above)) collectShown(*child, nodes);
    nodes.push_back(&node);
    for (const auto& child : std::span(above, children.end())) collectShown(*child, nodes);
}

/// The node itself or its nearest ancestor of that kind.
template <class Kind>
const Kind* enclosing(const Node* node) {
    while (node && !dynamic_cast<const Kind*>(node)) node = node->parent();
    return dynamic_cast<const Kind*>(node);
}

bool isWithin(const Node* node, const Node& ancestor) {
    while (node && node != &ancestor) node = node->parent();
    return node != nullptr;
}

// A later place in the list is higher on the screen. A node that is not in it, or null, gets the
// list's length and so ranks above all.
std::ptrdiff_t heightOf(const Node* node, const std::vector<Node*>& shown) {
    return std::ranges::find(shown, node) - shown.begin();
}

std::vector<Node*> matches(std::vector<Node*> nodes, std::string_view label) {
    std::erase_if(nodes, [&](const Node* node) {
        const auto* text = dynamic_cast<const TextDisplay*>(node);
        return node->name() != label && !(text && text->shownText() == label);
    });
    return nodes;
}

/// The matches inside a named node, or those nearest to a caption within its view.
std::vector<Node*> matchesAt(Node& place, bool isCaption, std::string_view label) {
    // A named place is searched only within itself. A caption seldom holds what is sought, so the
    // search widens parent by parent and stops at the first level with a match, or after the view
    // or the root. For "Welcome/btnTake", the row around "Welcome" is found before other rows come
    // into it.
    for (Node* around = &place;; around = around->parent()) {
        auto found = matches(shownNodes(*around), label);
        if (!found.empty() || !isCaption || !around->parent() || dynamic_cast<ViewBase*>(around)) return found;
    }
}

std::vector<Node*> followPath(const std::vector<Node*>& shown, std::string_view path) {
    const auto steps = split(path, '/');
    std::vector<Node*> places = matches(shown, steps.front());
    for (std::size_t i = 1; i < steps.size(); ++i) {
        std::vector<Node*> next;
        for (Node* place : places) {
            // A place whose name is not the step was matched by its caption. Two places can lead
            // to the same node, which is then listed twice.
            std::ranges::copy(matchesAt(*place, place->name() != steps[i - 1], steps[i]), std::back_inserter(next));
        }
        places = std::move(next);
    }
    return places;
}

// An empty result means that a touch at this point would get to the node. The order of the checks
// decides which reason is given when several hold.
std::string obstacleAt(const Node& node, Vec2 point) {
    if (!Rect{0, 0, SCREEN_SIZE.width, SCREEN_SIZE.height}.contains(point)) {
        return fmt::format("it is off the screen, at ({:.0f}, {:.0f})", point.x, point.y);
    }
    if (isClippedAway(node, point)) return "it is cut off by a panel that clips";

    const auto* button = enclosing<Button>(&node);
    if (button && !(button->isEnabled() && button->isTouchEnabled())) return "the button is disabled";

    // A node inside a button stands for that button, so a hit on any part of the button will do.
    const Node& aim = button ? *button : node;
    const Node* hit = touches().targetAt(point);
    if (hit == nullptr) return "nothing there takes touches";
    if (isWithin(hit, aim)) return {};
    // A caption or a picture may lie on the widget that takes the touch for it.
    const auto shown = shownNodes();
    // The hit lies outside the target. Drawn later, it covers the target; drawn earlier, it lies
    // behind, which is fine for a plain caption or picture but means that a button let the touch
    // through.
    if (heightOf(hit, shown) > heightOf(&aim, shown)) return "it is covered by " + pathOf(*hit);
    return button ? "the touch goes through it to " + pathOf(*hit) : "";
}

}  // namespace

std::vector<Node*> shownNodes(Node& root) {
    std::vector<Node*> nodes;
    collectShown(root, nodes);
    return nodes;
}

std::vector<Node*> shownNodes() {
    return engine().scene() ? shownNodes(*engine().scene()) : std::vector<Node*>();
}

std::vector<std::string> shownTexts(const std::vector<Node*>& nodes) {
    std::vector<std::string> texts;
    for (const Node* node : nodes) {
        const auto* display = dynamic_cast<const TextDisplay*>(node);
        if (display && !display->shownText().empty()) texts.push_back(display->shownText());
    }
    return texts;
}

std::vector<Node*> find(std::string_view label) {
    const auto shown = shownNodes();
    auto found = matches(shown, label);
    // Only a label without a direct match is read as a path, so a caption such as "3/5" can still
    // be found whole.
    if (found.empty()) found = followPath(shown, label);
    // The sort is stable, so matches within one view keep their order. Those outside any view come
    // first, as their missing view ranks highest.
    std::ranges::stable_sort(found, std::greater(),
                             [&](const Node* node) { return heightOf(enclosing<ViewBase>(node), shown); });
    return found;
}

std::string pathOf(const Node& node) {
    std::string path = node.name().empty() ? "(unnamed)" : node.name();
    // Unnamed ancestors are left out of the path; only the node itself is shown as "(unnamed)".
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (!above->name().empty()) path = above->name() + "/" + path;
    }
    return path;
}

std::string describe() {
    const auto shown = shownNodes();
    std::vector<std::string> views;
    for (const Node* node : shown) {
        if (dynamic_cast<const ViewBase*>(node) && !node->name().empty()) views.push_back(node->name());
    }
    return fmt::format("views: {}\ntexts: {}", fmt::join(views, ", "), fmt::join(shownTexts(shown), " | "));
}

void reveal(const Node& node) {
    // Works from the innermost list outwards, so that nested lists each do their part.
    for (Node* above = node.parent(); above; above = above->parent()) {
        if (auto* scrolling = dynamic_cast<ScrollView*>(above)) scrolling->reveal(node);
    }
}

bool isClippedAway(const Node& node, Vec2 point) {
    // Starts at the parent, as a node's own clipping does not count against it.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->clipsAway(point)) return true;
    }
    return false;
}

Reach reach(const Node& node) {
    Reach middle;
    for (const Vec2 aim : AIMS) {
        const Vec2 point = node.toWorld({node.size().width * aim.x, node.size().height * aim.y});
        Reach tried{point, obstacleAt(node, point)};
        if (tried) return tried;
        // An empty Reach counts as reachable, so this holds only for the first failure. The
        // obstacle reported is thus the one at the middle, whatever the other points met.
        if (middle) middle = std::move(tried);
    }
    return middle;
}

}  // namespace reef::test::screen
