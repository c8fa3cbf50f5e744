/*
 * Keeps the scene tree: who owns whom, in what order siblings are drawn, and which nodes are in
 * the running scene. Every change of parent goes through `attach` and `detach`, which update the
 * sorted child list first and run the enter or exit hooks last. Those hooks may change the tree
 * again, so code that follows them checks `parent_` anew. Drawing descends from `visit`, which
 * joins each node's transform and opacity with what it inherits.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/actions/action_runner.h"
#include "engine/base/error.h"
#include "engine/engine.h"

namespace reef {

Node::Node() = default;

Node::~Node() {
    // A child that someone else still holds outlives this node and must not keep a dangling
    // parent.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::setSize(Size size) {
    if (size == size_) return;
    size_ = size;
    onResize();
    tellParentOfChange();
}

void Node::tellParentOfChange() {
    if (parent_ != nullptr) parent_->onChildrenChanged();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    const float radians = toRadians(degrees);
    // Kept so that `transform`, which runs on every visit, needs no trigonometry.
    turn_ = {std::cos(radians), std::sin(radians)};
}

bool Node::isShown() const {
    return inScene_ && visible_ && (parent_ == nullptr || parent_->isShown());
}

void Node::setLocalZOrder(int z) {
    if (z == localZOrder_) return;
    localZOrder_ = z;
    // The list must stay sorted, so the node is put in anew and lands behind its siblings of equal
    // z.
    if (parent_ != nullptr) parent_->insertSorted(parent_->takeChild(*this));
}

void Node::insertChild(Ref<Node> child, std::size_t index) {
    if (index >= children_.size()) return attach(std::move(child));
    Node& added = addChild(std::move(child), children_[index]->localZOrder_);
    // An enter hook may already have moved the child elsewhere, and then its place here no longer
    // matters.
    if (added.parent_ != this) return;
    Ref<Node> taken = takeChild(added);
    // With three children of z 0 and index 1, the child first arrives at place 3 and is then moved
    // to 1. The hooks may have shortened the list, hence the limit.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())), taken);
    onChildrenChanged();
}

void Node::removeFromParent() {
    if (parent_ == nullptr) return;
    // The engine's hold keeps this node alive for the lines below, even if the parent had the last
    // Ref.
    engine().keepUntilFrameEnd(detach());
    // The exit hook may have given the node a new home.
    if (parent_ == nullptr) cleanUp();
}

void Node::removeAllChildren() {
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) child->removeFromParent();
    }
}

void Node::moveToParent(Node& parent) {
    parent.attach(parent_ != nullptr ? detach() : ref());
}

Node* Node::findChild(std::string_view name) {
    if (name_ == name) return this;
    for (const auto& child : children_) {
        if (Node* found = child->findChild(name)) return found;
    }
    return nullptr;
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found != children_.end() ? found->get() : nullptr;
}

Affine Node::transform() const {
    Affine t{turn_.x * scale_.x, -turn_.y * scale_.x, turn_.y * scale_.y, turn_.x * scale_.y};
    // Puts the anchor at the position: unturned and unscaled, a 40 x 20 node anchored at (0.5,
    // 0.5) and placed at (100, 50) has its origin at (80, 40).
    const Vec2 origin = position_ - t.apply(Vec2{anchor_.x * size_.width, anchor_.y * size_.height});
    t.tx = origin.x;
    t.ty = origin.y;
    return t;
}

Affine Node::worldTransform() const {
    return parent_ != nullptr ? parent_->worldTransform() * transform() : transform();
}

void Node::runAction(Action action, int tag) {
    if (!actions_) actions_ = std::make_unique<ActionList>();
    actions_->add(std::move(action), tag);
    if (inScene_) actionRunner().enlist(*this);
}

void Node::stopActions(int tag) {
    if (actions_) actions_->stop(tag);
}

void Node::stopAllActions() {
    if (actions_) actions_->stop(std::nullopt);
}

bool Node::hasActions() const {
    return actions_ && !actions_->empty();
}

void Node::visit(Renderer& renderer, const DrawState& inherited) {
    if (!visible_) return;
    const DrawState own{inherited.transform * transform(), inherited.opacity * static_cast<float>(opacity_) / OPAQUE};
    // Under an inherited opacity of 0.5, a node of opacity 51 is drawn at 0.1. Its children
    // inherit 0.1 if it cascades, else 0.5.
    drawSubtree(renderer, own, cascadesOpacity_ ? own : DrawState{own.transform, inherited.opacity});
}

void Node::drawSubtree(Renderer& renderer, const DrawState& own, const DrawState& forChildren) {
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) children_[i]->visit(renderer, forChildren);
    draw(renderer, own);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, forChildren);
}

void Node::attach(Ref<Node> child) {
    if (child->parent_ != nullptr) fail("the node \"{}\" already has a parent", child->name_);
    child->parent_ = this;
    insertSorted(child);
    onChildrenChanged();
    if (inScene_) child->enterScene();
}

Ref<Node> Node::detach() {
    // Needs a parent. The link is cut first, so the exit hooks see a node without one and may
    // attach it elsewhere.
    Node& former = *std::exchange(parent_, nullptr);
    Ref<Node> self = former.takeChild(*this);
    former.onChildrenChanged();
    exitScene();
    return self;
}

void Node::insertSorted(Ref<Node> child) {
    const auto place = std::ranges::upper_bound(children_, child->localZOrder_, {}, &Node::localZOrder_);
    children_.insert(place, std::move(child));
}

Ref<Node> Node::takeChild(const Node& child) {
    const auto place = std::ranges::find(children_, &child, &Ref<Node>::get);
    Ref<Node> taken = std::move(*place);
    children_.erase(place);
    return taken;
}

// The hooks may change the tree, so both walks work on a copy and check each child again before they reach it.
void Node::enterScene() {
    if (inScene_) return;
    // Set before the hook, so that an action started in `onEnter` is enlisted at once and a nested
    // call returns early.
    inScene_ = true;
    if (hasActions()) actionRunner().enlist(*this);
    guarded([this] { onEnter(); });
    for (const auto& child : std::vector(children_)) {
        if (inScene_ && child->parent_ == this) child->enterScene();
    }
}

void Node::exitScene() {
    if (!inScene_) return;
    inScene_ = false;
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) child->exitScene();
    }
    guarded([this] { onExit(); });
}

void Node::cleanUp() {
    stopAllActions();
    dropCallbacks();
    for (const auto& child : children_) child->cleanUp();
}

void Node::failForChild(std::string_view name) {
    if (findChild(name) != nullptr) fail("the widget \"{}\" in \"{}\" is of another kind", name, name_);
    fail("there is no widget \"{}\" in \"{}\"", name, name_);
}

}  // namespace reef
