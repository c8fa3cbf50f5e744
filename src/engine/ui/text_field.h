#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/input/keyboard_focus.h"
#include "engine/text/text_display.h"
#include "engine/text/text_style.h"
#include "engine/ui/text_editor.h"
#include "engine/ui/widget.h"

namespace reef {

class EditLine;

/// The return key gives `ended`, then `returned`. `full`: the length limit left out some of what was typed or pasted.
enum class EditEvent { began, changed, ended, returned, full };

/// One line that the player can type into, without a frame of its own. A touch on it starts the editing; the return
/// key, Escape, a touch on anything else or being hidden ends it. Without a size it is as large as its text.
class TextField : public Widget, public TextDisplay, private KeyboardClient {
public:
    using Handler = std::function<void(EditEvent event, TextField& field)>;

    explicit TextField(TextStyle style = {});
    ~TextField() override;

    std::string getText() const;
    /// Cut to the length limit. Unlike typing, this is not reported to the handler.
    void setText(std::string_view text);
    /// The same, but not cut: a text that a program writes may be longer than what the player may type.
    void setWholeText(std::string_view text);
    /// Shown, more faintly, while the field is empty.
    void setPlaceHolder(std::string_view text);
    std::string placeHolder() const;

    const TextStyle& style() const { return look_.style; }
    void setStyle(TextStyle style);
    void setFontSize(float size);
    void setTextColor(Color color);
    void setAlignment(HAlign alignment);

    /// In characters; 0 lifts the limit.
    void setMaxLength(size_t length);
    size_t maxLength() const { return editor_.maxLength(); }
    void setInputMode(InputMode mode) { editor_.setInputMode(mode); }
    InputMode inputMode() const { return editor_.inputMode(); }
    /// Shows `mask` for every character, and keeps the text from the clipboard.
    void setPassword(bool masked, char32_t mask = U'•');
    /// The touch that begins the editing selects the whole text instead of placing the caret, so that typing replaces
    /// it: for a text that the game suggests.
    void setSelectedOnFocus(bool selected) { look_.selectedOnFocus = selected; }

    /// Replaces the earlier handler. A field that leaves the scene stops editing without telling it.
    void onEdit(Handler handler) { handler_ = std::move(handler); }
    void onEdit(std::function<void(EditEvent event)> handler);

    /// Takes the keyboard, if the field is shown.
    void beginEditing();
    void endEditing();

    /// The text as masked, with any composition; the placeholder while there is none.
    std::string shownText() const override;
    /// Only a placeholder can overflow: the player's own text scrolls.
    bool overflows() const override;
    bool keepsTouch(const Touch& touch) const override;

protected:
    /// The room between each side and the text.
    void setInset(float points);
    void copySettingsTo(TextField& copy) const;

    Ref<Widget> createCopy() const override;
    Size measure(Size fixed) override;
    void onTouched(const Touch& touch) override;
    void onExit() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Look {
        TextStyle style;
        std::u32string placeHolder;
        std::optional<char32_t> mask;
        HAlign alignment = HAlign::left;
        float inset = 0;
        bool selectedOnFocus = false;
    };

    void textTyped(std::string_view text) override;
    void compositionChanged(std::string_view text, int caret) override;
    void keyPressed(EditKey key, EditModifiers modifiers) override;
    void focusLost() override;
    bool ownsTouchAt(Vec2 point) const override { return widgetAt(point) == this; }
    Rect caretArea() const override;

    /// Runs a change of the editor, shows its result and reports it if the text is another.
    void edit(const std::function<void()>& change);
    void insert(std::u32string_view typed);
    void applyKey(EditKey key, EditModifiers modifiers);
    void stopEditing();
    void report(EditEvent event);
    bool showsPlaceHolder() const { return editor_.text().empty() && composition_.empty(); }
    std::u32string shownCharacters() const;

    Look look_;
    TextEditor editor_;
    std::unique_ptr<EditLine> line_;
    std::u32string composition_;
    size_t compositionCaret_ = 0;
    Handler handler_;
    bool editing_ = false;
    /// The touch that began the editing selected the whole text; its moves leave the selection alone.
    bool selectedByTouch_ = false;
    /// Seconds since the caret last moved.
    float blinkTime_ = 0;
    TimerHandle blinkTimer_ = TimerHandle::NONE;
};

}  // namespace reef
