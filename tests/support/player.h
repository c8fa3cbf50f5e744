#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/view_config.h"
#include "engine/render/image.h"
#include "engine/scene/node.h"

namespace reef::test {

/// The line of the test that asked for something, for failure messages.
struct Caller {
    explicit Caller(const char* file = __builtin_FILE(), int line = __builtin_LINE()) : file(file), line(line) {}

    const char* file;
    int line;
};

/// Something on the screen: a node, or a label. A label is a node's name, a whole caption, or a path of those:
/// "MAIL_VIEW/btnClose" looks inside the named node, "Welcome/btnTake" nearest to the caption, such as in its row.
/// Of several matches the topmost view's come first, and within a view the first that was drawn.
struct Target {
    Target(const char* label) : label(label) {}
    Target(std::string_view label) : label(label) {}
    Target(std::string label) : label(std::move(label)) {}
    Target(Node& node) : node(node.ref()) {}

    std::string label;
    Ref<Node> node;
};

/// Plays the client as a person does: through real touches and keys, seeing only what is shown. Time passes only
/// while the player acts or waits. What cannot be done throws an `Error` that says why, which ends the test.
class Player {
public:
    static constexpr double FRAME = 1.0 / 60;
    /// How long each action is followed by frames: enough for a request to be answered.
    static constexpr double REACTION_TIME = 0.1;
    /// How long a target may take to appear or be uncovered, and a condition to come true.
    static constexpr double TAP_PATIENCE = 3;
    static constexpr double WAIT_PATIENCE = 15;

    /// `runFrame` moves the whole world on by that many seconds.
    explicit Player(std::function<void(double)> runFrame) : runFrame_(std::move(runFrame)) {}

    /// Waits for the target, scrolls it into sight and taps it.
    Player& tap(const Target& target, Caller caller = Caller());
    /// Taps a point of the screen, whatever is there.
    Player& tapAt(Vec2 point);
    /// Taps an input box, replaces its text and ends the editing.
    Player& type(const Target& box, std::string_view text, Caller caller = Caller());
    /// Drags from the target's middle, and comes to rest before lifting the finger.
    Player& drag(const Target& target, Vec2 by, Caller caller = Caller());
    Player& drag(Vec2 from, Vec2 to);
    Player& back();

    /// The single steps of a touch. No time passes.
    Player& press(Vec2 point);
    Player& moveTo(Vec2 point);
    Player& release();

    /// A long wait is cheaper in longer frames.
    Player& wait(double seconds, double frameLength = FRAME);
    Player& waitFrames(int count = 1);
    Player& waitFor(const ViewKey& view, double patience = WAIT_PATIENCE, Caller caller = Caller());
    Player& waitFor(const std::function<bool()>& condition, double patience = WAIT_PATIENCE, Caller caller = Caller());
    Player& waitForClosed(const ViewKey& view, double patience = WAIT_PATIENCE, Caller caller = Caller());
    Player& waitForText(std::string_view text, double patience = WAIT_PATIENCE, Caller caller = Caller());

    /// Whether some visible text contains this one. A number is never found in a longer one: "x50" is not in "x500".
    static bool sees(std::string_view text);
    /// Whether the target is visible, and whether a tap would get to it now.
    static bool seesWidget(const Target& target);
    static bool canTap(const Target& target);
    /// All visible texts in drawing order, or those in a target.
    static std::vector<std::string> texts();
    static std::vector<std::string> textsIn(const Target& target, Caller caller = Caller());
    /// The text of a label, box or button; empty when it has none.
    static std::string textOf(const Target& target, Caller caller = Caller());

    /// The visible node that a target stands for.
    template <class Kind = Node>
    static Kind& find(const Target& target, Caller caller = Caller()) {
        auto* found = dynamic_cast<Kind*>(&findNode(target, caller));
        if (found == nullptr) giveUp(caller, "\"" + target.label + "\" is of another kind");
        return *found;
    }

    /// Draws the screen, which nothing else in a test does, and saves it as PNG when a path is given.
    static Image screenshot(const std::string& path = {});

private:
    [[noreturn]] static void giveUp(Caller caller, const std::string& reason);
    static Node& findNode(const Target& target, Caller caller);

    Vec2 aimAt(const Target& target, Caller caller);
    bool comesTrue(const std::function<bool()>& condition, double patience);

    std::function<void(double)> runFrame_;
    Vec2 finger_;
};

}  // namespace reef::test
