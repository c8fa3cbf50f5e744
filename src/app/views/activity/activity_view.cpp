/*
 * Draws the activity centre and decides which activities it lists, under which top tab and in what
 * order. Opening it groups the configured rows by top tab, makes the two top tabs and fills the
 * list for the current one; choosing the other top tab refills the list. The row of the chosen tab
 * goes to the page folder, which makes its page on first use; after that the page is hidden and
 * shown again. Red-point events from the activity model reach a top tab by its type, or a list tab
 * by its activity id.
 */
#include <algorithm>
#include <map>
#include <vector>

#include "app/controllers/activity_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/models/activity/activity_tables.h"
#include "app/models/login/player_status.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/activity/activity_page.h"
#include "app/views/activity/activity_view_params.h"
#include "app/views/view_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace reef {

// The folder is a function-local static, so it is built on the first call and is ready even for a
// caller that runs during another source file's static initialisation.
PageFolder<ActivityRow>& activityPages() {
    static PageFolder<ActivityRow> folder;
    return folder;
}

namespace {

using ActivityConst::TypeTab;

/// From one top tab's left edge to the next one's.
constexpr float TOP_TAB_STEP = 164;

/// Whether a row's own condition lets it be listed, beside the server's window.
bool passesCheck(const ActivityRow& row, const ActivityModel& activities) {
    const std::string& check = row.params.checkType;
    if (check == "phone") return !modelOf<RoleCtrl>().isBindPhone();
    if (check == "prize") return activities.canQbShow();
    if (check == "share") return !playerStatus().isOn(Switch::share);
    if (check == "arena") return !playerStatus().isOn(Switch::arena);
    // A row with an empty or unknown check type has no condition of its own and is listed.
    return true;
}

/// The activity centre: two top tabs, welfare and activities, each with a tab for every activity that is open now,
/// and the page of the chosen tab. A page is made when its tab is first chosen and kept while the centre is open.
class ActivityView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "activity_view";

    explicit ActivityView(ActivityViewParams params) : ViewBase(LAYOUT_NAME), params_(std::move(params)) {}

private:
    // A listed activity and its item in the list. The widget stays null until buildTabs has sorted
    // the rows, because the items are made in their final order.
    struct Tab {
        const ActivityRow* row = nullptr;
        Widget* widget = nullptr;
    };

    void onCreate() override {
        for (const ActivityRow& row : _CONFIG<ActivityRow>()) {
            // The view keeps the addresses of rows, not copies, so the table's rows must stay in
            // place while it is open. A row whose tab is 0 or below is not listed.
            if (row.tab > 0) rowsByTab_[row.tab].push_back(&row);
        }
        setModel(activities_);
        // Subscribed before buildTabs, which ends with the red-point checks, so that an event
        // raised during them is not missed.
        addModelEvent(ActivityModel::EVENT_UPDATE_RED_POINT, &ActivityView::onRedPoint);
        updateLayoutSize();
        enableMask(true);
        child<Text>("title_txt").setText(_LANG("FIGHT_ICON_ACTIVITY"));
        child<Button>("btnClose").onTap([this] { closeByButton(); });
        makeTopTabs();
        buildTabs();
    }

    void onExit() override {
        for (auto& [key, page] : pages_) page->closeTheView();
        ViewBase::onExit();
    }

    void makeTopTabs() {
        auto& model = child<Widget>("tab_layout");
        auto& holder = child<Widget>("top_item_layout");
        for (const int type : {TypeTab::WELFARE, TypeTab::ACTIVITY}) {
            Ref<Widget> tab = model.clone();
            tab->setName("topTab" + std::to_string(type));
            tab->setVisible(true);
            tab->child<Text>("txt").setText(
                _LANG(type == TypeTab::WELFARE ? "ACTIVITY_SELECT_CARD_1" : "ACTIVITY_SELECT_CARD_2"));
            if (type == TypeTab::ACTIVITY) {
                tab->child<ImageView>("normal_img").setImage("activity/tab_img3.png");
                tab->child<ImageView>("select_img").setImage("activity/tab_img4.png");
            }
            tab->child("arrow_img").setVisible(false);
            tab->child("redpoint_img").setVisible(false);
            tab->child<Widget>("tab_btn").onTap([this, type] { chooseTopTab(type); });
            Widget& added = holder.addChild(tab);
            // The map's size before the insertion is the tab's index, so the first tab lands at x
            // = 0 and the second at 1 * 164 = 164.
            const float x = static_cast<float>(topTabs_.size()) * TOP_TAB_STEP;
            holder.place(added, {.horizontal = {.low = Length{x}}, .vertical = {.low = Length{0}}});
            topTabs_[type] = &added;
        }
        model.removeFromParent();
        holder.child("gap_img").setLocalZOrder(1);
        markTopTabs();
    }

    void markTopTabs() {
        for (auto& [type, tab] : topTabs_) {
            const bool current = type == type_;
            tab->child("select_img").setVisible(current);
            tab->child("normal_img").setVisible(!current);
            tab->child("arrow_img").setVisible(current);
        }
    }

    void chooseTopTab(int type) {
        if (type == type_) return;
        type_ = type;
        buildTabs();
        markTopTabs();
    }

    void buildTabs() {
        auto& list = child<ListView>("listTab");
        list.removeAllItems();
        tabs_.clear();
        for (auto& [key, page] : pages_) page->setVisible(false);
        selected_ = 1;

        for (const ActivityRow* row : rowsByTab_[type_]) {
            if (passesCheck(*row, activities_) && activities_.check(row->id)) tabs_.push_back({row, nullptr});
        }
        // Lowest rank first, and rows of equal rank keep their table order: A, B and C with ranks
        // 2, 1 and 2 are listed as B, A, C.
        std::ranges::stable_sort(tabs_, {}, [](const Tab& tab) { return tab.row->rank; });
        auto& model = child<Widget>("item_layout");
        // Items are made after the sort, so that the position each tap handler captures, counted
        // from 1, matches the tab's place in tabs_.
        for (std::size_t i = 0; i < tabs_.size(); ++i)
            tabs_[i].widget = &list.addChild(makeTab(model, *tabs_[i].row, i + 1));
        model.setVisible(false);

        const auto jump =
            std::ranges::find_if(tabs_, [this](const Tab& tab) { return tab.row->id == params_.activityId; });
        // A wanted activity at index 2 gives selected_ = 3. With none wanted, or one that is not
        // listed under this top tab, the first tab stays selected.
        if (params_.activityId != 0 && jump != tabs_.end())
            selected_ = static_cast<std::size_t>(jump - tabs_.begin()) + 1;
        if (!tabs_.empty()) {
            showPage(*tabs_[selected_ - 1].row);
            // A jump to a tab low in a long list scrolls it into sight.
            list.reveal(*tabs_[selected_ - 1].widget);
        }
        markTabs();

        // The new tabs start with their dots hidden, and onRedPoint can mark only what is in
        // tabs_, so the checks come after the list is filled.
        activities_.checkTaskRedPoint();
        activities_.checkSignDiskRedPoint();
        activities_.checkBindRedPoint();
        activities_.checkQbSignRedPoint();
    }

    Ref<Widget> makeTab(const Widget& model, const ActivityRow& row, std::size_t position) {
        Ref<Widget> tab = model.clone();
        tab->setName("tab_" + std::to_string(row.id));
        tab->setVisible(true);
        tab->child<Text>("tab_txt").setText(row.title);
        tab->child("redPoint_img").setVisible(false);
        tab->child<Widget>("select_btn").onTap([this, position] { chooseTab(position); });
        return tab;
    }

    void markTabs() {
        for (std::size_t i = 0; i < tabs_.size(); ++i) {
            const bool chosen = i + 1 == selected_;
            tabs_[i].widget->child("select_img").setVisible(chosen);
            tabs_[i].widget->child("normal_img").setVisible(!chosen);
        }
    }

    void chooseTab(std::size_t position) {
        // Positions start at 1, so the lookup below takes one off. Tapping the chosen tab again
        // changes nothing.
        if (position == selected_ || position > tabs_.size()) return;
        selected_ = position;
        markTabs();
        showPage(*tabs_[position - 1].row);
    }

    void showPage(const ActivityRow& row) {
        // Hiding comes before the lookup, because the lookup adds a null entry for a page not made
        // yet, which this loop would dereference.
        for (auto& [key, page] : pages_) page->setVisible(false);
        ActivityPage*& page = pages_[{type_, row.id}];
        if (page != nullptr) return page->setVisible(true);
        auto& area = child<Widget>("pnlContent");
        page = &area.addChild(activityPages().create(row));
        page->setPosition({area.size().width / 2, area.size().height / 2});
    }

    void onRedPoint(const CentreRedPoint& dot) {
        // A non-zero type addresses a top tab and nothing else; with type 0 the activity id
        // decides. A dot for an activity that is not in the current list is dropped, and the
        // checks run again when the list is rebuilt.
        if (dot.type != 0) {
            if (const auto top = topTabs_.find(dot.type); top != topTabs_.end())
                top->second->child("redpoint_img").setVisible(dot.status);
            return;
        }
        const auto tab = std::ranges::find_if(tabs_, [&](const Tab& each) { return each.row->id == dot.activityId; });
        if (tab != tabs_.end()) tab->widget->child("redPoint_img").setVisible(dot.status);
    }

    void closeByButton() {
        close();
        if (params_.closeHandler) params_.closeHandler();
    }

    ActivityModel& activities_ = modelOf<ActivityCtrl>();
    ActivityViewParams params_;
    // Any type other than ACTIVITY opens welfare. The initializer reads params_, so this has to be
    // declared after it.
    int type_ = params_.type == TypeTab::ACTIVITY ? TypeTab::ACTIVITY : TypeTab::WELFARE;
    std::map<int, std::vector<const ActivityRow*>> rowsByTab_;
    std::map<int, Widget*> topTabs_;
    std::vector<Tab> tabs_;
    std::size_t selected_ = 1;
    std::map<std::pair<int, int>, ActivityPage*> pages_;
};

const ViewRegistration<ActivityView, ActivityViewParams> registration{ACTIVITY_VIEW};

}  // namespace
}  // namespace reef
