/*
 * Opens, finds and closes views, and sorts them into layers under one root. `views_` maps names to
 * the views of the scene, view and alert layers; the tips, the request view and the guide are held
 * apart from it. `place` enters a view in both the map and its layer, while `close` takes it out
 * of the map at once and out of the layer a frame later. `init` has to run before anything is
 * shown, as it creates the layers.
 */
#include "app/views/view_manager.h"

#include <algorithm>

#include "app/error_code.h"
#include "app/my_app.h"
#include "app/views/common_view/alert_view.h"
#include "app/views/common_view/request_view.h"
#include "app/views/common_view/reward_popup.h"
#include "app/views/common_view/tip.h"
#include "app/views/tip_layer.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/input/touch_dispatcher.h"

namespace reef {
namespace {

constexpr std::string_view GUIDE_VIEW_PATH = "play_guide.guide_view";
// Puts the request view over the tip layer, which shares `infoLayer` and is added without an
// order.
constexpr int REQUEST_VIEW_Z = 1;

Ref<Node> addLayer(Node& root, std::string_view name) {
    Node& layer = root.add<Node>();
    layer.setName(name);
    return layer.ref();
}

void traceTouch(Node& widget, Vec2 point) {
    logInfo("视图[{}], 控件名:{}, 点击位置[x:{:.0f},y:{:.0f}]", ViewManager::getViewNameByChild(widget), widget.name(),
            point.x, point.y);
}

}  // namespace

ViewManager::ViewManager() {
    touches().setTrace(traceTouch);
}

ViewManager::~ViewManager() = default;

void ViewManager::init(Node& root) {
    root_ = root.ref();
    sceneLayer_ = addLayer(root, "sceneLayer");
    viewLayer_ = addLayer(root, "viewLayer");
    alertLayer_ = addLayer(root, "alertLayer");
    guideLayer_ = addLayer(root, "guideLayer");
    const Ref<Node> infoLayer = addLayer(root, "infoLayer");
    tipLayer_ = infoLayer->add<TipLayer>().ref<TipLayer>();
    requestView_ = create<RequestView>();
    infoLayer->addChild(requestView_, REQUEST_VIEW_Z);

    // Forgets the views and counts of an earlier root, so that `showView` builds anew instead of
    // returning a view from the old tree.
    views_.clear();
    alertCounter_ = 1;
    requestCount_ = 0;
    guideView_ = nullptr;
}

// Rebuilds the layers in the present root, so the other `init` must have set one. The old layers
// go first, or they would stay beside the new ones.
void ViewManager::init() {
    getScene().removeAllChildren();
    init(getScene());
}

Node& ViewManager::getScene() const {
    if (!root_) fail("the view manager has no root yet");
    return *root_;
}

// A view already open under the key is shown again and returned as it is; `params` then goes
// unused.
ViewBase& ViewManager::showView(std::string_view key, const std::any& params) {
    const ViewKey* entry = ViewConfig::find(key);
    if (entry == nullptr) fail("the view({}) is not exist", key);
    ViewBase* view = getViewByName(key);
    if (view == nullptr) {
        const Ref<ViewBase> made = MyApp::createView(entry->path, key, params);
        // A visible mask marks a dialog. A view opened over a dialog gets the same order even
        // without a mask, as it would otherwise lie beneath that dialog.
        if (made->getMask().isVisible() || hasDialog()) made->setLocalZOrder(DIALOG_Z);
        place(*viewLayer_, key, made);
        view = made.get();
    }
    view->setPosition(SCREEN_CENTER);
    view->setVisible(true);
    if (view->isHideOther()) setOthersVisible(*view, false);
    return *view;
}

bool ViewManager::isOpen(std::string_view key) const {
    const ViewBase* view = getViewByName(key);
    return view != nullptr && view->isVisible();
}

bool ViewManager::hasDialog() const {
    return std::ranges::any_of(viewLayer_->children(), [](const Ref<Node>& node) {
        const auto* view = dynamic_cast<const ViewBase*>(node.get());
        // A closed view stays in the layer for one more frame and must not count.
        return view != nullptr && view->localZOrder() == DIALOG_Z && !view->closed_;
    });
}

bool ViewManager::hasAlert() const {
    return std::ranges::any_of(views_, [this](const auto& view) { return view.second->parent() == alertLayer_.get(); });
}

ViewBase* ViewManager::getViewByName(std::string_view key) const {
    const auto found = views_.find(key);
    return found != views_.end() ? found->second.get() : nullptr;
}

std::string_view ViewManager::getViewNameByChild(const Node& node) {
    // The search starts at the parent, so a view passed in itself yields the name of a view around
    // it, or an empty name.
    for (const Node* above = node.parent(); above != nullptr; above = above->parent()) {
        if (dynamic_cast<const ViewBase*>(above) != nullptr) return above->name();
    }
    return {};
}

void ViewManager::close(std::string_view key) {
    if (ViewBase* view = getViewByName(key)) close(*view);
}

void ViewManager::close(ViewBase& view) {
    // A closed view is still on the screen for a frame, in which it can be tapped again or its key be reopened.
    if (std::exchange(view.closed_, true)) return;
    // Keeps the view alive to the end of this call, even if `onClose` drops other references to
    // it.
    const Ref<Node> alive = view.ref();
    // The name may by now belong to a newer view, whose entry has to stay.
    if (getViewByName(view.name()) == &view) views_.erase(view.name());
    guarded([&] { view.onClose(); });
    if (view.isHideOther()) setOthersVisible(view, true);
    // The call may come from a tap on one of the view's own buttons; waiting a frame lets that
    // handler return before the view goes.
    view.nextFrame([&view] { view.removeFromParent(); });
}

void ViewManager::closeAll(std::initializer_list<std::string_view> retained) {
    // Walks a copy, because `close` erases from `views_` and would invalidate the iterator in use.
    // Scene views and alerts are closed too, unless retained.
    for (const auto& [key, view] : std::map(views_)) {
        if (std::ranges::find(retained, key) == retained.end()) close(*view);
    }
}

// Unlike `showView`, this does not look for an open view: each call builds one, and the key then
// names the newest.
ViewBase& ViewManager::showInScene(std::string_view key, const std::any& params) {
    const ViewKey* entry = ViewConfig::find(key);
    if (entry == nullptr) fail("view name[{}] is invalid", key);
    const Ref<ViewBase> view = MyApp::createView(entry->path, key, params);
    view->setVisible(true);
    place(*sceneLayer_, key, view);
    return *view;
}

// Removes the view at once and without `onClose`. A name that belongs to another layer is left
// alone.
void ViewManager::closeInScene(std::string_view key) {
    const auto found = views_.find(key);
    if (found == views_.end() || found->second->parent() != sceneLayer_.get()) return;
    views_.extract(found).mapped()->removeFromParent();
}

AlertView& ViewManager::alert(AlertParams params) {
    // A named alert that is still open is returned unchanged, and the new parameters are dropped.
    if (auto* open = dynamic_cast<AlertView*>(getViewByName(params.name))) return *open;
    // Named alerts advance the counter as well: after `init`, an unnamed, a named and another
    // unnamed alert use ALERT_VIEW_1, their own name and ALERT_VIEW_3. The name is copied here
    // because `params` is moved from below.
    const std::string name = params.name.empty() ? fmt::format("ALERT_VIEW_{}", alertCounter_) : params.name;
    ++alertCounter_;
    const auto box = create<AlertView>(std::move(params));
    place(*alertLayer_, name, box);
    return *box;
}

void ViewManager::showTip(std::string_view text, Vec2 position) {
    auto tip = create<Tip>(text);
    tip->setPosition(position);
    tipLayer_->addTips(std::move(tip));
}

void ViewManager::showErrorMsg(ErrorCode code) {
    showTip(errmsg(code));
}

void ViewManager::showAwards(AwardParams params) {
    RewardPopup::open(*this, std::move(params));
}

void ViewManager::showRequest() {
    requestView_->show();
    ++requestCount_;
}

void ViewManager::hideRequest() {
    // Requests may overlap, so two shows need two hides. The floor of 0 keeps a surplus hide from
    // cancelling the next show.
    requestCount_ = std::max(0, requestCount_ - 1);
    if (requestCount_ == 0) requestView_->hide();
}

// The guide is built once; later calls only show it again and ignore `params` until `removeGuide`
// has run. As it is not in `views_`, `closeAll` does not reach it.
void ViewManager::showGuide(GuideParams params) {
    if (!guideView_) {
        guideView_ = MyApp::createView(GUIDE_VIEW_PATH, GUIDE_VIEW_PATH, params);
        guideLayer_->addChild(guideView_);
    }
    if (guideView_) guideView_->setVisible(true);
}

void ViewManager::hideGuide() {
    if (guideView_) guideView_->setVisible(false);
}

void ViewManager::removeGuide() {
    if (guideView_) std::exchange(guideView_, nullptr)->removeFromParent();
}

void ViewManager::place(Node& layer, std::string_view name, const Ref<ViewBase>& view) {
    view->setName(name);
    view->setPosition(SCREEN_CENTER);
    // A view may close itself while it is built; its removal is already on its way then.
    if (!view->closed_) views_.insert_or_assign(std::string(name), view);
    layer.addChild(view);
}

// Walks from the last child back and stops after changing a view that itself hides others, since
// that one governs what lies beneath. Say A is open, then B and C, which both hide others. Opening
// C hides B and stops, as A is hidden already. Closing C shows B and stops, so A stays hidden
// until B closes.
void ViewManager::setOthersVisible(const ViewBase& view, bool visible) {
    const auto others = viewLayer_->children();
    for (auto other = others.rbegin(); other != others.rend(); ++other) {
        // A node already in the wanted state is passed over without ending the walk.
        if (other->get() == &view || (*other)->isVisible() == visible) continue;
        (*other)->setVisible(visible);
        const auto* screen = dynamic_cast<const ViewBase*>(other->get());
        if (screen != nullptr && screen->isHideOther()) return;
    }
}

}  // namespace reef
