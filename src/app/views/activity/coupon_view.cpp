/*
 * Shows the scratch-card activity and passes the player's taps to the activity controller. Opening
 * the view lays out the award list from its table and asks for the player's state; the cards, the
 * count and the award marks are filled in by showInfo when the model reports that state. Taps on
 * cards and awards change nothing here themselves: they send a request, and the picture changes
 * the next time showInfo runs.
 */
#include <algorithm>
#include <memory>

#include "app/controllers/activity_ctrl.h"
#include "app/models/activity/activity_tables.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/common_view/html_label.h"
#include "app/views/common_view/rule_params.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/base/format.h"
#include "engine/time/device_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"

namespace reef {
namespace {

using ActivityConst::ActivityIds::COUPON;
using Slot = ScratchCards::CouponSlotState;

constexpr float AWARD_ICON_SIDE = 65;

/// The scratch cards: twelve covered cards, uncovered one per earned chance, and twelve award slots for collecting
/// one, two or three cards of a picture. A tap outside the panels, or its close button, closes it.
class CouponView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "coupon_view";

    CouponView() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        updateLayoutSize();
        enableMask(true);
        setModel(ctrl_->getModel());
        child<Widget>("pnlOutside").onTap([this] { close(); });
        // The window leaves little outside it to tap, so it has a close button of its own too.
        child<Button>("btnClose").onTap([this] { close(); });
        // Subscribed before the request at the end of onCreate, so that an answer cannot arrive
        // unheard.
        addModelEvent(ScratchCards::EVENT_GET_COUPON_INFO, &CouponView::showInfo);
        showDates();
        // Until the info has come, the count would read "Cards to scratch:" with nothing after it, and the tip
        // "Recharge 0 yuan more".
        for (const char* line : {"txtNumTitle", "txtNum", "txtNext"}) child(line).setVisible(false);
        for (int position = 1; position <= ScratchCards::COUPON_CARDS; ++position)
            card(position).onTap([this, position] { ctrl_->openCouponCard(position); });
        fillAwards();
        child<Button>("btnRecharge").onTap([this] {
            close();
            viewManager->showView(SHOP_VIEW);
        });
        child<Button>("btnRule").onTap([] { viewManager->showView(RULE_VIEW, RuleParams::of("coupon_1")); });
        // The callback tells success from failure by hasInfo_, which showInfo sets. If no info has
        // been shown by the time it runs, the tip line, hidden until now, carries the failure
        // message instead.
        ctrl_->getCouponInfo(guard([this] {
            if (hasInfo_) return;
            child<HTMLLabel>("txtNext").setString(_LANG("COUPON_INFO_FAILED"));
            child("txtNext").setVisible(true);
        }));
    }

    void showDates() {
        const ActivityTimeInfo* window = ctrl_->getModel().getTimeInfoById(COUPON);
        // Without a known time window the date line keeps what its layout gives it.
        if (window == nullptr) return;
        const DeviceClock& clock = deviceClock();
        child<HTMLLabel>("txtDates")
            .setString(formatText(_LANG("COUPON_ACTIVITY_TIME"), clock.formatDate("%Y.%m.%d", window->sTime), "/",
                                  clock.formatDate("%Y.%m.%d", window->eTime)));
    }

    void fillAwards() {
        auto& list = child<ListView>("listAwards");
        const auto& model = child<Widget>("pnlAwardItem");
        for (const CouponAwardRow& row : _CONFIG<CouponAwardRow>()) {
            Widget& cell = list.addCopy(model);
            cell.setVisible(true);
            // The row's id goes into the name because showInfo finds the cell again by it: slot
            // index 4 looks for "pnlAward_4".
            cell.setName("pnlAward_" + std::to_string(row.id));
            cell.child<HTMLLabel>("txtDesc").setString(row.desc);
            auto& icon = cell.child<ImageView>("imgIcon");
            icon.setImage(iconFile(row.icon));
            // The size is read after the picture is set, since the scale depends on that picture.
            // The longer side becomes 65: a 130 by 100 icon is scaled by 65 / 130 = 0.5. The floor
            // of 1 keeps an empty picture from dividing by zero.
            const Size size = icon.size();
            icon.setScale(AWARD_ICON_SIDE / std::max({size.width, size.height, 1.0f}));
            cell.child<Text>("txtName").setText(row.content);
            cell.onTap([this, index = row.id] { ctrl_->getCouponAward(index); });
        }
    }

    void showInfo() {
        const auto& info = ctrl_->getModel().getCouponInfo();
        // Returning here leaves hasInfo_ false, so the request's callback can still report a
        // failure.
        if (!info) return;
        hasInfo_ = true;
        for (const char* line : {"txtNumTitle", "txtNum"}) child(line).setVisible(true);
        child<Text>("txtNum").setText(countOf(info->leftTimes));
        auto& next = child<HTMLLabel>("txtNext");
        next.setString(formatText(_LANG("BOWL_NEXT_TIMES_TIP"), countOf(info->needCharge)));
        // The tip is hidden once no further recharge is needed. Setting its text first also
        // replaces an earlier failure message.
        next.setVisible(info->needCharge > 0);
        for (const auto& shown : ctrl_->getModel().getCouponCards()) {
            // Card widgets are looked up by a name built from the position, so a position outside
            // 1 to COUPON_CARDS has no widget to update and is skipped.
            if (shown.pos < 1 || shown.pos > ScratchCards::COUPON_CARDS) continue;
            Widget& face = card(shown.pos);
            // Type 0 means still covered; a higher one names the picture, so type 3 shows
            // "coupon/3.png". An open card stops taking touches and cannot be asked for again.
            const bool isOpen = shown.type > 0;
            face.setTouchEnabled(!isOpen);
            face.child("imgMask").setVisible(!isOpen);
            auto& picture = face.child<ImageView>("imgIcon");
            picture.setVisible(isOpen);
            if (isOpen) picture.setImage("coupon/" + std::to_string(shown.type) + ".png");
        }
        for (const auto& slot : ctrl_->getModel().getCouponAwards()) {
            Node* cell = child<ListView>("listAwards").findChild("pnlAward_" + std::to_string(slot.index));
            // A slot whose index has no row in the award table has no cell and is passed over.
            if (cell == nullptr) continue;
            // All three marks are set on each pass, so a cell that goes from claimable to claimed
            // loses its light and dot as it gains the mask. In any other state all three are
            // hidden.
            cell->child("imgLight").setVisible(slot.state == Slot::CLAIMABLE);
            cell->child("imgRedPoint").setVisible(slot.state == Slot::CLAIMABLE);
            cell->child("imgMask").setVisible(slot.state == Slot::CLAIMED);
        }
    }

    Widget& card(int position) { return child<Widget>("pnlCard_" + std::to_string(position)); }

    const std::shared_ptr<ActivityCtrl> ctrl_ = controller<ActivityCtrl>();
    bool hasInfo_ = false;
};

const ViewRegistration<CouponView> registration{COUPON_VIEW};

}  // namespace
}  // namespace reef
