#pragma once

#include <memory>
#include <optional>

#include "app/views/editor/path_points.h"
#include "app/views/view_base.h"
#include "engine/input/touch.h"
#include "engine/time/scheduler.h"

namespace reef {

class Button;
class CatchFishModel;
class EditBox;
class FishObject;
class FishTable;
class Effects;
class Panel;
class Shapes;
struct TouchEvent;

/// The fish-path editor: one path of quadratic segments over a picture of the room, drawn with the mouse while
/// modifier keys are held (Shift adds, Alt deletes, Ctrl moves one point, Ctrl+Alt all of them, Ctrl+Shift chooses a
/// control point for the time box), written as the path text of `fish_path`, read back from such a text, and swum by a
/// fish on request. It sends nothing to any server.
class Editor : public ViewBase {
public:
    /// The preview's fish, and the share of the room, the path and its times that it runs at.
    static constexpr int FISH_TYPE = 1;
    static constexpr double PREVIEW_SCALE = 0.8;

    Editor();
    ~Editor() override;

    /// For those who drive it: what the data box and the time box hold, and the points.
    std::string dataText() const;
    std::string timeText() const;
    const editor::PathPoints& points() const { return points_; }
    bool isPreviewing() const { return preview_ != nullptr; }

protected:
    void onCreate() override;
    void onEnter() override;

private:
    enum class Mode { none, add, remove, movePoint, moveAll, editTime };

    static Mode currentMode();
    void buildControls();
    void handleTouch(const TouchEvent& event);
    void touchEnded(Mode mode, Vec2 at);
    void askToRemove(int id);
    /// Redraws the curves and the points, and rewrites the data box.
    void pathChanged();
    void redraw();
    void applyText();
    void setTime();
    void togglePreview();
    void stopPreview();
    void setControlsEnabled(bool enabled);

    Size room_;
    editor::PathPoints points_;
    Node* board_ = nullptr;
    Panel* workbench_ = nullptr;
    Shapes* curves_ = nullptr;
    Shapes* dots_ = nullptr;
    Node* fishLayer_ = nullptr;
    EditBox* dataBox_ = nullptr;
    EditBox* timeBox_ = nullptr;
    Button* btnApply_ = nullptr;
    Button* btnTime_ = nullptr;
    Button* btnPreview_ = nullptr;
    /// The point that the touch began on.
    std::optional<int> picked_;
    std::optional<int> timePoint_;

    struct Preview;
    std::unique_ptr<Preview> preview_;
};

}  // namespace reef
