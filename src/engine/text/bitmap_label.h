#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "engine/text/text_display.h"
#include "engine/text/text_style.h"

namespace reef {

struct BitmapFont;

/// A text in letters that were drawn beforehand, anchored at its centre and as large as the text. Characters that the
/// font lacks are left out.
class BitmapLabel : public Node, public TextDisplay {
public:
    /// `fontFile` is in the BMFont text format. Without one the label shows nothing until `setFont`.
    explicit BitmapLabel(std::string_view fontFile = {}, std::string_view text = {});

    void setFont(std::string_view fontFile);
    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    /// How lines of different widths stand to each other.
    void setAlignment(HAlign alignment);

    /// The characters that the font has letters for.
    std::string shownText() const override;

protected:
    void useFont(std::shared_ptr<const BitmapFont> font);
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct PlacedLetter {
        char32_t character = 0;
        Vec2 pen;
    };

    std::u32string drawableCharacters() const;
    void layOut();

    std::shared_ptr<const BitmapFont> font_;
    std::string text_;
    HAlign alignment_ = HAlign::left;
    std::vector<PlacedLetter> letters_;
};

/// A bitmap label whose font is one picture of equal cells, holding `first` and the characters after it.
class CharMapLabel : public BitmapLabel {
public:
    CharMapLabel() = default;
    CharMapLabel(std::string_view image, Size cell, char first = '0', std::string_view text = {});

    void setCharMap(std::string_view image, Size cell, char first = '0');
};

}  // namespace reef
