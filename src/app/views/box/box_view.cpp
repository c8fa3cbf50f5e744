/*
 * Shows the configured chests as a row that slides in, and asks the controller to open the one
 * whose button is tapped. The row is built on the first entry, and the counts are requested right
 * after it. The first answer sets shown_, which lets buy() act. chests_ ties each id to its
 * widget, so that later answers and openings rewrite the counts without building the row again.
 */
#include <algorithm>

#include "app/controllers/box_ctrl.h"
#include "app/models/catalogues.h"
#include "app/utils/display_text.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/common_view/popup_view.h"
#include "app/views/common_view/rule_params.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/actions/actions.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/scroll_view.h"

namespace reef {
namespace {

constexpr Size CONTENT_SIZE{620, 350};
constexpr std::int64_t PRICE_THRESHOLD = 100000;
constexpr float GAP = 10;
constexpr float SLIDE_SECONDS = 0.2f, SLIDE_STAGGER = 0.08f;
constexpr int TREASURE_CARD = 2;
constexpr Size CONFIRM_SIZE{400, 200};

/// The treasure chests: each bought with gold for treasure cards, as often as the recharges allow.
class BoxView : public PopupView {
public:
    static constexpr std::string_view LAYOUT_NAME = "box_view";

    BoxView() : PopupView({.size = CONTENT_SIZE, .title = _LANG("BOX_TITLE"), .isBlankClose = true}, LAYOUT_NAME) {}

private:
    void onCreate() override {
        child<Button>("btnRule").onTap([] { viewManager->showView(RULE_VIEW, RuleParams::of("box_1")); });
        setModel(boxes_);
        addModelEvent(BoxModel::EVENT_OPEN, &BoxView::onOpened);
        addModelEvent(BoxModel::EVENT_GET_INFO, &BoxView::onInfo);
    }

    void onEnter() override {
        PopupView::onEnter();
        // The view may be entered more than once; built_ keeps a second entry from adding every
        // chest again.
        if (!built_) buildChests();
    }

    void buildChests() {
        built_ = true;
        std::vector<const BoxRow*> rows;
        for (const BoxRow& row : _CONFIG<BoxRow>()) rows.push_back(&row);
        // Sorts pointers, so the table itself keeps its order. Rank decides and the id breaks
        // ties: ids 1, 5 and 3 with ranks 2, 1 and 1 come out as 3, 5, 1.
        std::ranges::stable_sort(
            rows, [](const BoxRow* a, const BoxRow* b) { return std::tie(a->rank, a->id) < std::tie(b->rank, b->id); });
        auto& list = child<ScrollView>("listItems");
        const auto& model = child<Widget>("pnlBox");
        const float width = model.size().width;
        // Gaps stand only between chests, so the last one is taken off: three chests 200 wide need
        // 3 * 210 - 10 = 620. The content grows only when that exceeds the list; an empty table
        // gives -10 and changes nothing.
        const float total = static_cast<float>(rows.size()) * (width + GAP) - GAP;
        if (total > list.size().width) list.content().setSize({total, list.size().height});
        int place = 0;
        for (const BoxRow* row : rows) {
            Widget& chest = list.addCopy(model);
            chest.setVisible(true);
            chest.setName("pnlBox" + std::to_string(row->id));
            chest.child<ImageView>("imgBox").setImage(row->icon + ".png");
            chest.child<Text>("txtName").setText(row->name);
            chest.child<Text>("txtDesc").setText(row->desc);
            chest.child<Text>("txtCost").setText(indentNum(row->cost, PRICE_THRESHOLD, _LANG("BOX_INDENT_UNIT")));
            chest.child("btnBuy").child<Text>("txtBtn").setText(_LANG("BOX_BUY"));
            chest.child<Button>("btnBuy").onTap([this, id = row->id] { buy(id); });
            // The widget belongs to the list and is only borrowed here, so a chest must not be
            // removed from the list while chests_ names it.
            chests_.push_back({row->id, &chest});
            ++place;
            // Every chest starts just past the end of the row and moves to its own slot. place is
            // already raised here, so the first chest waits 0.08 s and lands at x = 0, the second
            // waits 0.16 s and lands one step further.
            chest.setPosition(static_cast<float>(rows.size()) * (width + GAP), 0);
            chest.runAction(act::sequence(
                {act::delay(static_cast<float>(place) * SLIDE_STAGGER),
                 act::moveTo(SLIDE_SECONDS, {static_cast<float>(place - 1) * (width + GAP), 0}, ease::out(2))}));
        }
        // Asked for last, so that the answer finds chests_ filled.
        ctrl_->getInfo();
    }

    void onInfo() {
        // Needs the model to hold its info by the time it raises this event.
        const auto& info = *boxes_.getInfo();
        child<Text>("txtTip").setText(
            formatText(_LANG("BOX_TIP"), countOf(info.curChargeNum), countOf(info.maxChargeNum)));
        shown_ = true;
        refreshCounts();
    }

    void refreshCounts() {
        for (const auto& [id, chest] : chests_) {
            auto& times = chest->child<Text>("txtTimes");
            times.setText(formatText(_LANG("BOX_OPEN_TIMES"), boxes_.countOf(id)));
            // The text is written in either case, but is seen only when the model counts openings.
            times.setVisible(boxes_.isCounted());
        }
    }

    void buy(int id) {
        if (!shown_) return;
        // Only a model that counts can run out. Without counting, a count of 0 does not stop the
        // request; with it, 0 leads to the offer to visit the shop.
        if (boxes_.countOf(id) <= 0 && boxes_.isCounted()) {
            viewManager->alert({.type = AlertViewType::CONFIRM,
                                .title = _LANG("BOX_TITLE"),
                                .content = _LANG("BOX_OPEN_TIMES_LESS"),
                                .size = CONFIRM_SIZE,
                                .buttons = {{.handler = [] {
                                    // Closes the view by its name and captures nothing, so the
                                    // handler does not depend on this object.
                                    viewManager->close(BOX_VIEW);
                                    viewManager->showView(SHOP_VIEW);
                                }}}});
            return;
        }
        ctrl_->open(id);
    }

    void onOpened(int cards) {
        refreshCounts();
        viewManager->showAwards({.awards = {{.goodsId = TREASURE_CARD, .amount = cards}}});
    }

    struct Chest {
        int id;
        Widget* widget;
    };

    const std::shared_ptr<BoxCtrl> ctrl_ = controller<BoxCtrl>();
    BoxModel& boxes_ = ctrl_->getModel();
    std::vector<Chest> chests_;
    bool built_ = false;
    /// The counts of a first answer are shown; taps count only from then on.
    bool shown_ = false;
};

const ViewRegistration<BoxView> registration{BOX_VIEW};

}  // namespace
}  // namespace reef
