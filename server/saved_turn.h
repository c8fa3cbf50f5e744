#pragma once

// A part of saved_state.h, which includes it at its end: include that instead.

#include <utility>

namespace reef::server {

/// While one lives, nothing is committed: a change made in it, through whatever reference, waits for the one
/// commit at the end of the outermost, and so does all that tells of it (`whenSaved`). The servers open one for each
/// request that they answer, for each run of the timers and for each connection that drops. saved_turn.cpp says what
/// a turn commits, when it tells, and what it undoes.
class SavedState::Turn {
public:
    explicit Turn(SavedState& state) : state_(state) {
        if (state_.turns_++ == 0) state_.beginTurn();
    }
    ~Turn();
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

private:
    SavedState& state_;
};

/// While one lives, changes are left for the next `save`, or for the next change that is committed: for balances
/// that move with every shot.
class SavedState::Batch {
public:
    explicit Batch(SavedState& state) : state_(state) { ++state_.batching_; }
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    SavedState& state_;
};

/// While one lives, a batch leaves nothing for later: what changes is the turn's, committed at its end, for what a
/// shot wins besides gold, such as a card or a prize, whose push must find it saved.
class SavedState::Claim {
public:
    explicit Claim(SavedState& state) : state_(state), batching_(std::exchange(state.batching_, 0)) {}
    ~Claim();
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;

private:
    SavedState& state_;
    int batching_;
};

}  // namespace reef::server
