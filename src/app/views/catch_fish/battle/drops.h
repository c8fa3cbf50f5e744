#pragma once

#include <functional>

#include "app/protocol/boss.h"
#include "app/views/catch_fish/battle/gold_shower.h"

namespace reef {

/// Shows what the server says was caught: the fish die, and gold, cards and prizes go to the catcher.
class Drops {
public:
    /// `addDrop` pays out one fish.
    Drops(Stage& stage, std::function<void(const GoldDrop&)> addDrop);

    /// Decodes the sound of a great catch, which the battle's loading leaves out, a second into the room: after its
    /// fade from black, and long before the bomb or the great catch whose frame it would otherwise slow. Called each
    /// frame.
    void prepare();

private:
    void handleDrop(const msg::catch_fish::DropInfo& info);
    void handleDropTreasure(const msg::catch_fish::TreasureDrop& drop);
    void handleBossFishDrop(const msg::boss::BossKill& kill);
    void kill(FishObject& fish);

    Stage& stage_;
    std::function<void(const GoldDrop&)> addDrop_;
    int framesToPreload_ = PRELOAD_FRAMES;

    static constexpr int PRELOAD_FRAMES = 60;
};

}  // namespace reef
