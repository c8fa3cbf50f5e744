#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/models/catch_fish/icon_table.h"
#include "engine/ui/panel.h"

namespace reef {

class Button;
class CatchFishCtrl;
class ImageView;
class Text;

/// One feature button, built from a row of the icon table and anchored at its bottom centre. Its name selects what a
/// tap does. It refuses to show where its row does not belong.
class MainIcon : public Panel {
public:
    static constexpr float SIDE = 70;

    /// `displayRuType` is the builder's `DisplayRuType`.
    explicit MainIcon(IconRow conf, std::optional<int> displayRuType = {});

    const IconRow& conf() const { return conf_; }
    bool isCanShow() const;
    void setVisible(bool visible) override { Panel::setVisible(visible && isCanShow()); }

    /// Does nothing on an icon without a dot.
    void showRedPoint(bool status);
    bool hasLitRedPoint() const { return redPoint_ != nullptr && redPoint_->isVisible(); }
    /// Shows or hides the last of its decorations, which on "Aim" and "Auto" is the ring.
    void showEffect(bool shown);
    /// Replaces the caption by a countdown, and at 0 brings it back. Only a row with `leftTime` has one.
    void showLeftTime(int seconds);
    /// Takes the base name of a button image; the caption's is that and "_txt".
    void setLook(const std::string& icon);
    /// Moves the caption wholly below the disc, for a row that has room under its icons.
    void lowerCaption();
    /// Draws the disc and what stands on it smaller and higher, so that the caption stands clear below the disc and
    /// above the disc of the next icon of a column as close as the battle's bar sets them.
    void fitInBar();

    /// The bubble goes with the first tap, and the icon never wants another.
    void attachTip(Node& bubble);
    bool hasTips() const { return hasTips_; }
    void showTip(bool shown);

    /// Toggle aiming and automatic fire, as a tap on those two icons does.
    void handleTouchAim();
    void handleTouchAuto();

private:
    void onCreate() override;
    void addLeftTime();
    void handleTap();

    IconRow conf_;
    std::optional<int> displayRuType_;
    std::shared_ptr<CatchFishCtrl> controller_;
    Button* icon_ = nullptr;
    ImageView* text_ = nullptr;
    Node* effect_ = nullptr;
    Node* redPoint_ = nullptr;
    Node* pnlLeftTime_ = nullptr;
    Text* txtLeftTime_ = nullptr;
    std::weak_ptr<Node> pnlTip_;
    bool hasTips_ = false;
};

}  // namespace reef
