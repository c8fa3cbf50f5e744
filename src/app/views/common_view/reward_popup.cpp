/*
 * Chooses the pop-up that suits a reward, opens it and plays its entry. open picks the gun, single
 * or list view, raises it and leaves the caller's callback with it, while onCreate animates the
 * light, the rewards and the title. A tap or the time limit leads to finish, which runs the
 * callbacks.
 */
#include "app/views/common_view/reward_popup.h"

#include <algorithm>

#include "app/models/catalogues.h"
#include "app/views/view_manager.h"
#include "engine/actions/actions.h"
#include "engine/base/error.h"
#include "engine/ui/panel.h"

namespace reef {
namespace {

/// Above the screens opened later. One that dims what lies beneath it opens above a dialog and the scrolling notice,
/// and stays there: lowered, a prize won in a dialog would stand beneath it.
constexpr int REWARD_Z = 8;
constexpr double SECONDS_SHOWN = 3.5;
constexpr float ENTRY_SECONDS = 0.5f;
constexpr float TITLE_START_Y = SCREEN_SIZE.height + 100;
constexpr float TITLE_Y = SCREEN_CENTER.y + 160;

// The award's own icon and name come first; the catalogue's big icon and the amount fill the gaps.
// The font size is the caller's, else the award's, else the default of AwardViewParams.
AwardViewParams describe(const AwardItem& award, std::optional<float> fontSize) {
    AwardViewParams single{.icon = award.icon, .desc = award.name};
    if (single.icon.empty()) single.icon = catalogueLook(award).value_or(GoodsLook{}).iconBig;
    if (single.desc.empty() && award.amount) single.desc = "x" + countOf(*award.amount);
    single.fontSize = fontSize.value_or(award.fontSize.value_or(single.fontSize));
    return single;
}

ViewBase& showSuitingView(ViewManager& views, const AwardParams& params) {
    // A gun named in the params themselves goes before any listed awards; an id of 0 means none.
    if (params.gunId != 0) return views.showView(AWARD_GUN_VIEW, AwardGunViewParams{params.gunId, params.name});
    // An empty list goes this way too, so front() below has exactly one award to read.
    if (params.awards.size() != 1) return views.showView(AWARDS_VIEW, AwardsViewParams{params.awards});
    const AwardItem& only = params.awards.front();
    // An award that also carries goods, a currency or an icon is shown as an ordinary one.
    if (only.gunId != 0 && only.goodsId == 0 && only.currencyId == 0 && only.icon.empty()) {
        return views.showView(AWARD_GUN_VIEW, AwardGunViewParams{only.gunId, only.name});
    }
    return views.showView(AWARD_VIEW, describe(only, params.fontSize));
}

}  // namespace

void RewardPopup::open(ViewManager& views, AwardParams params) {
    // The cast is unchecked, so every view that showSuitingView can open must derive from
    // RewardPopup.
    auto& popup = static_cast<RewardPopup&>(showSuitingView(views, params));
    popup.setLocalZOrder(std::max(popup.localZOrder(), REWARD_Z));
    // Empty callbacks are left out, so finish can call whatever it finds in the list.
    if (params.callback) popup.callbacks_.push_back(std::move(params.callback));
}

void RewardPopup::onCreate() {
    enableMask(true);
    auto& tapPanel = child<Panel>("pnlTap");
    tapPanel.onTap([this] { finish(); });
    // Taps wait until the title has landed, 0.25 + 0.5 = 0.75 seconds in, so that an early tap
    // does not close the pop-up before the reward is seen.
    tapPanel.setTouchEnabled(false);
    after(SECONDS_SHOWN, [this] { finish(); });

    Node& light = child("imgLight");
    light.setScale(0);
    light.runAction(act::repeatForever(act::rotateBy(3, 360)));
    light.runAction(act::scaleTo(ENTRY_SECONDS, 1.3f, ease::backOut()));

    // The rewards get a node of their own at the centre, so that one scaling grows them together.
    Node& content = child("pnlTap").add<Node>();
    content.setPosition(SCREEN_CENTER);
    showRewards(content);
    content.setScale(0);
    content.runAction(act::sequence({act::delay(0.15f), act::scaleTo(ENTRY_SECONDS, 1, ease::backOut())}));

    Node& title = child("imgTitle");
    title.setY(TITLE_START_Y);
    title.runAction(
        act::sequence({act::delay(0.25f), act::moveTo(ENTRY_SECONDS, {SCREEN_CENTER.x, TITLE_Y}, ease::bounceOut()),
                       act::call([&tapPanel] { tapPanel.setTouchEnabled(true); })}));
}

void RewardPopup::finish() {
    // Closed first, so that a callback which shows the next reward gets a pop-up of its own.
    close();
    // The callbacks are moved out before the first one runs, so a further finish finds none to
    // repeat, and the loop does not depend on a member that a callback might change.
    for (const auto& callback : std::exchange(callbacks_, {})) guarded(callback);
}

}  // namespace reef
