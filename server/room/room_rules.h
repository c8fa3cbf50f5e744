#pragma once

#include <optional>

namespace reef::server {

/// How the rooms behave. A test changes these to get a still sea and a certain outcome.
struct RoomRules {
    /// The seat that an arriving player gets when no other player has it; without one, any.
    std::optional<int> seat;
    int robots = 2;
    bool robotsFire = true;
    /// Whether fish and tides come by themselves.
    bool spawning = true;
    /// Replaces the rates of the fish table, and the chance that a rich catch drops a treasure card.
    std::optional<double> catchChance;
    double cardChance = 0.15;
};

}  // namespace reef::server
