#pragma once

#include "engine/ui/list_view.h"

namespace reef {

/// Pages of the view's own width, side by side. A swipe turns one page, and the view always comes to rest on a page.
class PageView : public ListView {
public:
    explicit PageView(Size size = {});

    /// Gives the page the view's size, and keeps it so.
    void addPage(Ref<Widget> page);
    int pageCount() const { return static_cast<int>(items().size()); }
    /// From 0: the page shown, or being turned to.
    int currentPage() const { return nearestPage(page_); }
    /// An index beyond either end means the page at that end.
    void scrollToPage(int index);
    /// Hears of every change of the current page, by the player or by `scrollToPage`.
    void onPageTurn(std::function<void(int page)> handler) { turnHandler_ = std::move(handler); }

protected:
    Ref<Widget> createCopy() const override;
    void onRelease(Vec2 velocity) override;
    void onResize() override;

private:
    int nearestPage(int index) const;
    Vec2 offsetOf(int page) const { return {static_cast<float>(page) * size().width, 0}; }

    /// Beyond the last page once that has been removed.
    int page_ = 0;
    std::function<void(int)> turnHandler_;
};

}  // namespace reef
