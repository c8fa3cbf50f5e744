#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

namespace reef {

/// Keeps nodes of one kind for use after use. A node is in use for as long as it has a parent, so it comes back by
/// removing itself. The pool grows to the largest number in use at once, or is made that large ahead with `prepare`.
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

    /// Makes at most `most` nodes toward `count`, so that a burst later finds them made and no frame makes many.
    /// `ready` gives each new node what every use of it needs.
    void prepare(std::size_t count, std::size_t most, const std::function<void(T&)>& ready = {}) {
        for (std::size_t made = 0; made < most && nodes_.size() < count; ++made) {
            const Ref<T>& node = nodes_.emplace_back(create<T>());
            if (ready) ready(*node);
        }
    }

    std::size_t size() const { return nodes_.size(); }

private:
    std::vector<Ref<T>> nodes_;
};

}  // namespace reef
