/*
 * Registers a reward popup that looks a gun up in the catalogue and puts its picture and name on a
 * card.
 */
#include "app/models/catalogues.h"
#include "app/views/common_view/reward_popup.h"
#include "app/views/view_registry.h"
#include "engine/scene/sprite.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

constexpr float NAME_INSET = 10;

/// A gun that was won, on a card with its name.
class AwardGunView : public RewardPopup {
public:
    explicit AwardGunView(AwardGunViewParams params) : params_(std::move(params)) {}

private:
    void showRewards(Node& content) override {
        // A gun that the catalogue lacks gives an empty look: the card then shows no picture, and
        // a name only if the params bring one.
        const GoodsLook gun = catalogueLook({.gunId = params_.gunId}).value_or(GoodsLook{});
        auto& card = content.add<Sprite>("common/item_bg.png");
        const Size size = card.size();
        if (!gun.icon.empty()) card.add<Sprite>(iconFile(gun.icon)).setPosition(size.center());

        auto& name = card.add<Text>(params_.goodsName.empty() ? gun.name : params_.goodsName,
                                    TextStyle{.size = 22, .outline = TextOutline{color::BLACK}});
        // The name stays on one row and shrinks to the card's width less 10 points at either side.
        name.setBox(
            {.size = {size.width - 2 * NAME_INSET, 0}, .hAlign = HAlign::center, .wrap = false, .shrinkToFit = true});
        // Anchored at its top, the name hangs down from 10 points below the card's upper edge,
        // whatever its height.
        name.setAnchor(anchor::TOP);
        name.setPosition(size.width / 2, size.height - NAME_INSET);
    }

    AwardGunViewParams params_;
};

const ViewRegistration<AwardGunView, AwardGunViewParams> registration{AWARD_GUN_VIEW};

}  // namespace
}  // namespace reef
