/*
 * Parses markup into runs, breaks them into lines and gives each piece a node of its own.
 * `buildElements` does this from scratch, first making and measuring the nodes and then placing
 * them, as a line's position depends on the total height. It runs through `rebuild` when text or
 * style changes and through `measure` when the fixed size does.
 */
#include "app/views/common_view/html_label.h"

#include <algorithm>

#include "app/utils/lang.h"
#include "app/views/common_view/markup_lines.h"
#include "engine/base/strings.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_library.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

// Keeps rounding in the measured sizes from counting as overflow.
constexpr float OVERFLOW_SLACK = 0.5f;

Size extentOf(const HTMLLabel::Line& line) {
    Size extent;
    for (const auto& element : line) {
        const Size room = roomOf(*element.node);
        extent = {extent.width + room.width, std::max(extent.height, room.height)};
    }
    return extent;
}

std::string plainTextOf(std::span<const MarkupRun> runs, bool withBreaks) {
    std::string text;
    for (const MarkupRun& run : runs) {
        text += run.kind == MarkupRun::Kind::lineBreak && withBreaks ? "\n" : encodeUtf8(run.text);
    }
    return text;
}

}  // namespace

HTMLLabel::HTMLLabel(HTMLLabelParams params)
    : params_(std::move(params)),
      style_{.font = std::string(params_.systemFont ? STANDARD_FONT : DEFAULT_FONT_NAME),
             .size = params_.fontSize,
             .color = params_.color} {
    setAnchor(anchor::CENTER);
    // Nothing is built yet: the first build waits for `onCreate`.
    setTextWidth(params_.textWidth, true);
}

void HTMLLabel::setString(std::string_view text, bool noRebuild) {
    params_.text = text;
    if (!noRebuild) rebuild();
}

void HTMLLabel::setTextWidth(float width, bool noRebuild) {
    // A negative width counts as its absolute value, so -300 wraps at 300.
    box_.width = std::abs(width);
    setSize(box_);
    if (!noRebuild) rebuild();
}

void HTMLLabel::setFontSize(float size) {
    if (std::exchange(style_.size, size) != size) rebuild();
}

void HTMLLabel::setStyle(TextStyle style) {
    style_ = std::move(style);
    rebuild();
}

bool HTMLLabel::overflows() const {
    return contentSize_.width > size().width + OVERFLOW_SLACK || contentSize_.height > size().height + OVERFLOW_SLACK;
}

Ref<Widget> HTMLLabel::createCopy() const {
    const auto copy = create<HTMLLabel>();
    copyLookTo(*copy);
    copy->params_ = params_;
    copy->style_ = style_;
    return copy;
}

Size HTMLLabel::measure(Size fixed) {
    // The new size is stored before the build, which reads `box_`; an unchanged size keeps the
    // present nodes.
    if (std::exchange(box_, fixed) != fixed) buildElements();
    return sizeOr(box_, contentSize_);
}

void HTMLLabel::rebuild() {
    buildElements();
    fitContent();
}

void HTMLLabel::buildElements() {
    removeAllChildren();
    elements_.clear();
    contentSize_ = {};
    // The pieces below point at these runs, so the list must live, unchanged, until the nodes are
    // made.
    const std::vector<MarkupRun> runs = readRuns();
    shownText_ = plainTextOf(runs, wraps());

    const float space = wraps() ? params_.space : 0;
    // On a single row nothing refills the list, so points from an earlier wrapped build must go
    // here.
    wrapPoints_.clear();
    for (const MarkupLine& pieces :
         wraps() ? wrapRuns(runs, box_.width, &wrapPoints_) : std::vector<MarkupLine>{singleRow(runs)}) {
        Line& line = elements_.emplace_back();
        for (const RunPiece& piece : pieces) line.push_back({makeNode(*piece.run, piece.text), piece.run->zOrder});
        const Size extent = extentOf(line);
        contentSize_ = {std::max(contentSize_.width, extent.width), contentSize_.height + extent.height + space};
    }

    float bottom = sizeOr(box_, contentSize_).height;
    for (const Line& line : elements_) {
        const Size extent = extentOf(line);
        bottom -= extent.height + space;
        float x = wraps() ? (box_.width - extent.width) * shareBefore(params_.align) : 0;
        for (const auto& [node, zOrder] : line) {
            // The node already stands at its run's offset, so the place is added, not set.
            node->setPosition(node->position() + Vec2{x, bottom});
            x += roomOf(addChild(node, zOrder)).width;
        }
    }
}

std::vector<MarkupRun> HTMLLabel::readRuns() const {
    std::vector<MarkupRun> runs;
    // The outer font tag gives text outside any other tag an element of its own to belong to.
    for (const auto& element : markup_parser::parse("<font>" + params_.text + "</font>")) {
        if (auto run = MarkupRun::from(element, style_, params_.opacity)) runs.push_back(std::move(*run));
    }
    return runs;
}

/// The node stands at the run's offset, to which its place on the line is added.
Ref<Node> HTMLLabel::makeNode(const MarkupRun& run, std::u32string_view text) {
    Ref<Node> node = run.picture ? run.picture : create<Text>(encodeUtf8(text), run.style);
    node->setAnchor(anchor::BOTTOM_LEFT);
    node->setPosition(run.offset);
    node->setOpacity(run.opacity);
    if (auto* widget = dynamic_cast<Widget*>(node.get()); widget && run.event) {
        // The event is copied, since the run is gone by the time of a tap.
        widget->onTap([this, event = *run.event] {
            // Calling a copy keeps the handler alive even if it replaces `actionHandler_` while it
            // runs.
            if (const ActionHandler handler = actionHandler_) handler(event);
        });
    }
    return node;
}

void registerRichTextTag(LayoutLibrary& library) {
    library.registerTag("richText", [](const LayoutElement& e) {
        auto label = create<HTMLLabel>(
            HTMLLabelParams{.text = e.caption(), .space = e.number("lineSpacing"), .align = e.alignment(HAlign::left)});
        label->setStyle(e.textStyle());
        return label;
    });
}

}  // namespace reef
