#pragma once

#include "app/views/view_base.h"
#include "engine/time/scheduler.h"

namespace reef {

class ActivityModel;
class FundModel;
class RoleModel;
class Text;

namespace legacy {

/// The earlier lobby: the player's name, avatar, gold and cards, the classic room's players online, three rooms, the
/// arena, a ten-thousand-gun room that is yet to open, and a few side features by view key. No screen opens it.
class MainView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "main_menu_ui";
    static constexpr double MUSIC_DELAY = 2;

    MainView() : ViewBase(LAYOUT_NAME) {}

    /// The squash pulse of a button that wants attention, for ever.
    static void runBreathAction(Node& node);

protected:
    void onCreate() override;
    void onExit() override;

private:
    void initUI();
    void initEvent();
    void startBubble();
    void hook(std::string_view button, bool scales, std::function<void()> action);
    void handleUpdateRoleGold();
    void handleUpdateRoleTreasure();
    void handleUpdateRoleInfo();
    void handleUpdateOnLineInfo();
    static void marQueeViewPos(float x, float y);

    RoleModel* roleModel_ = nullptr;
    FundModel* fundModel_ = nullptr;
    TimerHandle musicTimer_ = TimerHandle::NONE;
};

}  // namespace legacy
}  // namespace reef
