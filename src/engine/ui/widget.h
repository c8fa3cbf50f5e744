#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/actions/action.h"
#include "engine/input/touch.h"
#include "engine/scene/node.h"
#include "engine/ui/placement.h"

namespace reef {

class Widget;
struct Brush;

struct TouchEvent : Touch {
    Widget* target = nullptr;
};

using TouchListener = std::function<void(const TouchEvent&)>;

/// A node of the user interface. It can take touches, sizes itself to its content unless told otherwise, keeps its
/// children where their placements say, and can be copied with everything in it. Its opacity cascades.
class Widget : public Node, public TouchTarget {
public:
    /// Makes a child anew for a copy of its parent.
    using Recipe = std::function<Ref<Node>()>;

    Widget();

    /// A touch-enabled widget swallows the touches on it, with or without a handler.
    bool isTouchEnabled() const { return state_.touchEnabled; }
    void setTouchEnabled(bool enabled) { state_.touchEnabled = enabled; }
    /// A widget that is not bright is drawn in grey, but still takes touches. A disabled one is grey and takes none.
    void setBright(bool bright) { state_.bright = bright; }
    /// Whether it is drawn in grey: not bright, or disabled.
    bool isDimmed() const { return !state_.bright || !state_.enabled; }
    bool isEnabled() const { return state_.enabled; }
    void setEnabled(bool enabled) { state_.enabled = enabled; }
    /// Whether it looks pressed.
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    /// How large it is drawn while pressed; its `scale` is left alone.
    void setPressScale(float factor) { state_.pressScale = factor; }

    /// Each replaces the earlier handler of its kind and turns touch on. Handlers stay when the widget is removed.
    void onTouch(TouchListener listener, bool isNotScale = false);
    void onTap(std::function<void()> handler);
    /// Runs after the handlers of any widget on every completed tap (`ended`), while the widget has a handler at all;
    /// for what every tap should do, such as a click sound. Empty removes it.
    using TapHook = std::function<void(Widget& tapped)>;
    static void setTapHook(TapHook hook);
    /// Runs the handlers as a real touch does, so only while the widget is touch-enabled. Empty without any handler.
    TouchListener getTouchListener();
    /// Whether the widget is shown at this point of the screen: on it, and inside every ancestor that clips.
    bool hitTest(Vec2 point) const;

    /// Fixes the size. A side of 0 follows the content: the picture, the text, the children of a flow.
    void setSize(Size size);
    Size fixedSize() const { return fixedSize_; }

    /// Places a child now, and again whenever this widget's size changes. A size in plain points is set only now.
    void place(Node& child, const Placement& placement);
    /// Puts the placed children where they belong.
    void layOut();
    /// Where children belong: the widget itself, or the content of one that scrolls.
    virtual Widget& container() { return *this; }

    /// Plays an animation, on this widget and on its later copies.
    void addTimeline(Action timeline);
    /// Says how to copy a child that is no widget.
    void setRecipe(Node& child, Recipe recipe);
    /// A deep copy, without parent, handlers or running actions.
    Ref<Widget> clone() const;
    /// Adds a visible copy of a template.
    Widget& addCopy(const Widget& model);

    void setVisible(bool visible) override;
    bool acceptsTouchAt(Vec2 point) const override;
    void handleTouch(const Touch& touch) override;

protected:
    /// A new widget of this class with this class's own settings; `clone` adds those of Widget, and the children.
    virtual Ref<Widget> createCopy() const;
    /// False for a widget whose children are pieces of its own, which `createCopy` has made already.
    virtual bool copiesChildren() const { return true; }
    /// Runs on a copy once it has its children.
    virtual void onCopied(const Widget& /*original*/) {}
    /// Takes note of the fixed sides and gives the whole size.
    virtual Size measure(Size fixed) { return fixed; }
    /// `fixed`, with the content's side for each side of 0.
    static Size sizeOr(Size fixed, Size content);
    /// Call after a change of content, to have `measure` asked again.
    void fitContent();
    /// The widget's own answer to a touch, before its handlers run.
    virtual void onTouched(const Touch&) {}
    /// Whether lifting the finger here is `ended`, and not `cancelled`.
    virtual bool completesTouch(const Touch& touch) const { return hitTest(touch.point); }
    virtual void arrangeChildren();
    /// Gives the placed children their sizes in a parent of that size.
    void resizeChildren(Size area);

    /// Tint, opacity and greying for the widget's own pictures.
    Brush brush(const DrawState& state) const;

    /// An override calls this one.
    void onResize() override;
    void drawSubtree(Renderer& renderer, const DrawState& own, const DrawState& forChildren) override;

private:
    struct State {
        bool touchEnabled = false;
        bool bright = true;
        bool enabled = true;
        float pressScale = 1;
        std::vector<Action> timelines;
    };

    struct ChildRules {
        std::weak_ptr<Node> node;
        std::optional<Placement> placement;
        Recipe recipe;
    };

    ChildRules& rulesFor(Node& child);
    const ChildRules* findRules(const Node& child) const;
    void copyChildrenTo(Widget& copy) const;
    void notify(const Touch& touch);

    State state_;
    Size fixedSize_;
    bool highlighted_ = false;
    bool fitting_ = false;
    bool layingOut_ = false;
    TouchListener touchListener_;
    std::function<void()> tapHandler_;
    std::vector<ChildRules> rules_;
};

/// The widget that would get a touch at this point of the screen; or null.
Widget* widgetAt(Vec2 point);

}  // namespace reef
