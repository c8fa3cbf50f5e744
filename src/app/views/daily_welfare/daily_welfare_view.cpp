/*
 * Builds a row of tabs from a table and shows one page at a time beneath them. onCreate sorts the
 * rows, leaves out those of closed activities and selects the first tab; select then replaces the
 * page with one made from the tab's row, and markTabs repaints the tabs to match. The page classes
 * further down are made from such a row, and some of them only show a layout.
 */
#include <algorithm>
#include <vector>

#include "app/controllers/activity_ctrl.h"
#include "app/models/activity/activity_tables.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/activity/activity_page.h"
#include "app/views/activity/sign_disk_page.h"
#include "app/views/view_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace reef {

// A local static is made on the first call, so the folder can be used during static
// initialisation, whatever the order in which files are initialised.
PageFolder<DailySignConfigRow>& dailyWelfarePages() {
    static PageFolder<DailySignConfigRow> folder;
    return folder;
}

namespace {

constexpr Color MUTED_COLOR = Color::rgb(0x9fd4ff);

/// A smaller welfare window, with tabs from its own table and pages of its own. A page is made anew each time its
/// tab is chosen.
class DailyWelfareView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "all_daily_benefits_view";

    DailyWelfareView() : ViewBase(LAYOUT_NAME) {}

private:
    // Both pointers are borrowed: the row lies in the configuration table and the widget belongs
    // to the tab list.
    struct Tab {
        const DailySignConfigRow* row = nullptr;
        Widget* widget = nullptr;
    };

    void onCreate() override {
        updateLayoutSize();
        enableMask(true);
        child<Button>("close_btn").onTap([this] { close(); });
        std::vector<const DailySignConfigRow*> rows;
        for (const DailySignConfigRow& row : _CONFIG<DailySignConfigRow>()) rows.push_back(&row);
        // Only the pointers are sorted, not the table. The sort is stable, so rows of equal rank
        // keep their table order.
        std::ranges::stable_sort(rows, {}, &DailySignConfigRow::rank);
        auto& list = child<ListView>("ListView_tabs");
        list.removeAllItems();
        auto& model = child<Widget>("item_layout");
        const ActivityModel& activities = modelOf<ActivityCtrl>();
        for (const DailySignConfigRow* row : rows) {
            // A row with activityId 0 depends on no activity and is always listed.
            if (row->activityId != 0 && !activities.isOpen(row->activityId)) continue;
            Widget& tab = list.addCopy(model);
            tab.setVisible(true);
            tab.setName("welfareTab" + std::to_string(row->id));
            tab.child<Text>("tab_txt").setText(row->titleName);
            // Counts the tabs made, not the rows read. If the second of three rows is closed, the
            // third gets index 1, which is its place in tabs_.
            const std::size_t index = tabs_.size();
            tab.child<Widget>("select_btn").onTap([this, index] { select(index); });
            tabs_.push_back({row, &tab});
        }
        // Hidden only after copying; it is the pattern for the tabs and not one of them.
        model.setVisible(false);
        markTabs();
        if (!tabs_.empty()) select(0);
    }

    void select(std::size_t index) {
        // A tap on the chosen tab changes nothing, so its page is not made anew and keeps its
        // state.
        if (selected_ == index || index >= tabs_.size()) return;
        selected_ = index;
        if (page_ != nullptr) {
            // The old page is told to close while it still hangs in the window, and only then
            // removed. After that page_ must not be used until the new page is assigned below.
            page_->closeTheView();
            page_->removeFromParent();
        }
        auto& area = child<Widget>("pnlPage");
        page_ = &area.addChild(dailyWelfarePages().create(*tabs_[index].row));
        page_->setPosition({area.size().width / 2, area.size().height / 2});
        markTabs();
    }

    // The last page is not replaced by another, so it gets its closeTheView here, before the base
    // class leaves.
    void onExit() override {
        if (page_ != nullptr) page_->closeTheView();
        ViewBase::onExit();
    }

    void markTabs() {
        for (std::size_t i = 0; i < tabs_.size(); ++i) {
            const bool chosen = i == selected_;
            tabs_[i].widget->child("select_img").setVisible(chosen);
            tabs_[i].widget->child("normal_img").setVisible(!chosen);
            tabs_[i].widget->child<Text>("tab_txt").setTextColor(chosen ? color::WHITE : MUTED_COLOR);
        }
    }

    std::vector<Tab> tabs_;
    // SIZE_MAX stands for no tab. Starting at 0 would make the first select(0) return without a
    // page.
    std::size_t selected_ = SIZE_MAX;
    // Points to a child of pnlPage, or is null as long as no tab has been chosen.
    ActivityPage* page_ = nullptr;
};

/// The sign wheel, in this window's layout and words.
class DailySignDisk : public SignDiskPage {
public:
    // The row is not needed, but the parameter stays because the folder makes its pages from a
    // row.
    explicit DailySignDisk(const DailySignConfigRow& /*row*/)
        : SignDiskPage("daily_sign", _LANG("ACTIVITY_DAY_SIGN_UNIT")) {}
};

/// A page that only shows its layout.
class PlainPage : public ActivityPage {
public:
    explicit PlainPage(std::string_view layoutName) : ActivityPage(layoutName) {}

protected:
    // Gives the page its layout's size and adds no behaviour.
    void onCreate() override { fitToLayout(); }
};

class SevenDayPage : public PlainPage {
public:
    explicit SevenDayPage(const DailySignConfigRow& /*row*/) : PlainPage("daily_bind_phone") {}
};

class DailyTaskPage : public PlainPage {
public:
    explicit DailyTaskPage(const DailySignConfigRow& /*row*/) : PlainPage("daily_task") {}
};

/// Its button leads nowhere: phones are bound from the activity centre's page. So that it does not look as though it
/// would, under the page's "coming soon", it stands greyed.
class BindPhonePage : public PlainPage {
public:
    explicit BindPhonePage(const DailySignConfigRow& /*row*/) : PlainPage("daily_bind_phone") {}

private:
    void onCreate() override {
        PlainPage::onCreate();
        // The cast gives null both when the layout has no such child and when the child is not a
        // Widget; the page then simply shows without the button.
        if (auto* button = dynamic_cast<Widget*>(getUIChild("bind_btn"))) {
            button->setVisible(true);
            button->setEnabled(false);
        }
    }
};

const ViewRegistration<DailyWelfareView> registration{DAILY_WELFARE_VIEW};
const PageRegistration<DailySignDisk, DailySignConfigRow> signDisk{"activity_sign_disk"};
const PageRegistration<SevenDayPage, DailySignConfigRow> sevenDay{"seven_day_view"};
const PageRegistration<DailyTaskPage, DailySignConfigRow> dailyTask{"welfare_daily_task"};
const PageRegistration<BindPhonePage, DailySignConfigRow> bindPhone{"activity_bind_phone"};

}  // namespace
}  // namespace reef
