/*
 * Shows a greeting that either closes or gives way to three pages, which a tap on the mask turns
 * one by one until the tap on the last closes the view. On exit it marks the intro as shown and
 * then tells the guide's listeners.
 */
#include "app/controllers/catch_fish_ctrl.h"
#include "app/controllers/guide_ctrl.h"
#include "app/my_app.h"
#include "app/views/view_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"

namespace reef {
namespace {

constexpr std::string_view PAGES_LAYOUT = "guide_pages";
constexpr int PAGE_COUNT = 3;
constexpr int LEFT_SEAT = 4;
constexpr float LEFT_SEAT_X = -205;

/// Greets a new role in its first room, and offers three pages that teach the game.
class NewUserGuideView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "guide_view";

    NewUserGuideView() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        enableMask(true);
        child<Button>("btn_oldbird").onTap([this] { startPages(); });
        child<Button>("btn_freshbird").onTap([this] { close(); });
    }

    void onExit() override {
        // First, so that whoever hears the event finds the intro done.
        app->hasShowNewGuide = true;
        guide_->getModel().dispatchEvent(GuideModel::EVENT_CLOSE_NEW_USER_GUIDE);
    }

    void startPages() {
        createUINode(PAGES_LAYOUT);
        if (modelOf<CatchFishCtrl>().getMyViewPos() == LEFT_SEAT) child("seatSign").setX(SCREEN_CENTER.x + LEFT_SEAT_X);
        child<Button>("btnBack").onTap([this] { close(); });
        // The pages are turned by the mask, so enableMask in onCreate has to come first.
        getMask().onTap([this] { turnPage(); });
    }

    void turnPage() {
        // Page 1 is the starting one: two taps lead to pages 2 and 3, and the third tap closes.
        if (page_ == PAGE_COUNT) return close();
        child("page" + std::to_string(page_)).setVisible(false);
        child("page" + std::to_string(++page_)).setVisible(true);
    }

    // Owned for the view's whole life, so that onExit still has a model to dispatch on.
    const std::shared_ptr<GuideCtrl> guide_ = controller<GuideCtrl>();
    int page_ = 1;
};

const ViewRegistration<NewUserGuideView> registration{NEW_USER_GUIDE_VIEW};

}  // namespace
}  // namespace reef
