/*
 * Connects the keyboard and touches to a TextEditor and shows the result through an EditLine.
 * Input passes through edit, which changes the editor, measures again and reports a changed text;
 * the program's own setters skip it and so report nothing. The unfinished text of an input method
 * stays in composition_, outside the editor, and is only merged in for display. Editing starts in
 * beginEditing and its state is undone in stopEditing, reached when the focus is lost or the field
 * leaves the scene.
 */
#include "engine/ui/text_field.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/system/device.h"
#include "engine/ui/edit_line.h"

namespace reef {
namespace {

// In seconds; the caret shows during the first half of each period.
constexpr float BLINK_PERIOD = 1;
constexpr std::uint8_t PLACE_HOLDER_ALPHA = 128;

}  // namespace

TextField::TextField(TextStyle style) : look_{.style = std::move(style)}, line_(std::make_unique<EditLine>()) {
    setTouchEnabled(true);
    fitContent();
}

TextField::~TextField() = default;

std::string TextField::getText() const {
    return encodeUtf8(editor_.text());
}

void TextField::setText(std::string_view text) {
    editor_.setText(decodeUtf8(text));
    composition_.clear();
    fitContent();
}

void TextField::setWholeText(std::string_view text) {
    editor_.setWholeText(decodeUtf8(text));
    composition_.clear();
    fitContent();
}

void TextField::setPlaceHolder(std::string_view text) {
    look_.placeHolder = decodeUtf8(text);
    fitContent();
}

std::string TextField::placeHolder() const {
    return encodeUtf8(look_.placeHolder);
}

void TextField::setStyle(TextStyle style) {
    look_.style = std::move(style);
    fitContent();
}

void TextField::setFontSize(float size) {
    look_.style.size = size;
    fitContent();
}

void TextField::setTextColor(Color color) {
    look_.style.color = color;
    fitContent();
}

void TextField::setAlignment(HAlign alignment) {
    look_.alignment = alignment;
    fitContent();
}

void TextField::setInset(float points) {
    look_.inset = points;
    fitContent();
}

void TextField::setMaxLength(size_t length) {
    editor_.setMaxLength(length);
    fitContent();
}

void TextField::setPassword(bool masked, char32_t mask) {
    look_.mask = masked ? std::optional(mask) : std::nullopt;
    fitContent();
}

void TextField::onEdit(std::function<void(EditEvent)> handler) {
    handler_ = [handler = std::move(handler)](EditEvent event, TextField&) { handler(event); };
}

// The previous field is finished first, since its handler can change what is on the screen.
// `began` is reported last, when the field already counts as editing, so its handler may call
// endEditing at once.
void TextField::beginEditing() {
    if (editing_ || !isShown()) return;
    keyboardFocus().endEditing();
    // The handler of the field that had the keyboard may have closed this one's window.
    if (!isShown()) return;
    keyboardFocus().focus(*this);
    editing_ = true;
    blinkTime_ = 0;
    // The timer refers to this field, so stopEditing must cancel it. It also ends the editing once
    // the field is hidden or disabled.
    blinkTimer_ = everyFrame([this](float dt) {
        blinkTime_ += dt;
        if (!isShown() || !isEnabled()) endEditing();
    });
    fitContent();
    report(EditEvent::began);
}

// Only gives the keyboard up; the state is reset and `ended` reported in focusLost.
void TextField::endEditing() {
    if (editing_) keyboardFocus().endEditing();
}

std::string TextField::shownText() const {
    return encodeUtf8(shownCharacters());
}

bool TextField::overflows() const {
    return showsPlaceHolder() && line_->overflows();
}

// A drag 10 across and 4 down is kept for selecting text; one 4 across and 10 down is not.
bool TextField::keepsTouch(const Touch& touch) const {
    const Vec2 dragged = touch.point - touch.start;
    return std::abs(dragged.x) > std::abs(dragged.y);
}

// The handler and any composition stay behind, so the copy reports to nobody until it is given a
// handler.
void TextField::copySettingsTo(TextField& copy) const {
    copy.look_ = look_;
    copy.editor_ = editor_;
    copy.setText(getText());
}

Ref<Widget> TextField::createCopy() const {
    const auto copy = create<TextField>();
    copySettingsTo(*copy);
    return copy;
}

// Rebuilds what the line shows as well as its size, so every change to the text, caret,
// composition or look must end in fitContent to become visible.
Size TextField::measure(Size fixed) {
    EditLine::Content content{.text = shownCharacters()};
    const size_t caret = editor_.caret();
    if (!composition_.empty()) {
        // Positions count in the merged text: with the caret at 2 in "abcd", a composition "xy"
        // and its own caret at 1, the composition spans 2 to 4 and the caret stands at 3.
        content.composition = {caret, caret + composition_.size()};
        content.caret = caret + compositionCaret_;
    } else if (editing_) {
        content.selection = {editor_.selectionBegin(), editor_.selectionEnd()};
        content.caret = caret;
    }
    // A copy, so that the fainter placeholder colour does not stay in the look.
    TextStyle style = look_.style;
    if (showsPlaceHolder()) style.color.a = scaleChannel(style.color.a, PLACE_HOLDER_ALPHA);
    line_->setContent(std::move(content), std::move(style));

    const Size needed = line_->size();
    const Size whole = sizeOr(fixed, {needed.width + 2 * look_.inset, needed.height});
    // The inset is taken off both sides: a width of 200 with an inset of 10 leaves 180 for the
    // line, and a width of 15 leaves 0 rather than a negative one.
    line_->setArea({look_.inset, 0, std::max(whole.width - 2 * look_.inset, 0.f), whole.height}, look_.alignment);
    return whole;
}

void TextField::onTouched(const Touch& touch) {
    if (touch.isOver() || !composition_.empty()) return;
    if (touch.phase == TouchPhase::began) {
        // Noted before beginEditing, which sets editing_. A touch on a field that is already being
        // edited therefore places the caret as usual.
        selectedByTouch_ = !editing_ && look_.selectedOnFocus;
        beginEditing();
        // Checked again, because beginEditing can leave the field without the keyboard.
        if (editing_ && selectedByTouch_) return edit([&] { editor_.selectAll(); });
    }
    if (!editing_ || selectedByTouch_) return;
    // The first contact places the caret and drops the selection; later moves stretch it from
    // there. While the placeholder shows, moveCaret brings the position back to 0.
    edit([&] { editor_.moveCaret(line_->positionAt(toLocal(touch.point).x), touch.phase == TouchPhase::moved); });
}

void TextField::onExit() {
    keyboardFocus().forget(*this);
    // Also cancels the frame timer, which must not outlive the field's time in the scene.
    if (editing_) stopEditing();
}

void TextField::draw(Renderer& renderer, const DrawState& state) {
    const bool caretOn = editing_ && std::fmod(blinkTime_, BLINK_PERIOD) < BLINK_PERIOD / 2;
    line_->draw(renderer, brush(state), caretOn ? std::optional(look_.style.color) : std::nullopt);
}

void TextField::textTyped(std::string_view text) {
    // The typed text takes the place of the composition, so both must not be shown together.
    composition_.clear();
    insert(decodeUtf8(text));
}

void TextField::compositionChanged(std::string_view text, int caret) {
    composition_ = decodeUtf8(text);
    // Kept within the composition: for three characters, -1 becomes 0 and 9 becomes 3.
    compositionCaret_ = std::min(static_cast<size_t>(std::max(caret, 0)), composition_.size());
    edit([&] {
        // A composition replaces the selection, as typing does. Without a selection the range is
        // empty and nothing is removed, so no change is reported.
        if (!composition_.empty()) editor_.eraseTo(editor_.caret());
    });
}

void TextField::keyPressed(EditKey key, EditModifiers modifiers) {
    // While an input method composes, the keys are its own.
    if (!composition_.empty()) {
        if (key == EditKey::escape) compositionChanged({}, 0);
        return;
    }
    // Kept apart from the other keys, because insert must also report `full`.
    if (key == EditKey::paste) return insert(decodeUtf8(device().clipboard()));
    if (key != EditKey::enter && key != EditKey::escape) return edit([&] { applyKey(key, modifiers); });
    // The handler for `ended` may drop the last reference to this field or take it out of the
    // scene, so it is held here and isInScene is asked before `returned`.
    const Ref<Node> alive = ref();
    endEditing();
    if (key == EditKey::enter && isInScene()) report(EditEvent::returned);
}

void TextField::focusLost() {
    // Reset before the report, so that the handler may begin editing again.
    stopEditing();
    report(EditEvent::ended);
}

Rect TextField::caretArea() const {
    return worldTransform().apply(line_->caretArea());
}

void TextField::edit(const std::function<void()>& change) {
    const std::u32string before = editor_.text();
    change();
    // Starts a new blink period, which keeps the caret visible while the player types or moves it.
    blinkTime_ = 0;
    fitContent();
    if (editor_.text() != before) report(EditEvent::changed);
}

void TextField::insert(std::u32string_view typed) {
    bool whole = true;
    // With a limit of 5, pasting "xyz" after "abcd" leaves "abcdx" and reports `changed`, then
    // `full`; a text already at its limit gives `full` alone.
    edit([&] { whole = editor_.insert(typed); });
    if (!whole) report(EditEvent::full);
}

void TextField::applyKey(EditKey key, EditModifiers modifiers) {
    // Without shift, an arrow key first collapses the selection: from 2 to 5, left goes to 2 and
    // right to 5. With shift the caret moves on and the anchor stays.
    const bool collapses = editor_.hasSelection() && !modifiers.shift;
    const size_t previous = editor_.previous(modifiers.word);
    const size_t next = editor_.next(modifiers.word);
    switch (key) {
        case EditKey::left: return editor_.moveCaret(collapses ? editor_.selectionBegin() : previous, modifiers.shift);
        case EditKey::right: return editor_.moveCaret(collapses ? editor_.selectionEnd() : next, modifiers.shift);
        case EditKey::home: return editor_.moveCaret(0, modifiers.shift);
        case EditKey::end: return editor_.moveCaret(editor_.text().size(), modifiers.shift);
        // The position matters only without a selection; eraseTo otherwise removes the selection.
        case EditKey::backspace: return editor_.eraseTo(previous);
        case EditKey::del: return editor_.eraseTo(next);
        case EditKey::selectAll: return editor_.selectAll();
        case EditKey::copy:
        case EditKey::cut:
            if (look_.mask || !editor_.hasSelection()) return;
            device().setClipboard(encodeUtf8(editor_.selection()));
            if (key == EditKey::cut) editor_.eraseTo(editor_.caret());
            return;
        // These are dealt with in keyPressed before it gets here.
        case EditKey::paste:
        case EditKey::enter:
        case EditKey::escape: return;
    }
}

void TextField::stopEditing() {
    editing_ = false;
    composition_.clear();
    editor_.moveCaret(editor_.text().size(), false);
    cancel(blinkTimer_);
    // Last, because measure reads the values reset above.
    fitContent();
}

void TextField::report(EditEvent event) {
    // A copy, because a handler may replace itself.
    if (const Handler handler = handler_) guarded([&] { handler(event, *this); });
}

std::u32string TextField::shownCharacters() const {
    if (showsPlaceHolder()) return look_.placeHolder;
    std::u32string characters = editor_.text();
    characters.insert(editor_.caret(), composition_);
    // Masked after the composition is merged in, so that is hidden too. The length stays the same,
    // so caret and touch positions still fit the real text.
    if (look_.mask) characters.assign(characters.size(), *look_.mask);
    return characters;
}

}  // namespace reef
