/*
 * Shows the player's own state and the object the player stands by. HeadFrame looks up the nodes
 * of a layout it does not own, fills them on setData and refreshes the level and vitality on
 * events of the record. InteractLayout builds its buttons in onCreate; setData then remembers an
 * object and, for an NPC, sets up the dialogue and task buttons. Steps reported by the task model
 * lead back into setData, which redraws the remembered object.
 */
#include "app/views/legacy/head_frame.h"

#include "app/utils/icon_mgr.h"
#include "app/utils/table.h"
#include "app/views/view_manager.h"
#include "engine/base/error.h"
#include "engine/scene/sprite.h"
#include "engine/ui/image_view.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "utils/json.h"

namespace reef::legacy {
namespace {

/// A row of `system_ui`: the view key of a system screen that an NPC may open.
struct SystemUiRow {
    static constexpr std::string_view TABLE = "system_ui";
    static SystemUiRow fromJson(const Json& row) { return {.uiName = row["uiName"].asString()}; }

    std::string uiName;
};

// The index of a kind is shared by this list, ACTION_PLACES, actions_ and icons_, so a change of
// order must be made in all of them and in DIALOGUE and TASK.
constexpr const char* ACTION_KINDS[] = {"dialogue", "shop", "task", "gather"};
constexpr Vec2 ACTION_PLACES[] = {{202, 193}, {113, 197}, {50, 134}, {51, 46}};
constexpr Size ACTION_SIZE{85, 85};
constexpr Vec2 BIG_ICON_PLACE{166, 83};
constexpr int DIALOGUE = 0, TASK = 2;

std::string interactIcon(int kind) {
    return iconMgr().get(std::string("interact/") + ACTION_KINDS[kind]);
}

}  // namespace

// The record is held by reference and used again when the listeners are removed, so it must
// outlive this object. The listeners capture this, which is why the destructor has to remove them.
HeadFrame::HeadFrame(SeekNode seekNodeCallback, HeadFrameRecord& record)
    : seekNodeCallback_(std::move(seekNodeCallback)), record_(record) {
    txtName_ = &required<Text>("txtName");
    txtVip_ = &required<Text>("txtVip");
    txtLevel_ = &required<Text>("txtLevel");
    imgHead_ = &required<Node>("imgHead");
    barHp_ = &required<ProgressBar>("barHp");
    txtHp_ = &required<Text>("txtHp");
    barMp_ = &required<ProgressBar>("barMp");
    txtMp_ = &required<Text>("txtMp");
    pnlHeadTouch_ = &required<Widget>("pnlHeadTouch");
    txtLevel_->setText(std::to_string(record_.getLv()));
    handlers_.push_back(record_.addEventListener(HeadFrameRecord::EVENT_LEVEL_CHANGED,
                                                 [this] { txtLevel_->setText(std::to_string(record_.getLv())); }));
    handlers_.push_back(record_.addEventListener(HeadFrameRecord::EVENT_RES_INFO_CHANGED, [this] { setVitData(); }));
}

void HeadFrame::setData(const HeadFramePlayer& player) {
    const std::string name = player.getNickname();
    if (txtName_->text() != name) txtName_->setText(name);
    // The exchange returns the old flag and sets it in one step, so only the first call loads the
    // picture; a later change of gender does not replace it.
    if (!std::exchange(isLoadHeadIcon_, true)) {
        const std::string head = iconMgr().get("head/head_icon_" + std::to_string(record_.getGender()));
        // The layout may supply the head as either class, so both casts are tried; a node of
        // another type keeps the look it has.
        if (auto* sprite = dynamic_cast<Sprite*>(imgHead_)) sprite->setImage(head);
        if (auto* image = dynamic_cast<ImageView*>(imgHead_)) image->setImage(head);
    }
    txtVip_->setText(std::to_string(record_.getVipLv()));
    txtLevel_->setText(std::to_string(record_.getLv()));
    setHpData(player);
    setVitData();
}

void HeadFrame::setPercent(ProgressBar& bar, float percent) {
    if (bar.percent() != percent) bar.setPercent(percent);
}

void HeadFrame::setHpData(const HeadFramePlayer& player) {
    const int hp = player.getHp();
    const int max = player.getHpMax();
    txtHp_->setText(fmt::format("{}/{}", hp, max));
    // The casts come before the division, because whole numbers would give 0 for any health below
    // the maximum: 30 of 120 becomes 0.25 and then 25. The check on max also keeps a zero or
    // negative maximum out of the division.
    setPercent(*barHp_, max > 0 ? static_cast<float>(hp) / static_cast<float>(max) * 100 : 0);
}

void HeadFrame::setVitData() {
    txtMp_->setText(fmt::format("{}/{}", VITALITY, VITALITY_MAX));
    // The float factor stands first, so the whole expression is computed in float: 100 * 30 / 120
    // gives 25.
    setPercent(*barMp_, 100.0f * VITALITY / VITALITY_MAX);
}

void HeadFrame::onTouch(std::function<void(const TouchEvent&)> callback) {
    pnlHeadTouch_->onTouch(std::move(callback));
}

void HeadFrame::clearData() {
    for (const ListenerHandle handle : handlers_) record_.removeEventListener(handle);
    // Emptying the list makes a second call harmless, as when onExit is followed by the
    // destructor.
    handlers_.clear();
}

InteractLayout::InteractLayout(MapModel* map, TaskModel* tasks, std::optional<InteractParams> params)
    : Panel(SIZE), map_(map), tasks_(tasks), params_(params) {}

void InteractLayout::onCreate() {
    setTouchEnabled(true);
    // Without parameters the pointers to buttons and icons stay null, which is why setData checks
    // params_ before it touches them.
    if (!params_) return;
    setPosition(params_->pos);
    if (params_->parent != nullptr) params_->parent->addChild(ref(), params_->zorder);
    for (int kind = 0; kind < 4; ++kind) {
        auto& button = add<Panel>(ACTION_SIZE);
        button.setAnchor(anchor::CENTER);
        button.setPosition(ACTION_PLACES[kind]);
        icons_[kind] = &button.add<Sprite>();
        icons_[kind]->setPosition(ACTION_SIZE.center());
        button.addChild(create<Sprite>("common/skill_bg.png"), 1).setPosition(ACTION_SIZE.center());
        // Buttons start hidden and deaf to touches; setData turns on the ones that the object
        // calls for.
        button.setVisible(false);
        button.setTouchEnabled(false);
        actions_[kind] = &button;
    }
    imgInteractIcon_ = &add<Sprite>(iconMgr().get("head/1"));
    imgInteractIcon_->setPosition(BIG_ICON_PLACE);
    add<Sprite>("common/head_frame.png").setPosition(BIG_ICON_PLACE);
    if (tasks_ != nullptr) {
        // Only a step that names the current NPC as giver or receiver causes a redraw. The call
        // without an argument gets past the test for an unchanged object, which would otherwise
        // stop the refresh.
        taskStateHandler_ = listen(*tasks_, TaskModel::EVENT_TASK_STEP, [this](const TaskModel::TaskStep& step) {
            if (obj_ == nullptr) return;
            const int npc = obj_->getConfigId();
            if (step.receiveNpc == npc || step.submitNpc == npc) setData();
        });
    }
}

Widget* InteractLayout::actionButton(int number) const {
    // Numbers count from 1 while the array counts from 0, so 3 gives actions_[2], the task button;
    // a number outside 1 to 4 gives null.
    return number >= 1 && number <= 4 ? actions_[number - 1] : nullptr;
}

void InteractLayout::clearData() {
    if (tasks_ != nullptr && taskStateHandler_ != ListenerHandle::NONE) tasks_->removeEventListener(taskStateHandler_);
    // Resetting the handle keeps a later call from removing the same listener twice.
    taskStateHandler_ = ListenerHandle::NONE;
}

// The object is borrowed, not owned: it must stay alive as long as a task step, a refresh or a tap
// on a button can still read obj_.
void InteractLayout::setData(const InteractObject* obj) {
    // A panel without buttons has nothing to show, and there is nothing to refresh before a first object.
    if (!params_ || (obj != nullptr && obj == obj_)) return;
    if (obj != nullptr) obj_ = obj;
    if (obj_ == nullptr) return;
    objType_ = obj_->getType();
    if (objType_ != MapConst::ObjectType::NPC) return;

    const int npcId = obj_->getConfigId();
    if (const auto head = obj_->getHead()) imgInteractIcon_->setImage(iconMgr().get("head/" + std::to_string(*head)));
    Widget& dialogue = *actions_[DIALOGUE];
    icons_[DIALOGUE]->setImage(interactIcon(DIALOGUE));
    dialogue.setTouchEnabled(true);
    dialogue.setName("pnlAction_1");
    if (obj_->getCarryJobs() == NPC_SYSTEM_SCREEN) {
        // An entry without a valid screen leaves nothing of an earlier NPC's behind.
        dialogue.setVisible(false);
        for (const std::vector<int>& entry : obj_->getCarryJobsParams()) applySystemScreen(entry);
    } else {
        // The handler reads obj_ at the time of the tap, so the dialogue opens for whichever
        // object is current then.
        dialogue.onTouch([this](const TouchEvent& event) {
            if (event.phase != TouchPhase::ended) return;
            viewManager->showView(DIALOGUE_VIEW, DialogueParams{obj_, DialogueConst::DialogueType::COMMON});
        });
        dialogue.setVisible(true);
    }
    actions_[1]->setVisible(false);
    showTaskButton(npcId);
}

void InteractLayout::applySystemScreen(const std::vector<int>& entry) {
    // An entry needs both of its numbers although only the first is looked up: {7} is skipped,
    // while {7, 1} asks the table for row 7.
    if (entry.size() < 2) return;
    const SystemUiRow* row = _CONFIG<SystemUiRow>().find(entry[0]);
    if (row == nullptr || row->uiName.empty()) return;
    Widget& dialogue = *actions_[DIALOGUE];
    // The view key is copied into the handler, so a later tap does not depend on the row pointer.
    dialogue.onTouch([view = row->uiName](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended) viewManager->showView(view);
    });
    dialogue.setVisible(true);
}

void InteractLayout::showTaskButton(int npcId) {
    Widget& task = *actions_[TASK];
    // Hiding the button first means that each early return below leaves no button from an earlier
    // NPC.
    task.setVisible(false);
    if (tasks_ == nullptr || map_ == nullptr) return;
    const auto list = tasks_->getNpcTasks(npcId);
    if (!list || list->empty()) return;
    const auto& info = tasks_->getTaskInfoConfig();
    const auto& receive = tasks_->getTaskReceiveConfig();
    // One button stands for one task: the first entry that has a row in both tables and is
    // received in the current scene decides, and the loop ends there. With tasks 5 and 6 where 5
    // belongs to another scene, 6 is the one that shows the button.
    for (const TaskModel::NpcTask& entry : *list) {
        const auto infoRow = info.find(entry.taskId);
        const auto receiveRow = receive.find(entry.taskId);
        if (infoRow == info.end() || receiveRow == receive.end()) continue;
        if (receiveRow->second.receiveMap != map_->getSceneId()) continue;
        if (infoRow->second.empty()) return;
        icons_[TASK]->setImage(interactIcon(TASK));
        task.setVisible(true);
        task.setTouchEnabled(true);
        task.onTouch([this](const TouchEvent& event) {
            if (event.phase != TouchPhase::ended) return;
            viewManager->showView(DIALOGUE_VIEW, DialogueParams{obj_, DialogueConst::DialogueType::TASK});
        });
        return;
    }
}

}  // namespace reef::legacy
