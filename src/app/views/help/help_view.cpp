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
        auto& next = child<Button>("btnNext");
        next.onTap([&pages] { pages.scrollToPage(pages.currentPage() + 1); });
        pages.onPageTurn([&pages, &next](int page) { next.setVisible(page < pages.pageCount() - 1); });

        child("btnStart").setVisible(params_.isGuide);
        child("btnExit").setVisible(!params_.isGuide);
        for (const auto* name : {"btnStart", "btnExit"}) child<Button>(name).onTap([this] { leave(); });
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
