/*
 * Joins actions into larger ones that are actions themselves, so they nest to any depth. Each
 * passes the frame's time to its children and reads their answer: nothing means still running, a
 * number is the time left over, which goes on to the next step or round, or up to the caller. A
 * callback in a child may stop the whole action, so target.stopped is checked before more work is
 * begun.
 */
#include <algorithm>

#include "engine/actions/actions.h"

namespace reef::act {
namespace {

class Sequence final : public Action::Behaviour {
public:
    explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {}

    std::unique_ptr<Behaviour> clone() const override { return std::make_unique<Sequence>(*this); }

    // Starts the first step only. A later step starts when the one before it ends, and so reads
    // the node as that step left it.
    void start(Node& node) override { startStep(0, node); }

    std::optional<float> advance(ActionTarget target, float seconds) override {
        while (current_ < steps_.size()) {
            const auto left = steps_[current_].advance(target, seconds);
            if (!left || target.stopped) return std::nullopt;
            // With steps of 0.5 and 0.3 seconds and a frame of 0.6, the first leaves 0.1, which
            // the second uses in the same frame.
            seconds = *left;
            startStep(current_ + 1, target.node);
        }
        return seconds;
    }

private:
    void startStep(std::size_t index, Node& node) {
        current_ = index;
        if (index < steps_.size()) steps_[index].start(node);
    }

    std::vector<Action> steps_;
    std::size_t current_ = 0;
};

class Spawn final : public Action::Behaviour {
public:
    explicit Spawn(std::vector<Action> parts) : parts_(std::move(parts)), finished_(parts_.size()) {}

    std::unique_ptr<Behaviour> clone() const override { return std::make_unique<Spawn>(*this); }

    void start(Node& node) override {
        finished_.assign(parts_.size(), false);
        for (Action& part : parts_) part.start(node);
    }

    std::optional<float> advance(ActionTarget target, float seconds) override {
        float leastLeft = seconds;
        for (std::size_t i = 0; i < parts_.size() && !target.stopped; ++i) {
            if (finished_[i]) continue;
            const auto left = parts_[i].advance(target, seconds);
            finished_[i] = left.has_value();
            // The part that ends last decides what is left: in a frame of 1 second, parts of 0.25
            // and 0.75 leave 0.75 and 0.25, so 0.25 is passed on. Without parts the whole time is.
            leastLeft = std::min(leastLeft, left.value_or(0));
        }
        if (std::find(finished_.begin(), finished_.end(), false) != finished_.end()) return std::nullopt;
        return leastLeft;
    }

private:
    std::vector<Action> parts_;
    std::vector<bool> finished_;
};

class Repeat final : public Action::Behaviour {
public:
    Repeat(Action action, std::optional<int> times) : action_(std::move(action)), times_(times) {}

    std::unique_ptr<Behaviour> clone() const override { return std::make_unique<Repeat>(*this); }

    void start(Node& node) override {
        rounds_ = 0;
        action_.start(node);
    }

    std::optional<float> advance(ActionTarget target, float seconds) override {
        // No count means endless. A count of zero or less skips the loop and hands back all the
        // time.
        while (!times_ || rounds_ < *times_) {
            const auto left = action_.advance(target, seconds);
            if (!left || target.stopped) return std::nullopt;
            action_.start(target.node);
            if (times_) {
                ++rounds_;
            } else if (*left >= seconds) {
                return std::nullopt;  // An endless round that takes no time runs once a frame.
            }
            // A round of 0.25 seconds in a frame of 0.6 runs twice, and the third round gets the
            // last 0.1.
            seconds = *left;
        }
        return seconds;
    }

private:
    Action action_;
    std::optional<int> times_;
    int rounds_ = 0;
};

}  // namespace

Action sequence(std::vector<Action> steps) {
    return Action(std::make_unique<Sequence>(std::move(steps)));
}

Action spawn(std::vector<Action> parts) {
    return Action(std::make_unique<Spawn>(std::move(parts)));
}

Action repeat(Action action, int times) {
    return Action(std::make_unique<Repeat>(std::move(action), times));
}

Action repeatForever(Action action) {
    return Action(std::make_unique<Repeat>(std::move(action), std::nullopt));
}

}  // namespace reef::act
