#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

/// Questions about the running scene, answered as a player would see it.
namespace reef::test::screen {

/// The visible nodes of a subtree in drawing order, without the pieces that a text is made of.
std::vector<Node*> shownNodes(Node& root);
/// The same for the whole scene; none while there is no scene.
std::vector<Node*> shownNodes();
/// The texts of those nodes, also those scrolled out of sight.
std::vector<std::string> shownTexts(const std::vector<Node*>& nodes);

/// The visible nodes that a label stands for, those of the topmost view first. See `Target` for the labels.
std::vector<Node*> find(std::string_view label);

/// The names that lead to a node, such as "MAIL_VIEW/pnlDetail/btnTake".
std::string pathOf(const Node& node);
/// The open views and the texts on the screen, for failure messages.
std::string describe();

/// Where a touch would get to a node, or else what keeps it from there.
struct Reach {
    Vec2 point;
    std::string obstacle;

    explicit operator bool() const { return obstacle.empty(); }
};

/// Scrolls the lists around the node until it is in sight.
void reveal(const Node& node);
/// Whether some ancestor cuts this point of the screen off.
bool isClippedAway(const Node& node, Vec2 point);
Reach reach(const Node& node);

}  // namespace reef::test::screen
