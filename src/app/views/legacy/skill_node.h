#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/models/legacy/map_client.h"
#include "engine/base/error.h"
#include "engine/base/event_dispatcher.h"

namespace reef {

class Node;
class Panel;
class Sprite;
class Text;
class Widget;
struct TouchEvent;

namespace legacy {

class CustomCD;

/// The owner's lookup of a widget of its layout by name; null when there is none.
using SeekNode = std::function<Node*(std::string_view name)>;

/// The widget of that name and kind, which the owner's layout must have; `widget` names the one that asks.
template <class T>
T& seekRequired(const SeekNode& seek, std::string_view name, std::string_view widget) {
    auto* found = dynamic_cast<T*>(seek(name));
    if (found == nullptr) fail("the {} has no {}", widget, name);
    return *found;
}

/// Makes a panel of a layout the button of one skill: its icon in a round mask, a radial cover with the seconds left,
/// grey while it may not be used. After one skill is used, every other shows the public cool-down.
class SkillCellExtend : public std::enable_shared_from_this<SkillCellExtend> {
public:
    /// The public cool-down: `publicCoolDown` of `game_config` when that is a number above 0, else this.
    static constexpr double DEFAULT_PUBLIC_CD_TIME = 1;
    static double publicCdTime();

    /// A cell without a skill is covered and takes no touches.
    static std::shared_ptr<SkillCellExtend> extend(Panel& panel, MapSkill* skill, MapModel& model);

    MapSkill* getSkill() const { return skill_; }
    /// 0 for an empty cell.
    int getSkillId() const { return skill_ ? skill_->getSkillId() : 0; }
    void update(double dt);
    void setUpdateEnabled(bool enabled) { isUpdateEnable_ = enabled; }
    /// Whether the skill may be used now; it greys the icon while the owner allows skills.
    void setEnabled(bool usable);
    bool isEnabled() const { return isEnable_; }
    /// Whether the owner allows skills at all; greys the icon whatever the cell's own state.
    void setForceEnabled(bool allowed);
    void showPublicCd();
    double getCd() const;
    double getCdTime(double dt);

    Panel& panel() const { return panel_; }
    CustomCD& cover() const { return *spMask_; }
    Text& label() const { return *lblCd_; }

    SkillCellExtend(Panel& panel, MapSkill* skill, MapModel& model) : panel_(panel), skill_(skill), model_(model) {}

private:
    void build();
    void handleTouchSkill(const TouchEvent& event);
    void gray(bool grey);

    Panel& panel_;
    MapSkill* skill_;
    MapModel& model_;
    bool isUpdateEnable_ = false;
    bool isShowPublicCd_ = false;
    double publicCd_ = 0;
    bool isEnable_ = true;
    bool isForceEnabled_ = true;
    CustomCD* spMask_ = nullptr;
    Text* lblCd_ = nullptr;
    Sprite* spIcon_ = nullptr;
};

/// The attack button and the skill cells of the player whom the user controls, in a panel of a fight screen. The
/// owner ticks it and calls `clearData` when it goes.
class SkillNode {
public:
    SkillNode(Panel& pnlNode, SeekNode seekNodeCallback, MapModel& model);
    ~SkillNode() { clearData(); }
    SkillNode(const SkillNode&) = delete;
    SkillNode& operator=(const SkillNode&) = delete;

    void clearData();
    void setVisible(bool visible);
    Node* getUIChild(std::string_view name) const { return seekNodeCallback_(name); }
    void update(double dt);
    void setEnabled(bool enabled, bool isContainNormal, bool isContainSkill);
    const std::vector<std::shared_ptr<SkillCellExtend>>& cells() const { return pnlSkills_; }

private:
    template <class T>
    T& required(std::string_view name) const {
        return seekRequired<T>(seekNodeCallback_, name, "skill panel");
    }
    void handleTouchAttack(const TouchEvent& event);
    void handleUpdateSkillCd(const MapModel::SkillResult& result);
    void restAttack();

    Panel& pnlNode_;
    SeekNode seekNodeCallback_;
    MapModel& model_;
    std::vector<ListenerHandle> handles_;
    Widget* btnAttack_ = nullptr;
    Node* imgBigCircle_ = nullptr;
    Node* imgAttack_ = nullptr;
    Node* imgPressed_ = nullptr;
    std::vector<std::shared_ptr<SkillCellExtend>> pnlSkills_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace legacy
}  // namespace reef
