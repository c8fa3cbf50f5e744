/*
 * Registers a reward popup that lays its awards out in a grid of up to five columns. `showRewards`
 * checks each award, has `makeCell` build its cell from the catalogue and the award's own fields,
 * then places the cell and starts its entrance.
 */
#include <algorithm>

#include "app/models/catalogues.h"
#include "app/views/common_view/reward_popup.h"
#include "app/views/view_registry.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/scene/nine_slice.h"
#include "engine/scene/sprite.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

constexpr std::size_t MAX_COLUMNS = 5;
constexpr Size CELL{150, 180};
constexpr Size PITCH{170, 200};
constexpr float FIRST_ROW_Y = 20;
constexpr float LABEL_INSET = 10;

// A picture or a name alone is not enough without an id, since the catalogue could not supply the
// other half.
bool namesSomething(const AwardItem& award) {
    return (!award.icon.empty() && !award.name.empty()) || award.goodsId != 0 || award.currencyId != 0 ||
           award.gunId != 0;
}

Vec2 fittingScale(Size icon) {
    if (icon.height > CELL.height) return Vec2{CELL.width, CELL.height} / icon.height;
    // Icons are shrunk but not enlarged: one 300 wide and 100 high gets 150 / 300 = 0.5, and one
    // of 80 by 80 stays at 1.
    const float factor = icon.width > CELL.width ? CELL.width / icon.width : 1;
    return {factor, factor};
}

Ref<Node> makeCell(const AwardItem& award) {
    GoodsLook look = catalogueLook(award).value_or(GoodsLook{});
    // The award's own picture and name go before the catalogue's.
    if (!award.icon.empty()) look.icon = award.icon;
    if (!award.name.empty()) look.name = award.name;
    // After a Latin name the "x" would read as its last letter.
    const bool endsInLatin = !look.name.empty() && static_cast<unsigned char>(look.name.back()) < 0x80;
    // An award without an amount fails this comparison too, so the amount is read only where there
    // is one.
    if (award.amount > 1) look.name += fmt::format("{}x{}", endsInLatin ? " " : "", countOf(*award.amount));

    auto cell = create<NineSlice>("common/box_7_bg.png");
    cell->setSize(CELL);
    if (!look.icon.empty()) {
        auto& icon = cell->add<Sprite>(iconFile(look.icon));
        icon.setPosition(CELL.center());
        icon.setScale(fittingScale(icon.size()));
    }
    auto& label = cell->add<Text>(look.name, TextStyle{.size = 20});
    label.setBox(
        {.size = {CELL.width - 2 * LABEL_INSET, 0}, .hAlign = HAlign::center, .wrap = false, .shrinkToFit = true});
    label.setAnchor(anchor::BOTTOM);
    label.setPosition(CELL.width / 2, LABEL_INSET);
    return cell;
}

/// Several rewards, in cells that pop up one after the other.
class AwardsView : public RewardPopup {
public:
    explicit AwardsView(AwardsViewParams params) : awards_(std::move(params.awards)) {}

private:
    void showRewards(Node& content) override {
        content.setName("grid");
        // This is 0 for an empty list, but then the loop that divides by it does not run.
        const std::size_t columns = std::min(awards_.size(), MAX_COLUMNS);
        for (std::size_t i = 0; i < awards_.size(); ++i) {
            if (!namesSomething(awards_[i])) return logInfo("请检查奖励内容");
            const std::size_t row = i / columns;
            // Columns are counted from the middle of a full row. Of seven awards the last has row
            // 1 and column 1, so it stands at x = (1 - 2) * 170 = -170 and y = 20 - 200 = -180; a
            // short last row starts at the left.
            const float fromMiddle = static_cast<float>(i % columns) - static_cast<float>(columns - 1) / 2;
            Node& cell = content.addChild(makeCell(awards_[i]));
            cell.setPosition(fromMiddle * PITCH.width, FIRST_ROW_Y - static_cast<float>(row) * PITCH.height);
            cell.setScale(0);
            // Each cell starts 0.05 seconds after the one before, so the seventh waits 0.35
            // seconds.
            cell.runAction(
                act::sequence({act::delay(static_cast<float>(i + 1) * 0.05f), act::scaleTo(0.3f, 1, ease::backOut())}));
        }
    }

    std::vector<AwardItem> awards_;
};

const ViewRegistration<AwardsView, AwardsViewParams> registration{AWARDS_VIEW};

}  // namespace
}  // namespace reef
