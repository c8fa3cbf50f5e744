#pragma once

#include <cstdint>

#include "app/views/catch_fish/battle/stage.h"

namespace reef {

class BitmapLabel;

/// The gold that one fish pays.
struct GoldDrop {
    int roleId = 0;
    /// In room space.
    Vec2 point;
    std::int64_t gold = 0;
    /// The fish's multiplier; 0 when it is not present.
    int goldDrop = 0;
    /// Above 1 for a critical catch.
    int crit = 0;
};

/// The amount that pops up over a caught fish, with the marks of a critical catch and of a great multiplier.
class GoldLabel : public Node {
public:
    /// Removes itself when it is over.
    void pop(const GoldDrop& drop);

private:
    void onCreate() override;

    Node* critMark_ = nullptr;
    BitmapLabel* amount_ = nullptr;
    Sprite* badge_ = nullptr;
};

/// The coins that spring from a caught fish and fly to the catcher's seat, and the label above them. Both are pooled.
class GoldShower {
public:
    explicit GoldShower(Stage& stage) : stage_(stage) {}

    /// The catcher must be in the room.
    void _addDropGold(const GoldDrop& drop);
    void _addDropLabel(const GoldDrop& drop);
    /// Makes a few of the coins and labels that a bomb over a crowded sea needs at once; called each frame.
    void prepare();

private:
    void throwCoin(Node& layer, Vec2 from, Vec2 rest, float delay, Vec2 purse);

    Stage& stage_;
    NodePool<AnimationView> coins_;
    NodePool<GoldLabel> labels_;
    bool lettersSent_ = false;
};

}  // namespace reef
