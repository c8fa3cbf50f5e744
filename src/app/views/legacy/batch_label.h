#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/text/text_style.h"

namespace reef {

class LetterLabel;

namespace legacy {

/// Many short texts of one font, size and look, drawn as one line whose letters are moved to where each text belongs.
/// A text stands where the shared line puts it after every add or remove, until it is placed anew.
class BatchLabel : public Node {
public:
    struct Params {
        std::string font;
        float fontSize = 20;
    };

    explicit BatchLabel(Params params);

    void enableGlow(Color color);
    void enableOutline(Color color, float size);
    void enableShadow(Color color, Vec2 offset, float blurRadius);
    void setTextColor(Color color);

    /// Its index, from 1; indexes are never given out again. The text must not be empty.
    int addLabel(std::string_view text);
    /// An index that is not there changes nothing.
    void removeLabel(int index);
    /// Centres the text on x, its baseline half the font size above y.
    void setLabelPosition(int index, float x, float y);

    LetterLabel& render() const { return *render_; }
    /// The offset of the last letter from the first.
    float widthOf(int index) const;

protected:
    void onCreate() override;

private:
    struct Letter {
        Node* sprite = nullptr;
        float x = 0;
    };
    struct Entry {
        std::string text;
        std::vector<Letter> letters;
        float width = 0;
    };

    void refresh();
    void restyle();

    TextStyle style_;
    LetterLabel* render_ = nullptr;
    std::map<int, Entry> labels_;
    int index_ = 0;
    Size szText_;
};

}  // namespace legacy
}  // namespace reef
