#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/utils/markup_parser.h"
#include "engine/text/text_display.h"
#include "engine/text/text_style.h"
#include "engine/ui/panel.h"

namespace reef {

class LayoutLibrary;
struct MarkupRun;

struct HTMLLabelParams {
    static constexpr float DEFAULT_FONT_SIZE = 26;

    std::string text;
    /// Size, colour and opacity are for text whose tag names none of its own.
    float fontSize = DEFAULT_FONT_SIZE;
    /// 0 keeps everything on one row.
    float textWidth = 0;
    Color color = color::WHITE;
    std::uint8_t opacity = Node::OPAQUE;
    /// Points above every wrapped line.
    float space = 0;
    /// How wrapped lines stand within the width.
    HAlign align = HAlign::left;
    /// The engine's own font in place of the game's.
    bool systemFont = false;
};

/// Rich text, anchored at its centre: markup (see markup_parser.h) with "font", "br", "img" and "dynimg" tags, on one
/// row or wrapped to a width. Its size follows the text, so a frame can be fitted round it. What another player wrote
/// goes in through `setPlainString`, or through `escapeMarkup` when it is part of a longer text.
class HTMLLabel : public Panel, public TextDisplay {
public:
    struct Element {
        Ref<Node> node;
        int zOrder = 0;
    };
    using Line = std::vector<Element>;
    using ActionHandler = std::function<void(const markup_parser::Value& event)>;

    explicit HTMLLabel(HTMLLabelParams params = {});

    /// The text as it was set.
    const std::string& getString() const { return params_.text; }
    void setString(std::string_view text, bool noRebuild = false);
    void setString(std::int64_t number) { setString(std::to_string(number)); }
    /// Shows the text letter for letter, whatever tags it seems to hold.
    void setPlainString(std::string_view text) { setString(escapeMarkup(text)); }
    /// Giving the widget a width is the same.
    void setTextWidth(float width, bool noRebuild = false);
    void setFontSize(float size);
    /// The look of text whose tag says nothing else, effects included.
    void setStyle(TextStyle style);

    /// Of the widest line.
    float getContentWidth() const { return contentSize_.width; }
    const std::vector<Line>& getElements() const { return elements_; }
    /// Hears the `event` value of a text or image that was tapped.
    void addInnerActionHandler(ActionHandler handler) { actionHandler_ = std::move(handler); }

    /// Without tags, and with '\n' where the markup, not the width, ends a line.
    std::string shownText() const override { return shownText_; }
    bool overflows() const override;
    std::vector<std::size_t> wrapPoints() const override { return wrapPoints_; }

protected:
    void onCreate() override { rebuild(); }
    Ref<Widget> createCopy() const override;
    void onCopied(const Widget& /*original*/) override { rebuild(); }
    Size measure(Size fixed) override;

private:
    bool wraps() const { return box_.width > 0; }
    void rebuild();
    void buildElements();
    std::vector<MarkupRun> readRuns() const;
    Ref<Node> makeNode(const MarkupRun& run, std::u32string_view text);

    HTMLLabelParams params_;
    TextStyle style_;
    /// The widget's fixed size, as the elements know it.
    Size box_;
    Size contentSize_;
    std::vector<Line> elements_;
    std::string shownText_;
    std::vector<std::size_t> wrapPoints_;
    ActionHandler actionHandler_;
};

/// Lets layouts say `<richText>`.
void registerRichTextTag(LayoutLibrary& library);

}  // namespace reef
