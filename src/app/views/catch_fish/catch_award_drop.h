#pragma once

#include <string>

#include "engine/scene/node.h"

namespace reef {

/// Treasure cards won in the battle. They appear where the fish was caught, hold for a moment and fly to the winner's
/// gun, where the item removes itself.
class CatchAwardDrop : public Node {
public:
    struct Params {
        /// Whether the layer that it is put on is shown turned.
        bool isRotate = false;
        /// In room space.
        Vec2 point;
        /// The winner's seat.
        int pos = 0;
        std::string icon;
        int amount = 0;
    };

    explicit CatchAwardDrop(Params params) : params_(std::move(params)) {}

private:
    void onCreate() override;
    /// Gives the glow and the title, which do not fly along.
    Node& build();

    Params params_;
};

}  // namespace reef
