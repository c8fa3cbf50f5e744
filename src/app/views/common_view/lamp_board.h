#pragma once

#include <functional>
#include <vector>

#include "engine/time/scope.h"

namespace reef {

class Node;

/// The lamps of a prize board, one a slot, slot k showing prize k. A single draw runs a light round the board, four
/// laps and on to the won slot, speeding up and slowing down; several draws flash every lamp three times and then
/// light the won slots. Either way the result stays lit until the next draw, and the board ends exactly on it.
class LampBoard : public Scope {
public:
    /// The lights of slots 1 to n.
    explicit LampBoard(std::vector<Node*> lights) : lights_(std::move(lights)) {}

    /// Seconds and steps of a run to `slot` on a board of `slots`.
    static double runSeconds(int slot, int slots) { return 6 + static_cast<double>(slot) / slots; }
    static int runSteps(int slot, int slots) { return 4 * slots + slot; }
    /// The slot that is lit after `elapsed` of a run to `slot`.
    static int litSlot(double elapsed, int slot, int slots);

    static constexpr double FLASH_SECONDS = 0.3;
    static constexpr int FLASHES = 3;

    /// The draw with `won` prize ids: the run for exactly one, the flashes for any other number. `finish` comes when
    /// the lamps have stopped; ids without a slot are not lit.
    void play(const std::vector<int>& won, std::function<void()> finish);
    bool isPlaying() const { return playing_; }
    /// Puts every lamp out and stops a run.
    void putOut();

private:
    void light(int slot, bool on);
    void run(int slot);
    void flash(const std::vector<int>& won);
    void end();

    std::vector<Node*> lights_;
    std::function<void()> finish_;
    TimerHandle timer_ = TimerHandle::NONE;
    bool playing_ = false;
};

}  // namespace reef
