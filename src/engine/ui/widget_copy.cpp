/*
 * Makes deep copies of a widget tree. A widget copies itself through `clone`, which builds on what
 * `createCopy` returns; any other child goes through `copyNode`, unless it has a recipe. The two
 * call each other down the tree, so widgets inside plain nodes are cloned too.
 */
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/widget.h"

namespace reef {
namespace {

void copyNodeSettings(const Node& from, Node& to) {
    to.setName(from.name());
    to.setTag(from.tag());
    to.setPosition(from.position());
    to.setAnchor(from.anchor());
    to.setRotation(from.rotation());
    to.setScale(from.scale());
    to.setColor(from.color());
    to.setProgramState(from.programState());
    to.setOpacity(from.opacity());
    to.setCascadeOpacity(from.cascadesOpacity());
    to.setVisible(from.isVisible());
    to.setLocalZOrder(from.localZOrder());
}

/// Sprites and labels can be copied; any other kind stays as an empty holder of its children.
Ref<Node> copyPlainNode(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        const auto copy = create<Sprite>(sprite->frame());
        copy->setFlippedX(sprite->isFlippedX());
        copy->setFlippedY(sprite->isFlippedY());
        copy->setBlend(sprite->blend());
        return copy;
    }
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        return create<Label>(label->text(), label->style(), label->box());
    }
    return create<Node>();
}

// A plain node's size and settings go over before its children, which are copied depth first.
Ref<Node> copyNode(const Node& node) {
    if (const auto* widget = dynamic_cast<const Widget*>(&node)) return widget->clone();
    Ref<Node> copy = copyPlainNode(node);
    copy->setSize(node.size());
    copyNodeSettings(node, *copy);
    for (const auto& child : node.children()) copy->addChild(copyNode(*child));
    return copy;
}

}  // namespace

void Widget::setRecipe(Node& child, Recipe recipe) {
    rulesFor(child).recipe = std::move(recipe);
}

Ref<Widget> Widget::createCopy() const {
    return create<Widget>();
}

// Handlers lie outside `state_`, so they stay behind. `onCopied` comes last, when children and
// timelines are in place.
Ref<Widget> Widget::clone() const {
    Ref<Widget> copy = createCopy();
    copy->state_ = state_;
    copy->setSize(fixedSize_);
    copyNodeSettings(*this, *copy);
    if (copiesChildren()) copyChildrenTo(*copy);
    // The list came over with `state_`; here its actions are only started.
    for (const Action& timeline : state_.timelines) copy->runAction(timeline);
    copy->onCopied(*this);
    return copy;
}

void Widget::copyChildrenTo(Widget& copy) const {
    // Whatever the copy's construction put into it is among the original's children too.
    copy.removeAllChildren();
    // What a recipe makes gets the child's size and settings, but not its children: a recipe has
    // to supply those itself.
    for (const auto& child : children()) {
        const ChildRules* rules = findRules(*child);
        const bool hasRecipe = rules != nullptr && rules->recipe;
        const Ref<Node> made = hasRecipe ? rules->recipe() : copyNode(*child);
        if (hasRecipe) {
            made->setSize(child->size());
            copyNodeSettings(*child, *made);
        }
        copy.addChild(made);
        // The copy's timelines begin anew, so it must not start from where the original's have carried that.
        const auto* widget = dynamic_cast<const Widget*>(child.get());
        const bool isAnimated = hasRecipe ? child->hasActions() : widget && !widget->state_.timelines.empty();
        // Measured against the original's size, as are the positions the other children bring
        // along.
        if (isAnimated && rules != nullptr && rules->placement) rules->placement->move(*made, size());
        // Carrying the rules over lets the copy be laid out, and be cloned again with the same
        // recipes.
        if (rules != nullptr) copy.rules_.push_back({made, rules->placement, rules->recipe});
    }
}

Widget& Widget::addCopy(const Widget& model) {
    const Ref<Widget> copy = model.clone();
    copy->setVisible(true);
    // A scrolling widget takes the copy into its content, not into itself.
    return container().addChild(copy);
}

}  // namespace reef
