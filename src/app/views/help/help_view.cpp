#include <algorithm>

#include "app/views/help/help_params.h"
#include "app/views/view_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/page_view.h"

namespace reef {
namespace {

/// The picture book that teaches the game: once after a role's first login, and again from the menu.
class HelpView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "help_view";

    explicit HelpView(HelpParams params) : ViewBase(LAYOUT_NAME), params_(std::move(params)) {}

private:
    void onCreate() override {
        updateLayoutSize();
        auto& pages = child<PageView>("pageHelp");
        child<Button>("btnNext").onTap([&pages] { pages.scrollToPage(std::max(pages.currentPage(), 0) + 1); });
        // A way back from every page but the first, and on the last a way out beside the corner's close button.
        child<Button>("btnPrev").onTap([&pages] { pages.scrollToPage(pages.currentPage() - 1); });
        pages.onPageTurn([this](int page) { showWays(page); });

        child("btnStart").setVisible(params_.isGuide);
        child("btnExit").setVisible(!params_.isGuide);
        for (const auto* name : {"btnStart", "btnExit", "btnDone"}) child<Button>(name).onTap([this] { leave(); });
        showWays(std::max(pages.currentPage(), 0));
    }

    void showWays(int page) {
        const bool last = page >= child<PageView>("pageHelp").pageCount() - 1;
        child("btnNext").setVisible(!last);
        child("btnPrev").setVisible(page > 0);
        child("btnDone").setVisible(last && !params_.isGuide);
    }

    void leave() {
        close();
        if (params_.callback) std::exchange(params_.callback, {})();
    }

    HelpParams params_;
};

const ViewRegistration<HelpView, HelpParams> registration{HELP_VIEW};

}  // namespace
}  // namespace reef
