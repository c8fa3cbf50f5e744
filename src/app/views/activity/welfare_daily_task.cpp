/*
 * Lists the day's tasks from the activity model and sums them up in a progress bar and a box.
 * buildList makes the entries anew for each full list, onUpdate redraws the entry of one changed
 * task, and both end in refreshTotal. That method counts claims from the entries' copies but takes
 * the box's state from the model. The claim buttons and the box only send requests through
 * ActivityCtrl; the look changes when a model event arrives.
 */
#include <algorithm>

#include "app/controllers/activity_ctrl.h"
#include "app/controllers/buried_ctrl.h"
#include "app/models/activity/activity_tables.h"
#include "app/models/catalogues.h"
#include "app/models/login/player_status.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/activity/activity_page.h"
#include "app/views/common_view/html_label.h"
#include "app/views/view_manager.h"
#include "engine/actions/actions.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

using ActivityConst::GotType;
using Steps = BuriedConst::welDailyTaskList;
using Task = DailyTasks::Task;

constexpr float DESC_FONT_SIZE = 16;
constexpr float DESC_WIDTH = 120;
constexpr float PROGRESS_FONT_SIZE = 18;
/// One full turn of the glow behind the box.
constexpr float GLOW_SECONDS = 4;

/// The total award's state, as the server words it; 1 is still closed.
struct TotalState {
    static constexpr int CLAIMABLE = 2, CLAIMED = 3;
};

/// Today's tasks, each with its progress, award and a claim or go-to button, and a box that opens once every task is
/// claimed. Each entry keeps its task's id and a copy of the task, since every new list replaces the model's tasks.
class WelfareDailyTask : public ActivityPage {
public:
    static constexpr std::string_view LAYOUT_NAME = "welfare_daily_task";

    // The page is registered for an ActivityRow but reads nothing from it; the box's award comes
    // from totalAwardRow instead.
    explicit WelfareDailyTask(const ActivityRow& /*row*/) : ActivityPage(LAYOUT_NAME) {}

    void closeTheView() override {
        // Recorded before behaviorRecord is called, so that the closing step is in the model by
        // then.
        record(Steps::CLOSE);
        steps_->behaviorRecord();
    }

private:
    // Borrows its widget from the list and its row from the catalogue, and owns only the task
    // copy. An entry must therefore not outlive its list item.
    struct Entry {
        Widget* widget = nullptr;
        const DailyTaskRow* row = nullptr;
        Task task;
    };

    void onCreate() override {
        fitToLayout();
        record(Steps::CLICK_ICON);
        setModel(activities_);
        addModelEvent(ActivityModel::EVENT_GET_TASKS, &WelfareDailyTask::buildList);
        addModelEvent(ActivityModel::EVENT_UPDATE_TASKS, &WelfareDailyTask::onUpdate);
        child<Text>("txtProgressTitle").setText(_LANG("ACTIVITY_WELFARE_ALL_TASK_PROGRESS"));
        child<Text>("txtTipAward").setText(totalAwardRow().params.name);
        child("pnlTipAward").setVisible(false);
        // The glow turns all the time, even while hidden; refreshTotal only switches its
        // visibility, so the action is started just once.
        child("imgLight").runAction(act::repeatForever(act::rotateBy(GLOW_SECONDS, -360)));
        child<Widget>("imgBox").onTap([this] { touchBox(); });
        // Draws what the model holds already, without waiting for the first event.
        buildList();
    }

    // Fetched with at, not find: the page relies on this row being in the catalogue, both for the
    // tip's text and for the claim.
    static const ActivityRow& totalAwardRow() {
        return _CONFIG<ActivityRow>().at(ActivityConst::ActivityIds::DAY_TASK);
    }

    void buildList() {
        auto& list = child<ListView>("listTask");
        list.removeAllItems();
        // Goes together with removeAllItems, since the old entries point at the items just
        // removed.
        entries_.clear();
        const auto& tasks = activities_.getDailyTasks();
        // Taken before the rows are looked up, so a task without a catalogue row gets no entry but
        // still counts in the total.
        taskTotal_ = static_cast<int>(tasks.size());
        for (const Task& task : tasks) {
            const DailyTaskRow* row = _CONFIG<DailyTaskRow>().find(task.taskId);
            if (row == nullptr) continue;
            Widget& item = list.addCopy(child<Widget>("pnlTaskItem"));
            item.setVisible(true);
            item.setName("task_" + std::to_string(task.taskId));
            fill(item, *row);
            entries_.push_back({&item, row, task});
            // The entry goes into the vector first because apply writes to it. The reference from
            // back() is used only for this call, as the next push_back may move the entries.
            apply(entries_.back(), task);
        }
        refreshTotal();
    }

    void fill(Widget& item, const DailyTaskRow& row) {
        item.child<Text>("txtTaskName").setText(row.name);
        auto& desc = item.child<HTMLLabel>("txtDesc");
        desc.setFontSize(DESC_FONT_SIZE);
        desc.setTextWidth(DESC_WIDTH);
        desc.setString(row.desc);
        item.child<Text>("txtAward").setText(_LANG("ACTIVITY_WELFARE_AWARD_TITLE"));
        if (const MaterialRow* goods = _CONFIG<MaterialRow>().find(row.award.goodsId))
            item.child<ImageView>("imgIcon").setImage(iconFile(goods->icon));
        item.child<Text>("txtAmount").setText(countOf(row.award.amount.value_or(0)));
        item.child<Button>("btnGet").setCaption(_LANG("ACTIVITY_GET_LABEL"));
        item.child<Button>("btnGoto").setCaption(_LANG("ACTIVITY_GOTO_LABEL"));
        // The handlers capture copies of the id, the award and the go-to data, so they need
        // neither the entry nor the row when tapped.
        const int taskId = row.id;
        item.child<Button>("btnGet").onTap([this, taskId, award = row.award] { ctrl_->receiveAward(taskId, award); });
        item.child<Button>("btnGoto").onTap([go = row.go] { goTo(go); });
    }

    // An empty name just closes the activity view. Otherwise a named switch that is on ends the
    // call with nothing opened or closed; in the remaining cases the target opens first and the
    // activity view closes after it.
    static void goTo(const DailyTaskRow::Goto& go) {
        if (!go.name.empty()) {
            if (!go.switchName.empty() && playerStatus().isOn(go.switchName)) return;
            viewManager->showView(go.name);
        }
        viewManager->close(ACTIVITY_VIEW);
    }

    // Serves both a new entry and an update, so it stores the task as well as drawing it;
    // refreshTotal later counts from that stored copy.
    static void apply(Entry& entry, const Task& task) {
        entry.task = task;
        Widget& item = *entry.widget;
        auto& progress = item.child<HTMLLabel>("txtTaskProgress");
        progress.setFontSize(PROGRESS_FONT_SIZE);
        progress.setString(
            formatText(_LANG("ACTIVITY_WELFARE_TASK_PROGRESS"), countOf(task.finishedCount), countOf(entry.row->num)));
        // In this state only the progress text is renewed; buttons, sign and card stay as they
        // were. The three lines below then show one of claim, go-to and got sign, by state.
        if (task.state == GotType::TIME_NOT_YET) return;
        item.child("btnGet").setVisible(task.state == GotType::CAN_GET);
        item.child("btnGoto").setVisible(task.state == GotType::CANNT_GET);
        item.child("imgGotSign").setVisible(task.state == GotType::GOT);
        // Only these two states choose a card image; a task still to be done keeps the one its
        // item has.
        if (task.state == GotType::CAN_GET)
            item.child<ImageView>("pnlCard").setImage("activity/task_item_bg_select.png");
        if (task.state == GotType::GOT) item.child<ImageView>("pnlCard").setImage("activity/task_item_bg_disabled.png");
    }

    // An empty task means that no single entry changed, and only the totals are drawn again. A
    // task whose id has no entry has the same effect.
    void onUpdate(const std::optional<Task>& task) {
        if (task) {
            for (Entry& entry : entries_) {
                if (entry.task.taskId == task->taskId) apply(entry, *task);
            }
        }
        refreshTotal();
    }

    void refreshTotal() {
        const auto claimed =
            std::ranges::count_if(entries_, [](const Entry& e) { return e.task.state == GotType::GOT; });
        child<Text>("txtProgress").setText(std::to_string(claimed) + "/" + std::to_string(taskTotal_));
        // With 3 of 8 claimed the text reads "3/8" and the bar stands at 37.5. An empty list gives
        // 0 and avoids the division by zero.
        child<ProgressBar>("barTask").setPercent(taskTotal_ > 0 ? 100.0f * static_cast<float>(claimed) / taskTotal_
                                                                : 0);
        const int state = activities_.getTotalState();
        child<ImageView>("imgBox").setImage(state == TotalState::CLAIMED ? "activity/box_open.png"
                                                                         : "activity/box_close.png");
        child("imgLight").setVisible(state == TotalState::CLAIMABLE);
    }

    // Every tap is recorded, whatever the state. Only a claimable total is requested; before and
    // after that, a tap shows or hides the award tip.
    void touchBox() {
        record(Steps::CLICK_BOX);
        if (activities_.getTotalState() == TotalState::CLAIMABLE) {
            const ActivityRow& row = totalAwardRow();
            return ctrl_->receiveTotalAward(row.params.award, row.params.name);
        }
        Node& tip = child("pnlTipAward");
        tip.setVisible(!tip.isVisible());
    }

    void record(int step) const { steps_->getModel().setDataByIdAndVal(step); }

    const std::shared_ptr<ActivityCtrl> ctrl_ = controller<ActivityCtrl>();
    // Must stay declared below ctrl_: members are initialised in order of declaration, and this
    // one is taken from it.
    ActivityModel& activities_ = ctrl_->getModel();
    const std::shared_ptr<BuriedCtrl> steps_ = makeController<BuriedCtrl>(BuriedConst::idList::WELFARE_DAILY_TASK);
    std::vector<Entry> entries_;
    int taskTotal_ = 0;
};

const PageRegistration<WelfareDailyTask, ActivityRow> page{"welfare_daily_task"};

}  // namespace
}  // namespace reef
