#pragma once

#include <string>

#include "app/views/catch_fish/fish_object.h"

namespace reef {

struct PrizeRow;

/// A real-world prize that drifts by on a spinning disc.
class AwardFishObject : public FishObject {
public:
    void resetFish(const FishParams& params) override;
    void setColor(Color color) override;
    void playDie() override;

    /// The picture for the reward pop-up.
    const std::string& getDropIcon() const;

private:
    void playMoveAction() override;

    const PrizeRow* prizeConfig_ = nullptr;
    Sprite* fishBg_ = nullptr;
    Sprite* fish_ = nullptr;
};

}  // namespace reef
