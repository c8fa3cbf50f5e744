/*
 * Runs endless scale actions on a node; each cycle ends at scale 1, where the next begins without
 * a jump.
 */
#include "app/views/common_view/attention.h"

#include "engine/actions/actions.h"
#include "engine/ui/image_view.h"

namespace reef::attention {

void pulse(Node& node) {
    // One cycle takes 0.5 + 1 + 0.5 = 2 seconds.
    node.runAction(
        act::repeatForever(act::sequence({act::scaleTo(0.5f, 1.1f), act::scaleTo(1, 0.9f), act::scaleTo(0.5f, 1)})));
}

void breathe(Node& node) {
    constexpr float BEAT = 0.3f;
    // Four beats and the rest make a cycle of 4 * 0.3 + 1 = 2.2 seconds.
    node.runAction(act::repeatForever(
        act::sequence({act::scaleTo(BEAT, Vec2{0.8f, 1.15f}), act::scaleTo(BEAT, Vec2{1, 0.9f}),
                       act::scaleTo(BEAT, Vec2{0.9f, 1.05f}), act::scaleTo(BEAT, 1), act::delay(1)})));
}

Node& addRedPoint(Node& parent, Vec2 position, int z) {
    Node& dot = parent.addChild(create<ImageView>("common/red_point.png"), z);
    dot.setName("redPoint");
    dot.setPosition(position);
    dot.setVisible(false);
    pulse(dot);
    return dot;
}

}  // namespace reef::attention
