#pragma once

#include <any>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "app/models/award_item.h"
#include "app/views/alert_params.h"
#include "app/views/view_base.h"
#include "app/views/view_config.h"
#include "utils/protocol/system_error.h"

namespace reef {

class AlertView;
class RequestView;
class TipLayer;

/// The opening arguments of the guide overlay.
struct GuideParams {
    int guideId = 0;
};

/// Owns all that is drawn above the background views. From the bottom: the scene, view, alert, guide and info layers.
/// Screens are opened and closed through it by view key, and a view's node name is its key.
class ViewManager {
public:
    ViewManager();
    ~ViewManager();

    /// Builds fresh layers on `root`, above what it holds.
    void init(Node& root);
    /// Empties the present root, background views included, and builds fresh layers.
    void init();
    /// The root. Background views are added to it at `BACKGROUND_Z`.
    Node& getScene() const;
    static constexpr int BACKGROUND_Z = -1;
    /// The scrolling notice stands over the lobby, the battle and their views at `MARQUEE_Z`. A view that dims what
    /// lies beneath it is a dialog, which opens above the notice at `DIALOG_Z`, and so does every view opened while a
    /// dialog is open, so that views still stand in the order in which they opened.
    static constexpr int MARQUEE_Z = 10;
    static constexpr int DIALOG_Z = 20;

    /// Shows the view of a key. If it is open already, that one is shown again and `params` are not used.
    ViewBase& showView(std::string_view key, const std::any& params = {});
    /// Open and not hidden.
    bool isOpen(std::string_view key) const;
    /// The open view of a key, or null.
    ViewBase* getViewByName(std::string_view key) const;
    /// The name of the nearest view above a node; empty when there is none.
    static std::string_view getViewNameByChild(const Node& node);
    /// Forgets the view at once and removes it on the next frame. Does nothing for one that is not open.
    void close(std::string_view key);
    void close(ViewBase& view);
    /// Closes every view and alert box but the ones named.
    void closeAll(std::initializer_list<std::string_view> retained = {});

    /// The same on the scene layer, where every call makes a new view.
    ViewBase& showInScene(std::string_view key, const std::any& params = {});
    void closeInScene(std::string_view key);

    AlertView& alert(AlertParams params);
    /// Whether an alert box is open.
    bool hasAlert() const;
    /// Queues a toast of rich text.
    void showTip(std::string_view text, Vec2 position = SCREEN_CENTER);
    void showErrorMsg(ErrorCode code);
    void showAwards(AwardParams params);

    /// The overlay that swallows touches while a reply is awaited. It stays up until each `showRequest` is matched.
    Ref<RequestView> getRequestView() const { return requestView_; }
    void showRequest();
    void hideRequest();

    /// `params` are used only when there is no guide overlay yet.
    void showGuide(GuideParams params);
    void hideGuide();
    void removeGuide();
    bool hasGuide() const { return guideView_ != nullptr; }

private:
    /// Whether a dialog, or a view opened over one, is open.
    bool hasDialog() const;
    void place(Node& layer, std::string_view name, const Ref<ViewBase>& view);
    void setOthersVisible(const ViewBase& view, bool visible);

    Ref<Node> root_;
    Ref<Node> sceneLayer_;
    Ref<Node> viewLayer_;
    Ref<Node> alertLayer_;
    Ref<Node> guideLayer_;
    Ref<TipLayer> tipLayer_;
    Ref<RequestView> requestView_;
    Ref<ViewBase> guideView_;
    std::map<std::string, Ref<ViewBase>, std::less<>> views_;
    int alertCounter_ = 1;
    int requestCount_ = 0;
};

/// Owned by the application.
extern ViewManager* viewManager;

}  // namespace reef
