#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace reef {

/// Keeps nodes of one kind for use after use. A node is in use for as long as it has a parent, so it comes back by
/// removing itself. The pool grows to the largest number in use at once.
template <class T>
class NodePool {
public:
    /// The first free node, as its last use left it, or a new one.
    Ref<T> take() {
        for (const Ref<T>& node : nodes_) {
            if (node->parent() == nullptr) return node;
        }
        return nodes_.emplace_back(create<T>());
    }

    std::size_t size() const { return nodes_.size(); }

private:
    std::vector<Ref<T>> nodes_;
};

}  // namespace reef
