#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/text/text_style.h"

namespace reef {

/// A line of text whose letters are nodes of their own, one for each character of its UTF-8 text, so that each can be
/// moved: a change of text or style sets them as a label would set the whole line, and then they stay where they are
/// put. A blank's letter draws nothing and stands where the next character begins. Anchored at its centre.
class LetterLabel : public Node {
public:
    explicit LetterLabel(std::string_view text = {}, TextStyle style = {});

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);

    std::size_t letterCount() const { return letters_.size(); }
    /// In this node's space; the letter's position is the left end of its baseline.
    Node& letter(std::size_t index) const { return *letters_.at(index); }

protected:
    void onCreate() override;

private:
    void layOut();

    std::string text_;
    TextStyle style_;
    std::vector<Node*> letters_;
};

}  // namespace reef
