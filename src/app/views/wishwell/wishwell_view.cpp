/*
 * Lets the player wish for prizes and plays each result as lights running round a ring. The ring
 * and the panels are filled from the config table, while the counts left come with the info event.
 * A wish passes the phone check and goes to the controller; its result returns as an event with
 * the won ids and joins a queue. `drawNext` takes one result at a time, runs the lamps, shows the
 * awards and moves on. The queue, the lamps and `awarding_` together decide whether the next draw
 * may start.
 */
#include <deque>

#include "app/controllers/role_ctrl.h"
#include "app/controllers/wishwell_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/common_view/activity_dates.h"
#include "app/views/common_view/draw_gates.h"
#include "app/views/common_view/lamp_board.h"
#include "app/views/common_view/prize_name.h"
#include "app/views/common_view/rule_params.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"

namespace reef {
namespace {

constexpr int SLOTS = 18;
constexpr int PRIZE_PANELS = 8;
constexpr Color NAME_COLOUR{255, 240, 115};
constexpr float NAME_FONT_SIZE = 18;

/// The wishing well: eighteen prizes round a ring of lamps, and beside them how many of the eight grandest are left in
/// the pool that every player draws from.
class WishwellView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "wishwell_view";

    WishwellView() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        updateLayoutSize();
        std::vector<Node*> lights;
        // The lamps are listed in slot order, and `fill` uses a row's id as its slot number, so
        // the ids later given to `play` belong to the same ring.
        for (int slot = 1; slot <= SLOTS; ++slot) lights.push_back(&slotOf(slot).child("imgSelect"));
        lamps_.emplace(std::move(lights));

        for (const WishWellRow& row : _CONFIG<WishWellRow>()) fill(row);
        setTexts();
        showCards();
        setModel(well_);
        addModelEvent(WishwellModel::EVENT_GET_INFO, &WishwellView::onInfo);
        addModelEvent(WishwellModel::EVENT_WISH_SUC, &WishwellView::onWished);
        // The balance belongs to the role model and not to the well's, so it needs a listener of
        // its own to stay current while the view is open.
        listen(modelOf<RoleCtrl>(), RoleModel::EVENT_UPDATE_TREASURE, [this] { showCards(); });
        child<Button>("btnClose").onTap([this] { close(); });
        child<Button>("btnOpen1").onTap([this] { wish(1); });
        // The counts 1 and 10 are written out again in the captions in `setTexts`, and the two
        // places must agree.
        child<Button>("btnOpen2").onTap([this] { wish(10); });
        child<Button>("btnMyAwards").onTap([] { viewManager->showView(MY_WISHWELL); });
        child<Button>("btnRule").onTap([] { viewManager->showView(RULE_VIEW, RuleParams::of("wish_well")); });
        ctrl_->getInfo();
        every(1, [this] {
            child<Text>("txtTime").setText(activityDates(ActivityConst::ActivityIds::WISHWELL, "WISHWELL_TIME_OUT"));
        });
    }

    Node& slotOf(int slot) { return child("pnlItem_" + std::to_string(slot)); }

    // A row can have two places, checked separately: `id` is its slot on the ring and `display`
    // its panel among the grandest prizes. A row with id 3 and display 1 fills both; with display
    // 0 it fills only slot 3.
    void fill(const WishWellRow& row) {
        if (row.id >= 1 && row.id <= SLOTS) {
            Node& slot = slotOf(row.id);
            slot.child<ImageView>("imgIcon").setImage(iconFile(row.icon));
            auto& name = slot.child<Text>("txtName");
            showPrizeName(name, row.content);
            name.setFontSize(NAME_FONT_SIZE);
            name.setTextColor(NAME_COLOUR);
        }
        if (row.display >= 1 && row.display <= PRIZE_PANELS) {
            Node& panel = child("pnlAward_" + std::to_string(row.display));
            panel.child<ImageView>("imgIcon").setImage(iconFile(row.icon));
            showPrizeName(panel.child<Text>("txtName"), row.content);
        }
    }

    void setTexts() {
        child("btnOpen1").child<Text>("txtBtn").setText(formatText(_LANG("WISHWELL_BTN_1"), 1));
        child("btnOpen2").child<Text>("txtBtn").setText(formatText(_LANG("WISHWELL_BTN_1"), 10));
        child<Text>("txtMyCardTitle").setText(_LANG("WISHWELL_CARD_TITLE"));
        child<Text>("txtTimeTitle").setText(_LANG("LOTTERY_TIME_TITLE"));
        child("btnMyAwards").child<Text>("txtBtn").setText(_LANG("TXT_MY_REWARD"));
    }

    void showCards() { child<Text>("txtMyCard").setText(countOf(modelOf<RoleCtrl>().getTreasure())); }

    void onInfo() {
        const auto& pool = *well_.getInfo();
        // A maximum of 0 or less counts as not given, and the fixed pool size is shown in its
        // place.
        child<Text>("txtLeftAwards")
            .setText(formatText(_LANG("WISHWELL_LEFT_AWARDS_NUM"), countOf(pool.leftAwardNum),
                                countOf(pool.maxAwardNum > 0 ? pool.maxAwardNum : WishwellModel::POOL_SIZE)));
        for (const WishWellRow& row : _CONFIG<WishWellRow>()) {
            if (row.display < 1 || row.display > PRIZE_PANELS) continue;
            // Stays 0 for a prize that the pool does not list, so its panel shows none left
            // instead of keeping an older number.
            int left = 0;
            for (const auto& entry : pool.displayInfo) {
                if (entry.id == row.id) left = entry.num;
            }
            child("pnlAward_" + std::to_string(row.display))
                .child<Text>("txtNum")
                .setText(formatText(_LANG("WISHWELL_LEFT_AWARD_NUM"), countOf(left)));
        }
    }

    void wish(int times) {
        if (!DrawGates::passPhone("CUSTOMER_ANNC_TITLE", "FUND_JOIN_BIND_PHONE", "wishwellBind")) return;
        // The buttons are not locked here but only once the lamps start, so a second wish can go
        // out before the first is answered. The queue exists for that case.
        ctrl_->makeWish(times);
    }

    /// A result that comes while the lamps run for another (two wishes sent before the first answer) waits for that
    /// draw to end and its awards to be closed, so that each result ends on its own slot with its own awards: an
    /// award window that is open already shows no further awards.
    void onWished(const std::vector<int>& ids) {
        waiting_.push_back(ids);
        drawNext();
    }

    void drawNext() {
        // Called both when a result arrives and when one is finished with, so it has to return
        // quietly if nothing waits or a draw is still going on. Say A is running when B arrives: B
        // stays queued, and the closing of A's awards calls this again to draw it.
        if (waiting_.empty() || lamps_->isPlaying() || awarding_) return;
        // Taken out before `pop_front`, which destroys the element.
        const std::vector<int> ids = std::move(waiting_.front());
        waiting_.pop_front();
        std::vector<const WishWellRow*> rows;
        std::vector<int> won;
        for (const int id : ids) {
            // An id without a row is left out of both vectors, so they stay matched entry for
            // entry.
            if (const WishWellRow* row = _CONFIG<WishWellRow>().find(id)) {
                rows.push_back(row);
                won.push_back(id);
            }
        }
        // With no known id there is nothing to light or award, so only the counts are refreshed.
        // The recursion ends because each call has already taken one result off the queue.
        if (won.empty()) {
            ctrl_->getInfo();
            return drawNext();
        }
        setDrawing(true);
        // `rows` is captured by copy, since the local vector ends with this call while the lamps
        // run on. The counts are asked for only in here, after the run.
        lamps_->play(won, [this, rows] {
            setDrawing(false);
            ctrl_->getInfo();
            AwardParams prizes;
            for (const WishWellRow* row : rows) prizes.awards.push_back({.icon = row->icon, .name = row->content});
            // Set only if another result waits. The callback is then the only thing that clears
            // it, so the queue moves on only once that callback has run.
            awarding_ = !waiting_.empty();
            if (awarding_) {
                prizes.callback = guard([this] {
                    awarding_ = false;
                    drawNext();
                });
            }
            viewManager->showAwards(std::move(prizes));
        });
    }

    // During a run the player can neither close the view, wish again nor open their awards. The
    // rule button is not in the list and stays usable.
    void setDrawing(bool drawing) {
        for (const char* name : {"btnClose", "btnOpen1", "btnOpen2", "btnMyAwards"}) {
            child<Widget>(name).setTouchEnabled(!drawing);
        }
    }

    const std::shared_ptr<WishwellCtrl> ctrl_ = controller<WishwellCtrl>();
    // Initialised from `ctrl_`, so it must stay declared after it: members are initialised in
    // order of declaration.
    WishwellModel& well_ = ctrl_->getModel();
    // Empty until `onCreate` has the layout's nodes to build it from. It is filled before the wish
    // event is listened to, so `drawNext` uses it without a check.
    std::optional<LampBoard> lamps_;
    std::deque<std::vector<int>> waiting_;
    /// While the awards of a draw are shown and another result waits for them to be closed.
    bool awarding_ = false;
};

const ViewRegistration<WishwellView> registration{WISHWELL};

}  // namespace
}  // namespace reef
