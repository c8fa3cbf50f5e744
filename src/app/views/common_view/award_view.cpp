/*
 * Registers a reward popup that shows the picture and text straight from its params, without
 * asking the catalogue.
 */
#include "app/models/catalogues.h"
#include "app/views/common_view/reward_popup.h"
#include "app/views/view_registry.h"
#include "engine/scene/sprite.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

// Measured from the origin of the popup's content, where the picture stands, so a taller picture
// comes closer to the text.
constexpr float TEXT_Y = -130;

/// A single reward: its large picture, and its name or amount beneath.
class AwardView : public RewardPopup {
public:
    explicit AwardView(AwardViewParams params) : params_(std::move(params)) {}

private:
    void showRewards(Node& content) override {
        if (!params_.icon.empty()) content.add<Sprite>(iconFile(params_.icon)).setName("imgIcon");
        const TextStyle style{.size = params_.fontSize, .shadow = TextShadow{color::BLACK, {2, -2}, 2}};
        content.add<Text>(params_.desc, style).setY(TEXT_Y);
    }

    AwardViewParams params_;
};

const ViewRegistration<AwardView, AwardViewParams> registration{AWARD_VIEW};

}  // namespace
}  // namespace reef
