#pragma once

#include <functional>

#include "engine/ui/panel.h"
#include "engine/ui/scroll_axis.h"

namespace reef {

enum class ScrollDirection { vertical, horizontal, both };

/// A window on a larger panel, its content, which the player drags and flings. A drag that begins on a widget inside
/// cancels that widget's tap. The content is never smaller than the view, and hangs from its top left corner.
class ScrollView : public Panel {
public:
    explicit ScrollView(Size size = {}, ScrollDirection direction = ScrollDirection::vertical);

    Panel& content() const { return *content_; }
    Widget& container() override { return *content_; }
    Size contentSize() const { return content_->size(); }
    void setContentSize(Size size) { content_->setSize(size); }

    /// These three work on the content.
    template <class T, class... Z>
    T& addChild(Ref<T> child, Z... z) {
        return content_->addChild(std::move(child), z...);
    }
    template <class T, class... Args>
    T& add(Args&&... args) {
        return content_->add<T>(std::forward<Args>(args)...);
    }
    void removeAllChildren() { content_->removeAllChildren(); }

    ScrollDirection direction() const { return settings_.direction; }
    void setBounce(bool bounces);
    void setInertia(bool coasts) { settings_.inertia = coasts; }
    /// The thin mark at the edge that shows how much more there is.
    void setShowsIndicator(bool shows) { settings_.indicator = shows; }
    /// Told whenever the content moves or its range changes, for a hint of its own of what lies beyond.
    void onScroll(std::function<void()> listener) { scrolled_ = std::move(listener); }

    /// How far the content is scrolled to the right and down, and how far it can be.
    Vec2 offset() const { return {across_.offset(), down_.offset()}; }
    Vec2 range() const { return {across_.range(), down_.range()}; }
    /// At once, or gliding for some seconds.
    void scrollTo(Vec2 offset, float seconds = 0);
    void scrollToStart(float seconds = 0) { scrollTo({}, seconds); }
    void scrollToEnd(float seconds = 0) { scrollTo(range(), seconds); }
    void scrollToPercent(float percent, float seconds = 0) { scrollTo(range() * (percent / 100), seconds); }
    /// Scrolls as little as it takes to show a node inside.
    void reveal(const Node& node, float seconds = 0);

    void handleTouch(const Touch& touch) override;
    bool takesOverTouch(const Touch& touch) const override;
    bool keepsTouch(const Touch& touch) const override { return dragging_ || isDrag(touch); }

protected:
    void copyScrollingTo(ScrollView& copy) const;
    /// The finger has left, with the content moving at this many points a second.
    virtual void onRelease(Vec2 velocity);

    void construct() override;
    Ref<Widget> createCopy() const override;
    void onCopied(const Widget& original) override;
    bool completesTouch(const Touch& touch) const override { return !dragging_ && hitTest(touch.point); }
    /// Removal drops the timer, so a glide that it cut short is taken up again.
    void onEnter() override { animate(); }
    void onResize() override;
    void onChildrenChanged() override;
    void drawSubtree(Renderer& renderer, const DrawState& own, const DrawState& forChildren) override;

private:
    struct Settings {
        ScrollDirection direction;
        bool inertia = true;
        bool indicator = true;
    };

    struct Sample {
        double time;
        Vec2 point;
    };

    Vec2 scrollOf(Vec2 from, Vec2 to) const;
    bool isDrag(const Touch& touch) const;
    bool isFlying() const;
    void drag(const Touch& touch);
    Vec2 releaseVelocity() const;
    void animate();
    void showOffset();

    Settings settings_;
    Ref<Panel> content_;
    ScrollAxis across_;
    ScrollAxis down_;
    bool dragging_ = false;
    /// The latest steps of the drag.
    std::vector<Sample> samples_;
    TimerHandle animation_ = TimerHandle::NONE;
    std::function<void()> scrolled_;
};

}  // namespace reef
