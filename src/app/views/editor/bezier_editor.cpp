/*
 * Turns touches on the workbench into edits of a fish path, and shows that path both as drawn
 * curves and as text. The modifier keys held at the moment decide what a touch does. Changes to
 * the points' places go through pathChanged, which redraws the shapes and rewrites the data box,
 * while the apply button goes the other way, from the box's text to points_. The preview also
 * reads the box rather than points_, and its objects live in preview_ until the fish has left the
 * view or the button is tapped again. An edit is preceded by a snapshot, which is what Ctrl+Z
 * returns to.
 */
#include "app/views/editor/bezier_editor.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "app/models/catch_fish/battle_tables.h"
#include "app/models/catch_fish/catch_fish_model.h"
#include "app/utils/animation_mgr.h"
#include "app/utils/lang.h"
#include "app/views/catch_fish/battle/effects.h"
#include "app/views/catch_fish/battle/fish_table.h"
#include "app/views/catch_fish/fish_object.h"
#include "app/views/common_view/html_label.h"
#include "app/views/view_manager.h"
#include "engine/input/held_keys.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/shapes.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

using editor::PathPoints;
using editor::Spot;

constexpr std::size_t DATA_BOX_LENGTH = 500;
constexpr std::size_t TIME_BOX_LENGTH = 5;
constexpr int CURVE_PIECES = 200;
constexpr Color WORKBENCH_COLOR{128, 128, 128, 128};
constexpr Color FRAME_COLOR{255, 0, 0};
constexpr Color LEG_COLOR{0, 0, 255};
constexpr Color CURVE_COLOR{255, 255, 255};
constexpr Color POINT_COLOR{0, 255, 0};
constexpr float BOX_HEIGHT = 40;
constexpr Size BUTTON_SIZE{110, 46};
constexpr float HELP_FONT_SIZE = 20;
/// Above the workbench: the controls, and the preview's fish between them.
constexpr int FISH_Z = 1;
constexpr int CONTROLS_Z = 2;

constexpr const char* FISH_SHEETS[] = {"anim/fish1.plist", "anim/fish2.plist", "anim/fish3.plist"};

// Narrows to float for drawing only; the stored points stay in double precision.
Vec2 toVec(Spot spot) {
    return {static_cast<float>(spot.x), static_cast<float>(spot.y)};
}

Spot toSpot(Vec2 point) {
    return {point.x, point.y};
}

/// The key that names `key` in the help line, in green.
std::string keyName(std::string_view key) {
    return fmt::format("<font color=#00ff00>{}</font>", key);
}

}  // namespace

/// A fish swimming the path of the data box, with a room of its own, so that nothing built for an earlier preview is
/// used again.
struct Editor::Preview {
    // Members are destroyed from the last to the first, so the fish reference is released before
    // the path and the table it was given pointers to, and the table before the model and effects
    // it was built on.
    CatchFishModel model;
    Effects effects;
    std::unique_ptr<FishTable> table;
    FishPathRow path;
    Ref<FishObject> fish;
    TimerHandle tick = TimerHandle::NONE;
};

Editor::Editor() : room_(SCREEN_SIZE), points_(SCREEN_SIZE) {}

// Defined here, where Preview is a complete type, because the unique_ptr member cannot destroy the
// type that the header only declares.
Editor::~Editor() = default;

// Needs onCreate to have run: dataBox_ is null until buildControls makes the box. The same holds
// for timeText and timeBox_.
std::string Editor::dataText() const {
    return dataBox_->getText();
}

std::string Editor::timeText() const {
    return timeBox_->getText();
}

void Editor::onCreate() {
    spriteFrames().loadSheet("common/common.plist");
    spriteFrames().loadSheet("common/common2.plist");
    for (const char* sheet : FISH_SHEETS) spriteFrames().loadSheet(sheet);

    board_ = &add<Node>();
    board_->setSize(room_);
    workbench_ = &board_->add<Panel>(room_);
    workbench_->setBackgroundColor(WORKBENCH_COLOR);
    workbench_->onTouch([this](const TouchEvent& event) { handleTouch(event); }, true);
    auto& frame = workbench_->add<Shapes>();
    const Rect viewport = points_.viewport();
    const Vec2 corners[] = {viewport.origin(),
                            {viewport.right(), viewport.y},
                            {viewport.right(), viewport.top()},
                            {viewport.x, viewport.top()}};
    // The remainder closes the outline: after corners 0-1, 1-2 and 2-3, the last round joins
    // corner 3 to corner (3 + 1) % 4 = 0.
    for (std::size_t i = 0; i < std::size(corners); ++i) {
        frame.addLine(corners[i], corners[(i + 1) % std::size(corners)], FRAME_COLOR, 2);
    }
    curves_ = &workbench_->add<Shapes>();
    dots_ = &workbench_->add<Shapes>();
    fishLayer_ = &board_->addChild(create<Node>(), FISH_Z);
    buildControls();

    everyFrame([](float dt) { animationMgr().update(dt); });
    // Any key reported here switches the controls off, and they come back only when the last held
    // key is released, so letting go of Shift while Ctrl is still down keeps them off.
    listen(heldKeys(), HeldKeys::KEY_DOWN, [this](HeldKey) { setControlsEnabled(false); });
    listen(heldKeys(), HeldKeys::KEY_UP, [this](HeldKey key) {
        // Undo happens on the release of z, with Ctrl alone still held; when Ctrl is released
        // first, nothing is undone. The order of the tests matters, since undo() takes a snapshot
        // off the stack and must run only for this key combination.
        if (key == HeldKey::z && heldKeys().areExactly({HeldKey::ctrl}) && points_.undo()) pathChanged();
        if (!heldKeys().any()) setControlsEnabled(true);
    });
}

void Editor::onEnter() {
    // The board is laid out in screen points, wherever the view stands.
    board_->setPosition(board_->parent()->toLocal({0, 0}));
}

void Editor::buildControls() {
    auto& controls = board_->addChild(create<Node>(), CONTROLS_Z);
    const auto makeBox = [&](std::string_view name, float width, std::size_t length, Vec2 at) -> EditBox& {
        auto& box = controls.add<EditBox>(Size{width, BOX_HEIGHT}, TextStyle{.size = 20});
        box.setName(name);
        box.setBackground("common/box_2_bg.png", Rect{});
        box.setMaxLength(length);
        box.setPosition(at);
        return box;
    };
    const auto makeButton = [&](std::string_view name, std::string_view key, Vec2 at,
                                void (Editor::*action)()) -> Button& {
        auto& button = controls.add<Button>("common/btn_1_normal.png", "common/btn_2_normal.png");
        button.setName(name);
        button.setSlice(Rect{});
        button.setSize(BUTTON_SIZE);
        button.setCaption(_LANG(key));
        button.setPosition(at);
        button.onTap([this, action] { (this->*action)(); });
        return button;
    };
    const float top = room_.height - BOX_HEIGHT / 2 - 8;
    const float gap = 10;
    // Positions below are centres, hence the halves. What remains for the box is the room's width
    // less 110 for the button and three gaps of 10: the box runs from 10 to width - 130, and the
    // button from width - 120 to width - 10.
    const float boxWidth = room_.width - BUTTON_SIZE.width - 3 * gap;
    dataBox_ = &makeBox("txtData", boxWidth, DATA_BOX_LENGTH, {gap + boxWidth / 2, top});
    btnApply_ = &makeButton("btnApply", "PATH_EDITOR_APPLY", {room_.width - gap - BUTTON_SIZE.width / 2, top},
                            &Editor::applyText);

    const float bottom = BOX_HEIGHT / 2 + 8;
    const float timeWidth = 80;
    timeBox_ = &makeBox("txtTime", timeWidth, TIME_BOX_LENGTH, {gap + timeWidth / 2, bottom});
    // Centre of the first button: 20 + 80 + 55 = 155, so it covers 100 to 210. The preview button,
    // 120 further on, covers 220 to 330.
    const float timeX = 2 * gap + timeWidth + BUTTON_SIZE.width / 2;
    btnTime_ = &makeButton("btnTime", "PATH_EDITOR_SET_TIME", {timeX, bottom}, &Editor::setTime);
    btnPreview_ = &makeButton("btnPreview", "PATH_EDITOR_PREVIEW", {timeX + BUTTON_SIZE.width + gap, bottom},
                              &Editor::togglePreview);

    const std::string help =
        fmt::format("{}<font color=#ff0000>{}{}, {}{}, {}{},<br />{}{}, {}{}</font>", _LANG("PATH_EDITOR_HELP"),
                    _LANG("PATH_EDITOR_HELP_ADD"), keyName("Shift"), _LANG("PATH_EDITOR_HELP_DELETE"), keyName("Alt"),
                    _LANG("PATH_EDITOR_HELP_MOVE"), keyName("Ctrl"), _LANG("PATH_EDITOR_HELP_MOVE_ALL"),
                    keyName("Ctrl+Alt"), _LANG("PATH_EDITOR_HELP_TIME"), keyName("Ctrl+Shift"));
    // Beside the buttons, on two lines where one is too long.
    const float helpLeft = timeX + BUTTON_SIZE.width * 1.5f + 2 * gap;
    auto& helpLine = controls.add<HTMLLabel>(
        HTMLLabelParams{.text = help, .fontSize = HELP_FONT_SIZE, .textWidth = room_.width - gap - helpLeft});
    helpLine.setAnchor({0, 0.5f});
    helpLine.setPosition(helpLeft, bottom);
}

// The held set must match exactly, so Ctrl+Alt is not taken for Ctrl alone, and a further key
// beside the modifiers gives Mode::none. That makes the order of the tests unimportant.
Editor::Mode Editor::currentMode() {
    using enum HeldKey;
    const HeldKeys& keys = heldKeys();
    if (keys.areExactly({shift})) return Mode::add;
    if (keys.areExactly({alt})) return Mode::remove;
    if (keys.areExactly({ctrl})) return Mode::movePoint;
    if (keys.areExactly({ctrl, alt})) return Mode::moveAll;
    if (keys.areExactly({ctrl, shift})) return Mode::editTime;
    return Mode::none;
}

void Editor::handleTouch(const TouchEvent& event) {
    const Mode mode = currentMode();
    // The board's origin is put at the screen's origin in onEnter, so its local coordinates are
    // the view coordinates that points_ works in.
    const Vec2 at = board_->toLocal(event.point);
    switch (event.phase) {
        case TouchPhase::began:
            // Remembered whatever the mode, because the later phases rely on it: the drag keeps
            // hold of this point even when the pointer gets ahead of it, and the time mode reads
            // it on release.
            picked_ = points_.pick(toSpot(at));
            if ((mode == Mode::movePoint && picked_) || (mode == Mode::moveAll && !points_.points().empty())) {
                // Taken once as the drag begins, not at every step, so that one undo takes back
                // the whole drag. Nothing is kept when there is no point to move.
                points_.snapshot();
            }
            return;
        case TouchPhase::moved: {
            // The difference between two touch positions, so a point grabbed off its centre moves
            // along with the pointer instead of jumping to it.
            const Vec2 step = at - board_->toLocal(event.previous);
            const bool moved = (mode == Mode::movePoint && picked_ && points_.move(*picked_, toSpot(step))) ||
                               (mode == Mode::moveAll && points_.moveAll(toSpot(step)));
            if (moved) pathChanged();
            return;
        }
        case TouchPhase::ended: return touchEnded(mode, at);
        case TouchPhase::cancelled: return;
    }
}

// Handles the modes that act on release. The two moving modes have done their work during the drag
// and have nothing left to do here.
void Editor::touchEnded(Mode mode, Vec2 at) {
    switch (mode) {
        case Mode::add:
            points_.snapshot();
            points_.add(toSpot(at));
            return pathChanged();
        case Mode::remove:
            if (const auto id = points_.pick(toSpot(at))) askToRemove(*id);
            return;
        case Mode::editTime:
            // Cleared first, so a touch on empty space or on a path point drops the earlier choice
            // and empties the time box, and setTime then asks for a control point.
            timePoint_.reset();
            if (picked_ && points_.isControlPoint(*picked_)) timePoint_ = picked_;
            timeBox_->setText(timePoint_ ? fmt::format("{}", points_.timeOf(*timePoint_)) : "");
            return;
        case Mode::movePoint:
        case Mode::moveAll:
        case Mode::none: return;
    }
}

void Editor::askToRemove(int id) {
    viewManager->alert({.type = AlertViewType::CONFIRM,
                        .content = _LANG("PATH_EDITOR_DELETE_POINT"),
                        .buttons = {{.title = _LANG("CONFIRM"), .handler = guard([this, id] {
                                                                    // The snapshot is taken in the handler, so
                                                                    // cancelling leaves the undo stack as it was. The
                                                                    // id, unlike an index, still names the same point if
                                                                    // others have come or gone before the answer.
                                                                    points_.snapshot();
                                                                    if (points_.remove(id)) pathChanged();
                                                                })},
                                    {.title = _LANG("CANCEL")}}});
}

void Editor::pathChanged() {
    redraw();
    dataBox_->setWholeText(points_.text());
}

void Editor::redraw() {
    curves_->clear();
    // Only complete segments are drawn as curves. With four points there is one curve, from points
    // 1, 2 and 3, and the fourth shows as a dot alone until a fifth ends its segment.
    for (const auto& [start, control, end] : points_.curves()) {
        curves_->addLine(toVec(start), toVec(control), LEG_COLOR);
        curves_->addLine(toVec(end), toVec(control), LEG_COLOR);
        curves_->addCurve(toVec(start), toVec(control), toVec(end), CURVE_PIECES, CURVE_COLOR, 2);
    }
    dots_->clear();
    for (const PathPoints::Point& point : points_.points()) {
        dots_->addCircle(toVec(point.at), static_cast<float>(PathPoints::POINT_RADIUS), POINT_COLOR);
    }
}

void Editor::applyText() {
    // Works on a copy, undo stack included, so unreadable text leaves both the points and the
    // stack untouched. The snapshot comes before apply, so that undo returns to the path as it was
    // before the text.
    editor::PathPoints read = points_;
    read.snapshot();
    if (!read.apply(dataBox_->getText())) return;
    points_ = std::move(read);
    // Calls redraw and not pathChanged, so the text stays as it was typed instead of being
    // rewritten in the writer's form.
    redraw();
}

void Editor::setTime() {
    const std::string typed = timeBox_->getText();
    char* end = nullptr;
    const double seconds = std::strtod(typed.c_str(), &end);
    // A negative time is refused too: the game cannot read it.
    if (typed.empty() || end != typed.c_str() + typed.size() || !std::isfinite(seconds) || seconds < 0) {
        viewManager->alert({.content = _LANG("PATH_EDITOR_BAD_TIME") + typed});
        return;
    }
    // Checked again although it was a control point when chosen: adding nothing to its id, a
    // deletion earlier in the chain shifts its place and can make it a path point, and applied
    // text gives all points new ids.
    if (!timePoint_ || !points_.isControlPoint(*timePoint_)) {
        viewManager->alert({.content = _LANG("PATH_EDITOR_CHOOSE_CONTROL_POINT")});
        return;
    }
    points_.snapshot();
    points_.setTime(*timePoint_, seconds);
    // No redraw is needed, because times appear only in the text.
    dataBox_->setWholeText(points_.text());
}

void Editor::togglePreview() {
    if (preview_) return stopPreview();
    // Read from the box, so typed text can be tried without applying it. Unreadable text and the
    // empty path start nothing.
    const auto segments = editor::readPathText(dataBox_->getText());
    if (!segments || segments->empty()) return;

    auto preview = std::make_unique<Preview>();
    for (const editor::TextSegment& read : *segments) {
        std::vector<Vec2> corners;
        // A later segment carries no start of its own and takes the end of the one before. For
        // "{{0,0,100,200,300,400,time=5}}" the scaled corners are (0,0), (80,160) and (240,320),
        // and the time is 4; a following segment would start at (240,320). The reader's fixed
        // counts of six and four numbers guarantee three corners here.
        if (!preview->path.path.empty()) corners.push_back(preview->path.path.back().points[2]);
        for (std::size_t i = 0; i + 1 < read.numbers.size(); i += 2) {
            corners.push_back(Vec2{static_cast<float>(read.numbers[i] * PREVIEW_SCALE),
                                   static_cast<float>(read.numbers[i + 1] * PREVIEW_SCALE)});
        }
        preview->path.path.push_back(
            {.points = {corners[0], corners[1], corners[2]}, .time = read.time * PREVIEW_SCALE});
    }
    preview->table = std::make_unique<FishTable>(preview->model, *fishLayer_, preview->effects, [](FishObject&) {});
    preview->fish = create<FishObject>();
    const Rect viewport = points_.viewport();
    // The fish gets pointers into the Preview. They stay good when the unique_ptr is moved into
    // preview_ below, since the object itself does not move.
    preview->fish->resetFish({.table = preview->table.get(),
                              .model = &preview->model,
                              .fishType = FISH_TYPE,
                              .start = {viewport.x, viewport.y},
                              .children = {1, 1, 1},
                              .pathConfig = &preview->path});
    preview->fish->setScale(static_cast<float>(PREVIEW_SCALE));
    fishLayer_->addChild(preview->fish);
    preview->tick = everyFrame([this](float dt) {
        // stopPreview destroys what preview_ holds, so the callback must return at once and not go
        // on to update the fish.
        if (preview_->fish->isMovedOutView()) return stopPreview();
        preview_->fish->update(dt);
    });
    preview_ = std::move(preview);
    btnPreview_->setCaption(_LANG("PATH_EDITOR_STOP_PREVIEW"));
}

void Editor::stopPreview() {
    if (!preview_) return;
    // Cancelled first, because the callback reads preview_, which is empty after the reset. The
    // fish is taken out of the layer before the table and the path it points to are destroyed.
    scheduler().cancel(preview_->tick);
    preview_->fish->removeShadow();
    preview_->fish->removeFromParent();
    preview_.reset();
    btnPreview_->setCaption(_LANG("PATH_EDITOR_PREVIEW"));
}

void Editor::setControlsEnabled(bool enabled) {
    // The preview button is left out on purpose of this list's effect: it stays usable while keys
    // are held.
    for (Widget* control : std::initializer_list<Widget*>{btnApply_, dataBox_, timeBox_, btnTime_}) {
        control->setEnabled(enabled);
    }
}

}  // namespace reef
