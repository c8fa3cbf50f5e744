#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace reef {

class Tip;

/// The queue of toasts. It starts them one after the other, so that quick ones form a rising column.
class TipLayer : public Node {
public:
    /// Drops the toast when the queue is full, or when one that it holds says the same.
    void addTips(Ref<Tip> tip);

private:
    void tick();
    void start(const Ref<Tip>& tip);

    /// The waiting toasts and the running ones, which are those that have a parent.
    std::vector<Ref<Tip>> queue_;
    TimerHandle timer_ = TimerHandle::NONE;
};

}  // namespace reef
