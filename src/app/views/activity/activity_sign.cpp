/*
 * Shows a list of tabs beside one page, and builds both from the sign runs that the model holds.
 * onCreate registers its listeners and requests the runs; no tab exists until the answer triggers
 * buildTabs, which recreates the list and selects the last tab. select swaps the page, and
 * markTabs recolours the tabs to match current_. Red points arrive by a separate event from the
 * role model and are matched to tabs by type, so they depend on the tab widgets that buildTabs has
 * made.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/controllers/activity_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/utils/lang.h"
#include "app/views/activity/sign_input.h"
#include "app/views/activity/sign_model.h"
#include "app/views/view_registry.h"
#include "engine/actions/actions.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

using SignActivity = RedeemSigns::SignActivity;

// Marks the tab for entering a code. The type alone tells the tabs apart, so no run may use this
// value.
constexpr int INPUT_TAB = -2;
constexpr Color UNSELECTED_COLOR{81, 97, 124, 255};
constexpr float RED_POINT_INSET = 10;

/// The window of redeem codes: a tab to redeem one, and a tab for each run of daily awards that redeemed codes have
/// started, the newest chosen. One tab's page exists at a time.
class ActivitySign : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "all_sign_view";

    ActivitySign() : ViewBase(LAYOUT_NAME) {}

private:
    // The defaults describe the code tab: type INPUT_TAB and start 0. The pointers do not own
    // their nodes and are valid only until the list is emptied.
    struct TabEntry {
        std::string label;
        std::int64_t startAt = 0;
        int type = INPUT_TAB;
        Widget* widget = nullptr;
        Node* redPoint = nullptr;
    };

    void onCreate() override {
        enableMask(true);
        child<Text>("img_title").setText(_LANG("CDKEY_TITLE_TXT"));
        child<Button>("close_btn").onTap([this] { close(); });
        // Hidden because it is the template from which buildTabs copies the tabs.
        child("tab_layout").setVisible(false);
        setModel(activities_);
        addModelEvent(ActivityModel::EVENT_GET_MISC_SIGN_INFO, &ActivitySign::buildTabs);
        listen(modelOf<RoleCtrl>(), RoleModel::EVENT_PUSH_RED_POINT, [this](const RedPoint& dot) { onRedPoint(dot); });
        controller<ActivityCtrl>()->getMiscOnlineInfo();
    }

    // Starts afresh on every answer. The entries are dropped together with the widgets they point
    // to, so red points are made anew as well.
    void buildTabs() {
        tabs_.clear();
        tabs_.push_back({.label = _LANG("CDKEY_SELECT_CARD_TXT")});
        for (const SignActivity& run : activities_.getMiscSignInfo())
            tabs_.push_back({.label = run.name, .startAt = run.startAt, .type = run.type});
        // Sorts by start, oldest first. The code tab with start 0 comes ahead of runs that start
        // later, and runs with equal starts keep the model's order.
        std::ranges::stable_sort(tabs_, {}, &TabEntry::startAt);
        auto& list = child<ListView>("ListView_tabs");
        list.removeAllItems();
        // Forgets the old choice; otherwise select would return early when the new index equals
        // the old one, and the page of the former list would stay.
        current_ = -1;
        for (std::size_t i = 0; i < tabs_.size(); ++i) {
            Widget& tab = list.addCopy(child<Widget>("tab_layout"));
            tab.setVisible(true);
            tab.setName("signTab" + std::to_string(i + 1));
            tab.child<Text>("tab_txt").setText(tabs_[i].label);
            tab.child<Widget>("tab_btn").onTap([this, i] { select(static_cast<int>(i)); });
            tabs_[i].widget = &tab;
        }
        markTabs();
        // The newest run is last after the sort: with the code tab and two runs this picks index
        // 2.
        select(tabs_.size() > 1 ? static_cast<int>(tabs_.size()) - 1 : 0);
        // Comes after the tabs are built, as a red point needs a tab widget to sit on.
        activities_.checkMiscRedPoint();
    }

    // Ignores the tab already open, so tapping it again does not rebuild its page and lose what
    // was entered there.
    void select(int index) {
        if (index == current_ || index < 0 || index >= static_cast<int>(tabs_.size())) return;
        current_ = index;
        // The old page goes before page_ is overwritten, since this pointer is the sole handle on
        // it here.
        if (page_ != nullptr) page_->removeFromParent();
        auto& area = child<Widget>("pnlPage");
        const int type = tabs_[static_cast<std::size_t>(index)].type;
        Ref<ViewBase> page =
            type == INPUT_TAB ? Ref<ViewBase>(create<SignInput>()) : Ref<ViewBase>(create<SignModel>(type));
        page_ = &area.addChild(page);
        page_->setPosition(area.size().center());
        // A lone tab needs no list beside it: its page stands in the middle of the window instead.
        const bool alone = tabs_.size() == 1;
        child("pnlTabs").setVisible(!alone);
        if (alone) {
            const Node& frame = *getUINode();
            // The frame's centre is carried through world coordinates into the page area, because
            // the position is set in the area's own space. Only x is taken from it; the height
            // stays the middle of the area.
            page_->setPosition({area.toLocal(frame.toWorld(frame.size().center())).x, area.size().height / 2});
        }
        markTabs();
    }

    void markTabs() {
        for (std::size_t i = 0; i < tabs_.size(); ++i) {
            Widget& tab = *tabs_[i].widget;
            const bool chosen = static_cast<int>(i) == current_;
            tab.child("select_img").setVisible(chosen);
            tab.child("normal_img").setVisible(!chosen);
            tab.child<Text>("tab_txt").setTextColor(chosen ? color::WHITE : UNSELECTED_COLOR);
        }
    }

    // Handles only the dot of this window and only when its status is given by type. A tab whose
    // type is missing from the status keeps its dot as it was.
    void onRedPoint(const RedPoint& dot) {
        const auto* byType = std::get_if<RedPoint::ByType>(&dot.status);
        if (dot.name != "Activity_Misc" || byType == nullptr) return;
        for (auto& tab : tabs_) {
            const auto entry = byType->find(tab.type);
            if (tab.type == INPUT_TAB || entry == byType->end()) continue;
            // Made on first need and reused afterwards, so repeated events do not stack dots on a
            // tab.
            if (tab.redPoint == nullptr) tab.redPoint = &addRedPoint(*tab.widget);
            tab.redPoint->setVisible(entry->second);
        }
    }

    // Places the dot 10 units in from the top right corner and leaves it hidden for the caller to
    // show. One pulse takes 0.5 + 1 + 0.5 = 2 seconds and ends at scale 1, where the next begins.
    static Node& addRedPoint(Widget& tab) {
        auto& dot = tab.add<ImageView>("common/red_point.png");
        dot.setLocalZOrder(tab.children().size());
        dot.setPosition({tab.size().width - RED_POINT_INSET, tab.size().height - RED_POINT_INSET});
        dot.setVisible(false);
        dot.runAction(act::repeatForever(
            act::sequence({act::scaleTo(0.5f, 1.1f), act::scaleTo(1, 0.9f), act::scaleTo(0.5f, 1)})));
        return dot;
    }

    ActivityModel& activities_ = modelOf<ActivityCtrl>();
    std::vector<TabEntry> tabs_;
    // An index into tabs_, or -1 while no tab is chosen.
    int current_ = -1;
    Node* page_ = nullptr;
};

const ViewRegistration<ActivitySign> registration{NEW_SIGN_VIEW};

}  // namespace
}  // namespace reef
