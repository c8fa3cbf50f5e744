#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/input/touch.h"

namespace reef {

class Node;

enum class Swallow { no, yes };

/// Routes the one touch there is through the running scene, from the topmost visible node down. Layer listeners that
/// it passes hear it too; it stops at the first target that accepts it, or at a listener that swallows.
class TouchDispatcher {
public:
    using Listener = std::function<void(const Touch&)>;
    using Trace = std::function<void(Node& widget, Vec2 point)>;

    /// Beginning while a touch is going on cancels that one first. The other three do nothing without a touch.
    void begin(Vec2 point);
    void move(Vec2 point);
    void end(Vec2 point);
    void cancel();
    bool isTouching() const { return touch_.has_value(); }

    /// Hears every touch, anywhere on the screen, that gets down to `layer`. It is dropped when the layer is removed.
    void addListener(Node& layer, Listener listener, Swallow swallow = Swallow::no);

    /// The node that would swallow a touch beginning at this point; null when nothing would.
    Node* targetAt(Vec2 point) const;

    /// The trace hears of every touch that begins on a widget with a handler.
    void setTrace(Trace trace) { trace_ = std::move(trace); }
    const Trace& trace() const { return trace_; }

private:
    struct LayerListener {
        const Node* layer;
        Lifetime::Watch owner;
        Listener listener;
        Swallow swallow;
    };

    struct Receivers {
        std::vector<std::weak_ptr<LayerListener>> listeners;
        std::weak_ptr<Node> target;
    };

    Node* search(Node& node, Vec2 point, Receivers& receivers) const;
    bool offer(Node& node, Vec2 point, Receivers& receivers) const;
    void advance(TouchPhase phase, Vec2 point);
    void letAncestorsTakeOver(const Touch& touch);

    std::vector<std::shared_ptr<LayerListener>> listeners_;
    std::optional<Touch> touch_;
    Receivers receivers_;
    Trace trace_;
};

TouchDispatcher& touches();

}  // namespace reef
