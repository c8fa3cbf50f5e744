#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/time/scope.h"

namespace reef {

class Action;
class ActionList;
class ProgramState;
class Renderer;

template <class T>
using Ref = std::shared_ptr<T>;

/// What a node is drawn with: its own settings joined with those of its ancestors.
struct DrawState {
    /// From the node's own space to the screen.
    Affine transform;
    /// From 0 to 1.
    float opacity = 1;
};

/// An element of the scene tree, owned by its parent. In its own space a node covers (0, 0) to its size, and its
/// children are placed in that space; its anchor, a fraction of its size, is the point that lies at its position.
///
/// Removing a node drops the actions, timers and listeners of its whole subtree. The node itself lives to the end of
/// the frame, so a callback may remove the tree that it stands in, and whoever holds a Ref may add it again.
class Node : public std::enable_shared_from_this<Node>, public Scope {
public:
    static constexpr std::uint8_t OPAQUE = 255;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size size() const { return size_; }
    void setSize(Size size);
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    virtual void setRotation(float degrees);
    /// A negative factor mirrors.
    Vec2 scale() const { return scale_; }
    void setScale(float factor) { scale_ = {factor, factor}; }
    void setScale(Vec2 factors) { scale_ = factors; }

    /// The tint of this node alone. Its alpha plays no part; see `opacity`.
    Color color() const { return color_; }
    virtual void setColor(Color color) { color_ = color; }
    std::uint8_t opacity() const { return opacity_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    /// When on, this node's opacity fades its whole subtree.
    bool cascadesOpacity() const { return cascadesOpacity_; }
    void setCascadeOpacity(bool cascades) { cascadesOpacity_ = cascades; }
    /// What this node's own pictures are drawn with; null stands for the plain sprite program.
    const std::shared_ptr<ProgramState>& programState() const { return programState_; }
    virtual void setProgramState(std::shared_ptr<ProgramState> state) { programState_ = std::move(state); }
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    /// In the running scene, and visible with all its ancestors.
    bool isShown() const;

    /// Siblings are drawn by rising z, ties in the order of arrival; a negative z lies beneath the parent.
    int localZOrder() const { return localZOrder_; }
    void setLocalZOrder(int z);

    Node* parent() const { return parent_; }
    /// In drawing order. Copy the list to walk it while adding or removing.
    const std::vector<Ref<Node>>& children() const { return children_; }
    bool isInScene() const { return inScene_; }

    /// The child must have no parent. It keeps its z order unless one is given.
    template <class T>
    T& addChild(Ref<T> child) {
        T& added = *child;
        attach(std::move(child));
        return added;
    }
    template <class T>
    T& addChild(Ref<T> child, int z) {
        child->setLocalZOrder(z);
        return addChild(std::move(child));
    }
    /// Adds the child in front of the one at `index`, with that one's z order; past the end it is added as usual.
    void insertChild(Ref<Node> child, std::size_t index);
    /// Creates a child and adds it.
    template <class T, class... Args>
    T& add(Args&&... args);

    /// Does nothing for a node without parent.
    void removeFromParent();
    void removeAllChildren();
    /// Changes the parent and keeps actions, timers and listeners.
    void moveToParent(Node& parent);

    /// The first node of that name in this subtree, this node included, parents before their children; or null.
    Node* findChild(std::string_view name);
    /// The same for a node that must exist and be a T.
    template <class T = Node>
    T& child(std::string_view name) {
        T* found = dynamic_cast<T*>(findChild(name));
        if (found == nullptr) failForChild(name);
        return *found;
    }
    /// Among the direct children; or null.
    Node* childByTag(int tag) const;

    template <class T = Node>
    Ref<T> ref() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    /// From this node's space to its parent's, and to the screen.
    Affine transform() const;
    Affine worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
    /// The upright rectangle round this node, in its parent's space and on the screen.
    Rect bounds() const { return transform().apply(localBounds()); }
    Rect worldBounds() const { return worldTransform().apply(localBounds()); }
    Rect localBounds() const { return {0, 0, size_.width, size_.height}; }

    /// Whether this node cuts its subtree off at that point of the screen, so that nothing of it is touched there.
    virtual bool clipsAway(Vec2) const { return false; }

    /// Actions (engine/actions/actions.h) run while the node is in the scene. The tag serves `stopActions`.
    void runAction(Action action, int tag = 0);
    void stopActions(int tag);
    void stopAllActions();
    bool hasActions() const;

    /// Draws this subtree. `inherited` is the parent's transform and the opacity that cascades from above.
    void visit(Renderer& renderer, const DrawState& inherited);

protected:
    /// The second step of `create`, in which overrides are reached and `ref` works. A base class that must build
    /// before or after its subclasses overrides `construct`; everything else overrides `onCreate`.
    virtual void construct() { onCreate(); }
    virtual void onCreate() {}
    /// The node has entered the running scene; its children follow.
    virtual void onEnter() {}
    /// The node has left the running scene, after its children.
    virtual void onExit() {}
    virtual void onResize() {}
    /// A child has come, gone or changed its size.
    virtual void onChildrenChanged() {}
    void tellParentOfChange();

    /// Draws this node alone.
    virtual void draw(Renderer&, const DrawState&) {}
    /// Draws the children beneath, this node, then the children above. A clip wraps this call.
    virtual void drawSubtree(Renderer& renderer, const DrawState& own, const DrawState& forChildren);

private:
    template <class T, class... Args>
    friend Ref<T> create(Args&&... args);
    friend class ActionRunner;
    friend class Engine;

    void attach(Ref<Node> child);
    Ref<Node> detach();
    void insertSorted(Ref<Node> child);
    Ref<Node> takeChild(const Node& child);
    void enterScene();
    void exitScene();
    void cleanUp();
    [[noreturn]] void failForChild(std::string_view name);

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    /// The cosine and sine of the rotation.
    Vec2 turn_{1, 0};
    Color color_;
    std::uint8_t opacity_ = OPAQUE;
    bool cascadesOpacity_ = false;
    bool visible_ = true;
    bool inScene_ = false;
    int localZOrder_ = 0;
    int tag_ = 0;
    Node* parent_ = nullptr;
    std::shared_ptr<ProgramState> programState_;
    std::vector<Ref<Node>> children_;
    std::unique_ptr<ActionList> actions_;
    std::string name_;
};

/// The one way to make a node.
template <class T, class... Args>
Ref<T> create(Args&&... args) {
    // Not make_shared: that instantiates an allocator's worth of templates for each of hundreds of node classes.
    T* made = new T(std::forward<Args>(args)...);
    const Ref<Node> node(static_cast<Node*>(made));
    node->construct();
    return Ref<T>(node, made);
}

template <class T, class... Args>
T& Node::add(Args&&... args) {
    return addChild(create<T>(std::forward<Args>(args)...));
}

}  // namespace reef
