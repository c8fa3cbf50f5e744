/*
 * Assembles a screen in a fixed order: the mask, the layout if the view names one, and then the
 * subclass's `onCreate`, which can thus rely on both. Closing is left to the view manager, which
 * also keeps track of open views.
 */
#include "app/views/view_base.h"

#include "app/views/view_manager.h"
#include "engine/base/error.h"
#include "engine/engine.h"
#include "engine/ui/layout/layout_library.h"
#include "engine/ui/panel.h"

namespace reef {
namespace {

// Far below the layout, which is added without an order of its own.
constexpr int MASK_Z = -1000;

}  // namespace

void ViewBase::construct() {
    mask_ = &addChild(create<Panel>(SCREEN_SIZE), MASK_Z);
    mask_->setName("mask");
    mask_->setAnchor(anchor::CENTER);
    mask_->setTouchEnabled(true);
    // Hidden unless `onCreate` turns it on. `ViewManager::showView` later reads this visibility to
    // tell a dialog from a plain screen.
    enableMask(false);
    if (!layoutName_.empty()) createUINode(layoutName_);
    onCreate();
}

void ViewBase::close() {
    viewManager->close(*this);
}

void ViewBase::createUINode(std::string_view layoutName) {
    // The pointer is cleared before the load, so a failed load leaves null rather than a layout
    // already removed.
    if (uiNode_ != nullptr) std::exchange(uiNode_, nullptr)->removeFromParent();
    const std::string file = std::string(layoutName) + ".layout";
    try {
        uiNode_ = &addChild(layouts().load(file));
    } catch (const Error& error) {
        fail("ViewBase:createUINode() - load ui node from file \"{}\" failed\n{}", file, error.what());
    }
    uiNode_->setAnchor(anchor::CENTER);
    uiNode_->setPosition({});
}

void ViewBase::updateLayoutSize() {
    if (uiNode_ == nullptr) fail("the view {} has no layout to size", name());
    // The cast is unchecked: the root of the layout has to be a `Widget`.
    static_cast<Widget*>(uiNode_)->setSize(SCREEN_SIZE);
}

void ViewBase::enableMask(bool shown, std::uint8_t opacity) {
    mask_->setVisible(shown);
    mask_->setBackgroundColor(color::BLACK.withAlpha(opacity));
}

ViewBase& ViewBase::showWithScene() {
    setVisible(true);
    auto scene = create<Node>();
    scene->addChild(ref());
    engine().runScene(std::move(scene));
    return *this;
}

EventDispatcher& ViewBase::requireModel() const {
    if (model_ == nullptr) fail("addModelEvent: the model of this view is missing");
    return *model_;
}

}  // namespace reef
