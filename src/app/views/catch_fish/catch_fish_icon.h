#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/views/catch_fish/icons/icon_rules.h"
#include "app/views/catch_fish/icons/icon_set.h"
#include "app/views/view_base.h"

namespace reef {

class Button;
class MenuView;
struct RedPoint;

/// The feature icons over a battle: five lines along the screen's edges, the menu with its button, and the bubbles for
/// new players. Its origin belongs at the screen's lower left corner. `IconRules` says which icons show.
class CatchFishIcon : public ViewBase {
public:
    CatchFishIcon();

    /// Null when the table has no such icon. One that is hidden is still found.
    MainIcon* getIconByName(std::string_view name) const { return iconTb_.find(name); }
    bool isShowMenu() const;
    /// Points a new player to the own seat's treasure cards. Both must stand in one tree by now.
    void showCardTip(const Node& cardLayer, int seatIndex);

    /// Brings back the icons that "Hide" took away, as the rules have them and laid out, so that the guide can point
    /// at any of them.
    void showAllBtn();
    /// Leaves only "Hide" and the gun's controls.
    void hideAllBtn();
    /// Whether something waits for the player behind the hidden icons.
    static bool checkRedPoint();
    /// Applies the rules anew and closes the lines up.
    void _updateIconState();

private:
    void onCreate() override;
    void addIcons();
    void addMenu();
    void listenToFeatures();

    void update();
    void followClock();
    void hideBtn();
    void setFolded(bool folded);
    void handleTouchMenu();
    void showRedPoint(const RedPoint& point);
    void _refreshIconPos();
    void offerTip(MainIcon& icon, Vec2 position, int z);
    Node& _addTip(const IconTip& tip, Vec2 position, int z);

    std::shared_ptr<CatchFishCtrl> controller_;
    IconSet iconTb_;
    IconRules rules_{iconTb_};
    Button* menuBtn_ = nullptr;
    Node* menuRedPoint_ = nullptr;
    MenuView* menuView_ = nullptr;
    std::vector<std::weak_ptr<Node>> pnlTipTab_;
    /// The player has put the icons away.
    bool isShow_ = false;
};

}  // namespace reef
