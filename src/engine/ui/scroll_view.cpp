#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <utility>

#include "engine/render/drawing.h"

namespace reef {
namespace {

/// A touch that strays less than this many points is still a tap.
constexpr float DRAG_THRESHOLD = 10;
/// A touch on content that moves faster than this catches it, and taps nothing.
constexpr float CATCH_SPEED = 80;
/// A fling has the speed of its last stretch of this many seconds.
constexpr double FLING_WINDOW = 0.1;

constexpr float INDICATOR_WIDTH = 3;
constexpr float INDICATOR_MIN_LENGTH = 24;
/// Keeps the mark off a background's rim and round corners.
constexpr float INDICATOR_EDGE_GAP = 2;
constexpr float INDICATOR_END_GAP = 10;
constexpr Color INDICATOR_COLOR{255, 255, 255, 70};

struct Span {
    float start;
    float length;
};

Span indicatorSpan(const ScrollAxis& axis, float view) {
    const float way = std::max(view - 2 * INDICATOR_END_GAP, 0.f);
    const float length = std::min(std::max(way * view / (view + axis.range()), INDICATOR_MIN_LENGTH), way);
    return {INDICATOR_END_GAP + std::clamp(axis.offset() / axis.range(), 0.f, 1.f) * (way - length), length};
}

/// The least move that brings a stretch inside 0 to `view`; its start, if it is too long for that.
float moveToShow(float start, float end, float view) {
    return std::min(start, std::max(end - view, 0.f));
}

}  // namespace

ScrollView::ScrollView(Size size, ScrollDirection direction)
    : Panel(size), settings_{direction}, content_(create<Panel>()) {
    setClipping(true);
    setTouchEnabled(true);
}

void ScrollView::construct() {
    content_->setMinimumSize(size());
    Node::addChild(content_);
    Panel::construct();
}

void ScrollView::setBounce(bool bounces) {
    across_.setBounces(bounces);
    down_.setBounces(bounces);
}

void ScrollView::scrollTo(Vec2 offset, float seconds) {
    across_.glideTo(offset.x, seconds);
    down_.glideTo(offset.y, seconds);
    animate();
}

void ScrollView::reveal(const Node& node, float seconds) {
    const Rect area = worldTransform().inverse().apply(node.worldBounds());
    const Size view = size();
    scrollTo(offset() + Vec2{moveToShow(area.x, area.right(), view.width),
                             moveToShow(view.height - area.top(), view.height - area.y, view.height)},
             seconds);
}

// What a finger's way across the screen adds to the offset, on the axes that have anywhere to go.
Vec2 ScrollView::scrollOf(Vec2 from, Vec2 to) const {
    const Vec2 way = toLocal(to) - toLocal(from);
    return {across_.range() > 0 ? -way.x : 0, down_.range() > 0 ? way.y : 0};
}

bool ScrollView::isDrag(const Touch& touch) const {
    return touch.phase == TouchPhase::moved && scrollOf(touch.start, touch.point).length() > DRAG_THRESHOLD;
}

bool ScrollView::isFlying() const {
    return std::max(across_.speed(), down_.speed()) > CATCH_SPEED;
}

bool ScrollView::takesOverTouch(const Touch& touch) const {
    if (!isTouchEnabled() || !isEnabled()) return false;
    return touch.phase == TouchPhase::began ? isFlying() : isDrag(touch);
}

void ScrollView::handleTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::began) dragging_ = false;
    if (!touch.isOver() && (dragging_ || takesOverTouch(touch))) drag(touch);
    if (touch.isOver() && dragging_) onRelease(touch.phase == TouchPhase::ended ? releaseVelocity() : Vec2{});
    Panel::handleTouch(touch);
    if (touch.isOver()) dragging_ = false;
}

void ScrollView::drag(const Touch& touch) {
    const double now = scheduler().time();
    if (!std::exchange(dragging_, true)) samples_.clear();
    std::erase_if(samples_, [now](const Sample& sample) { return now - sample.time > FLING_WINDOW; });
    samples_.push_back({now, touch.point});

    const Vec2 step = scrollOf(touch.previous, touch.point);
    across_.drag(step.x);
    down_.drag(step.y);
    showOffset();
}

Vec2 ScrollView::releaseVelocity() const {
    const double now = scheduler().time();
    const auto first = std::ranges::find_if(samples_, [now](const Sample& s) { return now - s.time <= FLING_WINDOW; });
    if (first == samples_.end() || first->time == now) return {};
    return scrollOf(first->point, samples_.back().point) / static_cast<float>(now - first->time);
}

void ScrollView::onRelease(Vec2 velocity) {
    across_.release(settings_.inertia ? velocity.x : 0);
    down_.release(settings_.inertia ? velocity.y : 0);
    animate();
}

void ScrollView::animate() {
    showOffset();
    if (scheduler().isScheduled(animation_)) return;
    animation_ = everyFrame([this](float seconds) {
        const bool movingAcross = across_.advance(seconds);
        const bool movingDown = down_.advance(seconds);
        if (!movingAcross && !movingDown) cancel(animation_);
        showOffset();
    });
}

void ScrollView::showOffset() {
    content_->setPosition(-across_.offset(), size().height - contentSize().height + down_.offset());
    if (scrolled_) scrolled_();
}

void ScrollView::onResize() {
    Panel::onResize();
    content_->setMinimumSize(size());
    onChildrenChanged();
}

void ScrollView::onChildrenChanged() {
    const Vec2 beyond{contentSize().width - size().width, contentSize().height - size().height};
    across_.setRange(direction() != ScrollDirection::vertical ? std::max(beyond.x, 0.f) : 0);
    down_.setRange(direction() != ScrollDirection::horizontal ? std::max(beyond.y, 0.f) : 0);
    animate();
}

void ScrollView::copyScrollingTo(ScrollView& copy) const {
    copyLookTo(copy);
    copy.settings_ = settings_;
    copy.setBounce(down_.bounces());
}

Ref<Widget> ScrollView::createCopy() const {
    const auto copy = create<ScrollView>();
    copyScrollingTo(*copy);
    return copy;
}

void ScrollView::onCopied(const Widget& original) {
    const auto& source = static_cast<const ScrollView&>(original);
    for (std::size_t i = 0; i < children().size(); ++i) {
        if (source.children()[i] == source.content_) content_ = children()[i]->ref<Panel>();
    }
    onChildrenChanged();
}

void ScrollView::drawSubtree(Renderer& renderer, const DrawState& own, const DrawState& forChildren) {
    Panel::drawSubtree(renderer, own, forChildren);
    if (!settings_.indicator) return;
    const auto drawMark = [&](const Rect& area) {
        fillGradient(renderer, brush(own), area, INDICATOR_COLOR, INDICATOR_COLOR);
    };
    if (down_.range() > 0) {
        const auto [start, length] = indicatorSpan(down_, size().height);
        drawMark({size().width - INDICATOR_EDGE_GAP - INDICATOR_WIDTH, size().height - start - length, INDICATOR_WIDTH,
                  length});
    }
    if (across_.range() > 0) {
        const auto [start, length] = indicatorSpan(across_, size().width);
        drawMark({start, INDICATOR_EDGE_GAP, length, INDICATOR_WIDTH});
    }
}

}  // namespace reef
