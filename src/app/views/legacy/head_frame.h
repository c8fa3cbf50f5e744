#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/views/legacy/skill_node.h"
#include "engine/ui/panel.h"

namespace reef {

class ImageView;
class ProgressBar;
class Sprite;
class Text;

namespace legacy {

/// What the head frame reads of the player's record: the owner gives it these.
class HeadFrameRecord : public EventDispatcher {
public:
    static constexpr Event<> EVENT_LEVEL_CHANGED{"HEAD_LEVEL_CHANGED"};
    static constexpr Event<> EVENT_RES_INFO_CHANGED{"HEAD_RES_INFO_CHANGED"};

    virtual int getGender() const = 0;
    virtual int getVipLv() const = 0;
    virtual int getLv() const = 0;
};

/// What it reads of the player on the map.
class HeadFramePlayer {
public:
    virtual ~HeadFramePlayer() = default;
    virtual std::string getNickname() const = 0;
    virtual int getHp() const = 0;
    virtual int getHpMax() const = 0;
};

/// Fills the player's head frame of the owner's layout: name, VIP level, level, a head by gender (set once), health and
/// a fixed vitality of 30 / 120.
class HeadFrame {
public:
    static constexpr int VITALITY = 30;
    static constexpr int VITALITY_MAX = 120;

    HeadFrame(SeekNode seekNodeCallback, HeadFrameRecord& record);
    ~HeadFrame() { clearData(); }
    HeadFrame(const HeadFrame&) = delete;
    HeadFrame& operator=(const HeadFrame&) = delete;

    Node* getUINode(std::string_view name) const { return seekNodeCallback_(name); }
    void setData(const HeadFramePlayer& player);
    /// A maximum of 0 shows an empty bar.
    void setHpData(const HeadFramePlayer& player);
    void setVitData();
    void onTouch(std::function<void(const TouchEvent&)> callback);
    void clearData();
    void onExit() { clearData(); }

private:
    template <class T>
    T& required(std::string_view name) const {
        return seekRequired<T>(seekNodeCallback_, name, "head frame");
    }
    static void setPercent(ProgressBar& bar, float percent);

    SeekNode seekNodeCallback_;
    HeadFrameRecord& record_;
    bool isLoadHeadIcon_ = false;
    std::vector<ListenerHandle> handlers_;
    Text* txtName_ = nullptr;
    Text* txtVip_ = nullptr;
    Text* txtLevel_ = nullptr;
    Node* imgHead_ = nullptr;
    ProgressBar* barHp_ = nullptr;
    Text* txtHp_ = nullptr;
    ProgressBar* barMp_ = nullptr;
    Text* txtMp_ = nullptr;
    Widget* pnlHeadTouch_ = nullptr;
};

/// A thing on the map that the player can stand by.
class InteractObject {
public:
    virtual ~InteractObject() = default;
    virtual int getType() const = 0;
    virtual int getConfigId() const = 0;
    virtual std::optional<int> getHead() const = 0;
    /// 4: the NPC opens a system screen named by its entries.
    virtual int getCarryJobs() const = 0;
    /// Entries of a system id and a function id.
    virtual std::vector<std::vector<int>> getCarryJobsParams() const = 0;
};

/// The task controller's model, which is no part of the game: the owner hands it in.
class TaskModel : public EventDispatcher {
public:
    struct TaskStep {
        int receiveNpc = 0;
        int submitNpc = 0;
    };
    struct NpcTask {
        int taskId = 0;
    };
    struct TaskInfo {
        std::string name;
        bool empty() const { return name.empty(); }
    };
    struct TaskReceive {
        int receiveMap = 0;
    };

    static constexpr Event<TaskStep> EVENT_TASK_STEP{"TASK_STEP"};

    virtual std::optional<std::vector<NpcTask>> getNpcTasks(int npcId) const = 0;
    virtual const std::map<int, TaskInfo>& getTaskInfoConfig() const = 0;
    virtual const std::map<int, TaskReceive>& getTaskReceiveConfig() const = 0;
};

/// The talk types of the NPC dialogue.
namespace DialogueConst::DialogueType {
inline constexpr int COMMON = 1;
inline constexpr int TASK = 2;
}  // namespace DialogueConst::DialogueType

/// How the NPC dialogue is opened.
struct DialogueParams {
    const InteractObject* obj = nullptr;
    int talkType = DialogueConst::DialogueType::COMMON;
};

struct InteractParams {
    Node* parent = nullptr;
    Vec2 pos;
    int zorder = 1;
};

/// The interaction panel for the map object that the player stands by: its head and, round it, the dialogue and task
/// buttons. A panel made without parameters stays empty.
class InteractLayout : public Panel {
public:
    static constexpr Size SIZE{250, 250};
    static constexpr int NPC_SYSTEM_SCREEN = 4;

    InteractLayout(MapModel* map, TaskModel* tasks, std::optional<InteractParams> params = std::nullopt);

    /// Without an object, shows the current one again; the same object again changes nothing.
    void setData(const InteractObject* obj = nullptr);
    /// Stops hearing the task model; the listener also goes with the panel.
    void clearData();
    /// Null for a panel made without parameters.
    Widget* actionButton(int number) const;

protected:
    void onCreate() override;

private:
    void applySystemScreen(const std::vector<int>& entry);
    void showTaskButton(int npcId);

    MapModel* map_;
    TaskModel* tasks_;
    std::optional<InteractParams> params_;
    const InteractObject* obj_ = nullptr;
    int objType_ = 0;
    ListenerHandle taskStateHandler_ = ListenerHandle::NONE;
    Widget* actions_[4] = {};
    Sprite* icons_[4] = {};
    Sprite* imgInteractIcon_ = nullptr;
};

}  // namespace legacy
}  // namespace reef
