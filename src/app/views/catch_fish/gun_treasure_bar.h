#pragma once

#include <cstdint>

#include "app/models/role/role_model.h"
#include "app/views/view_base.h"

namespace reef {

class ProgressBar;

/// The gold gun's energy: own shots fill the bar, every full step is a treasure card, and a tap claims the cards. It
/// counts in the player record and shows only while that has the energy. The server decides what a claim pays.
class GunTreasureBar : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "gun_treasure_bar";

    GunTreasureBar();

    /// Adds the gold of one shot, which makes one card at most.
    void updatePercent(std::int64_t costValue = 0);

private:
    void onCreate() override;
    void handleGetGoldGun();
    void handleUseGoldEnergy(int cards);
    void makeCard();
    void showCount(int cards);
    void showEnergy();

    RoleInfo& record_;
    ProgressBar* barGoldNum_ = nullptr;
};

}  // namespace reef
