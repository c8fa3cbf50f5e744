#pragma once

#include <array>
#include <functional>

#include "app/views/catch_fish/icons/icon_set.h"
#include "app/views/view_base.h"

namespace reef {

/// The dimmed menu whose rows of icons slide in from the right. Its owner adds it at the screen's centre. A tap on any
/// icon or on the background hides it; while it slides in, it ignores requests to show or hide.
class MenuView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "menu_view";

    /// Offers an icon its bubble, at that point of the screen.
    using TipOffer = std::function<void(MainIcon&, Vec2)>;

    /// Shows the menu groups of `iconTb`. Without one it builds icons of its own, which follow the table alone.
    explicit MenuView(const IconSet* iconTb = nullptr, TipOffer addTip = {});

    /// Lines up the icons that are visible now.
    void updateIcons();
    void showMenu();
    void hideMenu();
    bool isShowView() const { return isVisible(); }
    /// Whether a visible icon shows its dot.
    bool checkRedPoint() const;

private:
    struct Row {
        Node* panel = nullptr;
        bool hasIcons = false;
    };

    void onCreate() override;
    Row& rowOf(int group) { return rows_.at(group - 1); }
    int closingGroup();
    void showTips(int group);

    IconSet iconTb_;
    TipOffer addTip_;
    std::shared_ptr<CatchFishCtrl> controller_;
    std::array<Row, IconRow::MENU_GROUPS> rows_;
    bool isMoving_ = false;
};

}  // namespace reef
