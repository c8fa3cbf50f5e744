#pragma once

#include <vector>

#include "app/views/catch_fish/battle/stage.h"

namespace reef {

/// All of the sea that is only looked at and listened to: the bed with its starfish, the ripple, the music, the tide's
/// wave, the ice of a freeze and the glow of critical fire.
class Scenery {
public:
    explicit Scenery(Stage& stage);

    void initSeabedObj();
    void update(float dt);
    void playWave();
    /// Each restarts what is showing already.
    void showFrozen();
    void hideFrozen();

private:
    /// Lies still, and stirs every few seconds.
    struct Starfish {
        Sprite* sprite = nullptr;
        std::vector<SpriteFramePtr> frames;
        float wait = 0;
        /// Since it last began to stir; nothing before the first time.
        std::optional<float> stirring;
    };

    void addStarfish();
    void addRipple();
    void handleEnterCrit();
    void handleCancelCrit();

    Stage& stage_;
    std::vector<Starfish> starfish_;
    Ref<AnimationView> frozen_;
    Ref<AnimationView> critGlow_;
};

}  // namespace reef
