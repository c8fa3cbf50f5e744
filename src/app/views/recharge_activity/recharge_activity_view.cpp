/*
 * Offers a tab for each configured recharge activity that the model reports as open, and shows the
 * chosen tab's page in a shared area. The tabs are settled once, in onCreate, so an activity that
 * opens or ends later does not change them. An index into tabs_ ties a button to its row, while
 * the pages are kept under the row's id. Control runs from a tap through choose() to pageOf(),
 * which makes the page if need be.
 */
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/controllers/activity_ctrl.h"
#include "app/utils/table.h"
#include "app/views/recharge_activity/activity_recharge_content.h"
#include "app/views/view_registry.h"
#include "engine/ui/button.h"

namespace reef {
namespace {

constexpr float TAB_SPACING = 160;
constexpr Color OUTLINE_BLACK{0, 0, 0};

/// The daily and the cumulative recharge, one tab for each that is running. Pages are made on first use and kept.
class RechargeActivity : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "recharge_activity_view";

    RechargeActivity() : ViewBase(LAYOUT_NAME) {}

private:
    // Both pointers are borrowed, the row from the config table and the button from the tab bar,
    // so both must outlast the tab.
    struct Tab {
        const RechargeActivityRow* row;
        Widget* button;
    };

    void onCreate() override {
        updateLayoutSize();
        enableMask(true);
        auto& model = child<Widget>("tabItem");
        model.setVisible(false);
        auto& bar = child<Widget>("pnlRechargeActivity");
        for (const RechargeActivityRow& row : _CONFIG<RechargeActivityRow>()) {
            if (!ctrl_->getModel().isOpen(row.id)) continue;
            Widget& tab = bar.addCopy(model);
            tab.setVisible(true);
            tab.setName("tab_" + std::to_string(row.id));
            // Counts the tabs made so far, not the rows, so a closed activity leaves no gap: the
            // third tab stands 320 to the right of the model.
            tab.setPosition(model.position() + Vec2{TAB_SPACING * static_cast<float>(tabs_.size()), 0});
            auto& name = tab.child<Text>("txtName");
            name.setText(row.title);
            name.setOutline(OUTLINE_BLACK);
            // The place this tab is about to take in tabs_, read before the push_back below.
            const std::size_t index = tabs_.size();
            tab.onTap([this, index] { choose(index); });
            tabs_.push_back({&row, &tab});
        }
        child("txtNone").setVisible(tabs_.empty());
        if (!tabs_.empty()) choose(0);
        child<Button>("btnClose").onTap([this] { close(); });
        ctrl_->getDailyRechargeInfo();
        ctrl_->getRoundRechargeInfo();
    }

    void choose(std::size_t index) {
        if (current_) {
            tabs_[*current_].button->child("imgSelected").setVisible(false);
            tabs_[*current_].button->setTouchEnabled(true);
            if (*current_ == index) return;
        }
        // The lookup by at() relies on pageOf() having made the page when that tab was chosen.
        if (current_) pages_.at(tabs_[*current_].row->id)->setVisible(false);
        current_ = index;
        Tab& tab = tabs_[index];
        tab.button->child("imgSelected").setVisible(true);
        tab.button->setTouchEnabled(false);
        pageOf(*tab.row).setVisible(true);
    }

    ActivityRechargeContent& pageOf(const RechargeActivityRow& row) {
        // A first visit puts an empty reference into the map, which the block below fills.
        auto& page = pages_[row.id];
        if (!page) {
            page = create<ActivityRechargeContent>();
            auto& area = child<Widget>("pnlContent");
            area.addChild(page);
            page->setPosition(area.size().width / 2, area.size().height / 2);
            page->initContent(row);
        }
        return *page;
    }

    const std::shared_ptr<ActivityCtrl> ctrl_ = controller<ActivityCtrl>();
    std::vector<Tab> tabs_;
    std::optional<std::size_t> current_;
    std::map<int, Ref<ActivityRechargeContent>> pages_;
};

const ViewRegistration<RechargeActivity> registration{RECHARGE_ACTIVITY};

}  // namespace
}  // namespace reef
