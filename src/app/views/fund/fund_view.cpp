/*
 * Runs the fund window: four tabs, a container for each, and pages that are built on first use.
 * Taps go through choose, which marks the tab, counts a step and has showPage reveal the page and
 * start its fetch. Model events can also switch tabs, with jumpToContent opening a running round
 * straight in the shop's detail panel. Steps gather in the model of steps_ while the window is
 * open, and onExit calls behaviorRecord on that controller. selected_ has to be set before
 * redrawTabs or showPage, as both read it.
 */
#include "app/controllers/buried_ctrl.h"
#include "app/controllers/fund_ctrl.h"
#include "app/controllers/guide_ctrl.h"
#include "app/utils/lang.h"
#include "app/views/fund/fund_pages.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/base/format.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

using FundConst::FundTab;
using Step = BuriedConst::fund;

// Tabs are numbered from 1, and the same number names the tab item, its text key, its container
// and the FundTab value. A further tab needs all of these.
constexpr int TABS = 4;
constexpr Vec2 CLOSE_AT{958, 536};
constexpr int CLOSE_Z = 5;
constexpr int RED_POINT_Z = 100;
constexpr float RED_POINT_INSET = 10;

// A value outside the four cases falls through to the shop's step.
int stepOf(FundTab tab) {
    switch (tab) {
        case FundTab::FUND_SHOP: return Step::FUND_SHOP;
        case FundTab::FUND_RECORDS: return Step::FUND_RECORD;
        case FundTab::FUND_LATEST: return Step::LATEST_ANNOUNCE;
        case FundTab::FUND_CONTACT: return Step::ADDRESS_INFO;
    }
    return Step::FUND_SHOP;
}

/// The treasure-hunt window: the prize grid, the player's records, the latest draws and the delivery address, each a
/// page built the first time its tab is shown.
class FundView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "new_fund_view";

    explicit FundView(FundViewParams params) : ViewBase(LAYOUT_NAME), params_(params) {}

private:
    void onCreate() override {
        enableMask(true);
        count(Step::CLICK_ICON);
        // Set directly and not through choose, which would return at once if the opening tab were
        // the one selected_ already holds.
        selected_ = params_.fundIndex;
        for (int n = 1; n <= TABS; ++n) {
            Node& item = child("tabItem" + std::to_string(n));
            item.child<Text>("item_txt").setText(_LANG(formatText("FUND_VIEW_%d_ITEM", n)));
            auto& button = item.child<Button>("item_btn");
            button.onTap([this, n] { choose(static_cast<FundTab>(n)); });
            // Renamed last, because from here on the button is no longer found as "item_btn"
            // within its tab.
            if (n == static_cast<int>(FundTab::FUND_RECORDS)) button.setName("guide_fund_records");
        }
        redrawTabs();
        showPage();

        const Size tab = child("tabItem1").size();
        auto& dot = child("tab_items_layout").addChild(create<Sprite>("common/red_point.png"), RED_POINT_Z);
        // Places the dot by the first tab's size alone: a width of 150 gives x = 2 * 150 - 10 =
        // 290. This fits the second tab as long as the tabs are equally wide and have no gaps.
        dot.setPosition(2 * tab.width - RED_POINT_INSET, tab.height - RED_POINT_INSET);
        dot.setVisible(false);
        redPoint_ = &dot;
        auto& close = getUINode()->addChild(create<Button>("common/btn_close_normal_3.png"), CLOSE_Z);
        close.setName("btnClose");
        close.setPosition(CLOSE_AT);
        close.onTap([this] {
            // Counted before closing, so that the step is already in the model when onExit runs.
            count(Step::CLOSE);
            viewManager->close(FUND_VIEW);
        });

        setModel(ctrl_->getModel());
        addModelEvent(FundModel::EVENT_JUMP_TO_CONTACT, [this] { choose(FundTab::FUND_CONTACT); });
        addModelEvent(FundModel::EVENT_JUMP_TO_CONTENT, &FundView::jumpToContent);
        addModelEvent(FundModel::EVENT_UPDATE_REDPOINT, [this](const std::optional<FundUnreadRecord>& unread) {
            // A list that is absent counts the same as an empty one, and no unread data at all
            // hides the dot.
            const auto any = [](const auto& list) { return list && !list->empty(); };
            redPoint_->setVisible(unread && (any(unread->recordInfoList) || any(unread->luckyRecordInfoList)));
        });
        addModelEvent(FundModel::EVENT_CLICK_ITEM, [this](int id) { count(Step::CLICK_ITEM, id); });
        addModelEvent(FundModel::EVENT_CLICK_ITEM_CONFIRM, [this](int id) { count(Step::CLICK_ITEM_CONFIRM, id); });
        addModelEvent(FundModel::EVENT_CLICK_ITEM_SELECTALL, [this](int id) { count(Step::CLICK_ITEM_SELECTALL, id); });
        addModelEvent(FundModel::EVENT_CLICK_FORWARD_ANNOUNCE, [this](int id) { count(Step::FORWARD_ANNOUNCE, id); });
        addModelEvent(FundModel::EVENT_CLICK_AWARD_RECORD, [this](FundConst::Records tab) {
            // Record tabs count from 1, so tab 2 reads STEPS[1], which is HAS_LOTTERY. The order
            // must follow FundConst::Records, and a value outside 1 to 3 would read past the
            // array.
            constexpr int STEPS[] = {Step::PROCESSING, Step::HAS_LOTTERY, Step::AWARD_RECORD};
            count(STEPS[static_cast<int>(tab) - 1]);
        });
        // Asked last, when redPoint_ is set and its listener is in place, so even an immediate
        // answer reaches the dot.
        ctrl_->getModel().checkRedPoint();
    }

    void onExit() override {
        steps_->behaviorRecord();
        controller<GuideCtrl>()->showPreGuide();
        ViewBase::onExit();
    }

    void count(int step, std::optional<int> id = std::nullopt) { steps_->getModel().setDataByIdAndVal(step, id); }

    // Choosing the open tab again does nothing: no step is counted and no data is fetched.
    void choose(FundTab tab) {
        if (tab == selected_) return;
        selected_ = tab;
        redrawTabs();
        showPage();
    }

    // Also counts the tab's step, so each call stands for one visit and it should not be used as a
    // mere repaint.
    void redrawTabs() {
        count(stepOf(selected_));
        for (int n = 1; n <= TABS; ++n) {
            Node& item = child("tabItem" + std::to_string(n));
            item.child("tap_select_layout").setVisible(n == static_cast<int>(selected_));
        }
        child("tabItem2").child("select_arrow_img").setVisible(false);
    }

    Node& container(FundTab tab) { return child("content_layout" + std::to_string(static_cast<int>(tab))); }

    void hideContainers() {
        for (int n = 1; n <= TABS; ++n) container(static_cast<FundTab>(n)).setVisible(false);
    }

    // Reveals the tab's container and returns its page. The first call builds the page, stores it
    // through the reference and centres it: a holder of 900 by 500 puts it at (450, 250). Later
    // calls ignore `args` and call reset() if the page type has one, which is settled at compile
    // time. Other containers are not touched, so callers hide them first.
    template <class Page, class... Args>
    Page& pageIn(Page*& page, FundTab tab, Args&&... args) {
        Node& holder = container(tab);
        holder.setVisible(true);
        if (page == nullptr) {
            page = &holder.addChild(create<Page>(std::forward<Args>(args)...));
            page->setPosition(Vec2{holder.size().width, holder.size().height} / 2);
        } else if constexpr (requires { page->reset(); }) {
            page->reset();
        }
        return *page;
    }

    // The contact page is only revealed, while the other three are also told to fetch.
    void showPage() {
        hideContainers();
        switch (selected_) {
            case FundTab::FUND_SHOP: return pageIn(shop_, selected_).getShopData();
            case FundTab::FUND_RECORDS: return pageIn(records_, selected_, params_).getRecords();
            case FundTab::FUND_LATEST: return pageIn(latest_, selected_).getRecords();
            case FundTab::FUND_CONTACT: pageIn(contact_, selected_); return;
        }
    }

    // Skips choose, so a jump works even when its tab is already selected. For the shop it does
    // not fetch the grid; FundShopView does that when the detail panel is closed and there are no
    // tiles.
    void jumpToContent(const FundModel::Jump& jump) {
        selected_ = jump.tabIndex;
        redrawTabs();
        hideContainers();
        if (selected_ != FundTab::FUND_SHOP) return showPage();
        const FundJoinRecord& running = jump.data;
        // The shop needs a prize record, so one is made from the player's join record. Places
        // taken are derived: 100 in all with 30 left gives a count of 70.
        auto record = std::make_shared<FundPrizeItem>(FundPrizeItem{.itemId = running.itemId,
                                                                    .title = running.title,
                                                                    .round = running.round,
                                                                    .count = running.maxJoinNum - running.leftNum,
                                                                    .maxJoinNum = running.maxJoinNum,
                                                                    .image = running.image,
                                                                    .md5 = running.md5});
        // pageIn has to come first: on an existing page its reset hides the panels and shows the
        // grid, which opening the detail then reverses.
        pageIn(shop_, FundTab::FUND_SHOP)._openShopDetailView(record);
    }

    FundViewParams params_;
    const std::shared_ptr<FundCtrl> ctrl_ = controller<FundCtrl>();
    const std::shared_ptr<BuriedCtrl> steps_ = makeController<BuriedCtrl>(BuriedConst::idList::FUND);
    FundTab selected_ = FundTab::FUND_SHOP;
    // The page pointers stay null until pageIn builds the page; use them through pageIn only.
    FundShopView* shop_ = nullptr;
    FundRecordsView* records_ = nullptr;
    FundLatestView* latest_ = nullptr;
    FundContactView* contact_ = nullptr;
    Node* redPoint_ = nullptr;
};

const ViewRegistration<FundView, FundViewParams> registration{FUND_VIEW};

}  // namespace
}  // namespace reef
