#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/models/login/player_status.h"
#include "app/views/view_base.h"

namespace reef {

class MainIcon;
class MenuView;
struct RedPoint;

namespace legacy {

/// The earlier copy of the battle's icon bar: the icons of the rows of `icon_config` that have a lobby group, in five
/// lines along the edges for groups 4 to 8, shown by the activities' windows and the switches, refreshed every second.
/// The slide-out menu for groups 1 to 3 and its button come from the owner, and may be absent. The shipped table gives
/// no row a lobby group, so that this bar is empty. Its origin belongs at the screen's lower left corner.
class CatchFishIcon : public ViewBase {
public:
    /// The highest group laid out on the screen: the three of the menu, and a line for each of five more.
    static constexpr int iconTbNum = 8;
    static constexpr float STEP = 80;

    explicit CatchFishIcon(MenuView* menuView = nullptr, Node* menuBtn = nullptr)
        : menuView_(menuView), menuBtn_(menuBtn) {}

    /// Through groups 1, 2, 3 ... up to the first that holds no icon; null when none of them has the name.
    MainIcon* getIconByName(std::string_view name) const;
    void addLeaveIcon(bool isVipRoom);
    /// Points a new player to the own seat's treasure cards, for ten seconds, once for a layer. Both must stand in one
    /// tree by now.
    void _addCardTip(const Node& cardLayer, int seatIndex);
    bool isShowMenu() const;
    /// A layout for tests: groups 4 and 5 on their lines, every icon of the later groups hidden.
    void hideUIByTest();
    void handleTouchMenu();

protected:
    void onCreate() override;

private:
    void handleUpdate();
    void _updateIconState();
    void handleUpdateFreeGold();
    void updatePrizeState();
    void handleUpdateRedPoint(const RedPoint& point);
    void _refreshIconPos(int group);
    void _addTip(MainIcon& icon, Vec2 at);
    /// Does nothing for an icon that the bar lacks.
    void setIconVisible(std::string_view name, bool visible) const;
    MainIcon* anyIcon(std::string_view name) const;

    MenuView* menuView_;
    Node* menuBtn_;
    PlayerStatus playerStatus_ = playerStatus();
    std::map<int, std::map<std::string, MainIcon*, std::less<>>> iconTb_;
    std::weak_ptr<const Node> cardTipLayer_;
};

}  // namespace legacy
}  // namespace reef
