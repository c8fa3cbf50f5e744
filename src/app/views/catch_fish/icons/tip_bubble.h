#pragma once

#include "app/models/catch_fish/icon_table.h"
#include "engine/ui/image_view.h"

namespace reef {

/// A speech bubble that points at a widget. Its words stay upright however it is flipped.
class TipBubble : public ImageView {
public:
    /// Bubbles are for a role made during this login, and never for a reviewer.
    static bool isWanted();

    /// `target` is the widget's position in the bubble's parent.
    TipBubble(IconTip tip, Vec2 target);

    /// The bubble that points out a seat's card panel for a while, for adding to `parent`. The panel of the left
    /// seat gets it mirrored.
    static Ref<TipBubble> forCardPanel(const Node& cardPanel, int seatIndex, const Node& parent);

private:
    void onCreate() override;

    IconTip tip_;
};

}  // namespace reef
