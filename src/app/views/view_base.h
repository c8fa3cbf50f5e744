#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/node.h"

namespace reef {

class Panel;

/// The base of every screen. Its origin lies at the screen's centre. It holds a mask that dims and blocks what lies
/// beneath, and the widgets of its layout file, both of which exist by the time `onCreate` runs.
class ViewBase : public Node {
public:
    static constexpr std::uint8_t MASK_OPACITY = 190;

    /// A view with a layout file passes its `LAYOUT_NAME`, without the extension.
    explicit ViewBase(std::string_view layoutName = {}) : layoutName_(layoutName) {}

    /// True hides the views beneath for as long as this one is open.
    virtual bool isHideOther() const { return false; }
    /// Runs once when the view manager closes the view, a frame before its removal.
    virtual void onClose() {}

    /// Asks the view manager to close this view.
    void close();

    /// The root of the layout, or null.
    Node* getUINode() const { return uiNode_; }
    /// Both give null when there is no such widget. `child<T>(name)` is the form for one that must exist.
    Node* getUIChild(std::string_view name) const { return seekChild(uiNode_, name); }
    static Node* seekChild(Node* start, std::string_view name) { return start ? start->findChild(name) : nullptr; }
    /// Replaces the layout by that of another file.
    void createUINode(std::string_view layoutName);
    /// Stretches the layout over the screen.
    void updateLayoutSize();

    void enableMask(bool shown, std::uint8_t opacity = MASK_OPACITY);
    Panel& getMask() const { return *mask_; }

    /// Makes this view the only content of a new running scene.
    ViewBase& showWithScene();

    /// The model that `addModelEvent` listens to. Any other model is heard with `listen`.
    void setModel(EventDispatcher& model) { model_ = &model; }
    EventDispatcher* getModel() const { return model_; }

    /// The listener, a callable or a method of the view, goes when the view is removed.
    template <class Data, class Listener>
    ListenerHandle addModelEvent(Event<Data> event, Listener listener) {
        return listen(requireModel(), event, std::move(listener));
    }
    template <class Data, class View, class... Args>
    ListenerHandle addModelEvent(Event<Data> event, void (View::*method)(Args...)) {
        return addModelEvent(event,
                             [view = static_cast<View*>(this), method](Args... args) { (view->*method)(args...); });
    }

protected:
    void construct() override;

private:
    friend class ViewManager;

    EventDispatcher& requireModel() const;

    std::string layoutName_;
    Panel* mask_ = nullptr;
    Node* uiNode_ = nullptr;
    EventDispatcher* model_ = nullptr;
    bool closed_ = false;
};

}  // namespace reef
