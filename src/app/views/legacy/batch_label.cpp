/*
 * Draws several texts through a single letter label and moves their letters apart afterwards. Each
 * add, successful remove or style change goes through refresh, which joins the texts in index
 * order, lays them out again and hands each entry its letter nodes. Since the letters are then
 * back on the shared line, callers must place their texts again after a style change too. The
 * label is made in onCreate, so none of this can run before it.
 */
#include "app/views/legacy/batch_label.h"

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/text/letter_label.h"

namespace reef::legacy {

BatchLabel::BatchLabel(Params params) {
    if (!params.font.empty()) style_.font = params.font;
    style_.size = params.fontSize;
}

void BatchLabel::onCreate() {
    render_ = &add<LetterLabel>("", style_);
    render_->setPosition(0, 0);
}

void BatchLabel::enableGlow(Color color) {
    style_.glow = color;
    restyle();
}

void BatchLabel::enableOutline(Color color, float size) {
    style_.outline = TextOutline{color, size};
    restyle();
}

void BatchLabel::enableShadow(Color color, Vec2 offset, float blurRadius) {
    style_.shadow = TextShadow{color, offset, blurRadius};
    restyle();
}

void BatchLabel::setTextColor(Color color) {
    style_.color = color;
    restyle();
}

void BatchLabel::restyle() {
    render_->setStyle(style_);
    refresh();
}

int BatchLabel::addLabel(std::string_view text) {
    if (text.empty()) fail("a batch label cannot add an empty text");
    labels_[++index_] = {.text = std::string(text)};
    refresh();
    return index_;
}

void BatchLabel::removeLabel(int index) {
    if (labels_.erase(index) > 0) refresh();
}

void BatchLabel::refresh() {
    std::string joined;
    for (const auto& [index, entry] : labels_) joined += entry.text;
    render_->setText(joined);
    std::size_t counter = 0;
    for (auto& [index, entry] : labels_) {
        const std::size_t characters = decodeUtf8(entry.text).size();
        float start = 0;
        for (std::size_t j = 0; j < characters; ++j) {
            // Letters are dealt out across the entries in one run: for "ab" and "cd", letters 0
            // and 1 go to the first and 2 and 3 to the second. The nodes are fetched anew each
            // time, while the offsets keep their first measured values.
            Node& sprite = render_->letter(counter++);
            if (j < entry.letters.size()) {
                entry.letters[j].sprite = &sprite;
                if (j == 0) start = sprite.position().x;
                continue;
            }
            if (j == 0) start = sprite.position().x;
            entry.letters.push_back({.sprite = &sprite, .x = j == 0 ? 0 : sprite.position().x - start});
        }
        entry.width = entry.letters.empty() ? 0 : entry.letters.back().x;
    }
    szText_ = render_->size();
}

void BatchLabel::setLabelPosition(int index, float x, float y) {
    const auto found = labels_.find(index);
    if (found == labels_.end()) return;
    const Entry& entry = found->second;
    for (const Letter& letter : entry.letters) {
        letter.sprite->setPosition(x + letter.x + szText_.width / 2 - entry.width / 2, y + style_.size / 2);
    }
}

float BatchLabel::widthOf(int index) const {
    const auto found = labels_.find(index);
    return found != labels_.end() ? found->second.width : 0;
}

}  // namespace reef::legacy
