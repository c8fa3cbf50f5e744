#pragma once

#include <vector>

#include "app/views/catch_fish/fish_object.h"

namespace reef {

/// Swims like an ordinary fish, and goes off when it is caught. Its lightning only shows which fish are in range:
/// those that really die are named by the server.
class BombFishObject : public FishObject {
public:
    void playDie() override;

private:
    virtual std::vector<FishObject*> fishesInRange() const = 0;
    /// In the fish layer.
    virtual Vec2 blastCenter() const = 0;
};

/// Reaches the fish close by.
class LocalFishObject : public BombFishObject {
private:
    std::vector<FishObject*> fishesInRange() const override;
    Vec2 blastCenter() const override { return position(); }
};

/// Reaches every fish on the screen.
class GlobalFishObject : public BombFishObject {
private:
    std::vector<FishObject*> fishesInRange() const override;
    Vec2 blastCenter() const override { return SCREEN_CENTER; }
};

}  // namespace reef
