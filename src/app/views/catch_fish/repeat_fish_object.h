#pragma once

#include "app/views/catch_fish/fish_object.h"

namespace reef {

/// An ordinary fish. It is pooled: once it has left its layer it may begin another life, as any ordinary type.
class RepeatFishObject : public FishObject {
public:
    void resetFish(const FishParams& params) override {
        resetFishState();
        FishObject::resetFish(params);
    }
};

}  // namespace reef
