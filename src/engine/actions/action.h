#pragma once

#include <memory>
#include <optional>

namespace reef {

class Node;

/// What an action works on.
struct ActionTarget {
    Node& node;
    /// Turns true when a callback stops the action that it is part of.
    const bool& stopped;
};

/// Something that happens to a node over time. A value: a copy runs on its own. See actions.h for the kinds.
class Action {
public:
    class Behaviour {
    public:
        virtual ~Behaviour() = default;
        virtual std::unique_ptr<Behaviour> clone() const = 0;
        /// Begins, or begins again, from the node's present state.
        virtual void start(Node& node) = 0;
        /// Once finished, gives the part of `seconds` that it did not need, so that the next step loses no time.
        virtual std::optional<float> advance(ActionTarget target, float seconds) = 0;
    };

    explicit Action(std::unique_ptr<Behaviour> behaviour) : behaviour_(std::move(behaviour)) {}
    Action(const Action& other) : behaviour_(other.behaviour_->clone()) {}
    Action(Action&&) noexcept = default;
    Action& operator=(Action other) noexcept {
        behaviour_ = std::move(other.behaviour_);
        return *this;
    }

    void start(Node& node) { behaviour_->start(node); }
    std::optional<float> advance(ActionTarget target, float seconds) { return behaviour_->advance(target, seconds); }

private:
    std::unique_ptr<Behaviour> behaviour_;
};

}  // namespace reef
