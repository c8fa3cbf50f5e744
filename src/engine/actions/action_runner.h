#pragma once

#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/actions/action.h"

namespace reef {

/// The actions of one node. Their callbacks may add and stop actions, their own included.
class ActionList {
public:
    void add(Action action, int tag);
    /// Stops the actions with that tag, or all.
    void stop(std::optional<int> tag);
    bool empty() const;
    void advance(Node& node, float seconds);

private:
    friend class ActionRunner;

    struct Entry {
        Action action;
        int tag;
        bool started = false;
        bool stopped = false;
    };

    std::list<Entry> entries_;
    bool advancing_ = false;
    bool enlisted_ = false;
};

/// Advances the actions of all nodes in the scene, once a frame.
class ActionRunner {
public:
    /// Takes on a node that has actions. It drops out by itself when they end or it leaves the scene.
    void enlist(Node& node);
    void advance(float seconds);

private:
    std::vector<std::weak_ptr<Node>> nodes_;
};

ActionRunner& actionRunner();

}  // namespace reef
