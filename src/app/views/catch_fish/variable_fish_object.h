#pragma once

#include "app/views/catch_fish/fish_object.h"

namespace reef {

class BitmapLabel;

/// The fish whose multiplier the server keeps raising. It wears the number on a badge and grows with it, while its
/// collision box stays as it is.
class VariableFishObject : public FishObject {
public:
    void resetFish(const FishParams& params) override;
    void setRotation(float degrees) override;
    void setColor(Color color) override;
    void playDie() override;

    int getDropGold() const override { return goldDrop_; }
    /// 0 stands for the table's multiplier. One that comes before the fish's birth is shown from then on.
    void setMultileNumber(int num);

private:
    void playMoveAction() override;
    void createMultileLayer(Node& parent);
    void onCompleteOneTime();

    int goldDrop_ = 0;
    /// Null until the fish is born.
    AnimationView* fishView_ = nullptr;
    Sprite* fishBg_ = nullptr;
    BitmapLabel* txtMul_ = nullptr;
};

}  // namespace reef
