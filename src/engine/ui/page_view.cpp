#include "engine/ui/page_view.h"

#include <algorithm>

namespace reef {
namespace {

constexpr float TURN_SECONDS = 0.35f;
/// A page turns once it is dragged this share of its width, counting where its speed takes it in the given time.
constexpr float TURN_SHARE = 0.25f;
constexpr float LOOK_AHEAD_SECONDS = 0.25f;

}  // namespace

PageView::PageView(Size size) : ListView(size, ScrollDirection::horizontal) {
    setShowsIndicator(false);
}

void PageView::addPage(Ref<Widget> page) {
    const AxisPlacement whole{.extent = Length::percent(100)};
    content().place(addChild(std::move(page)), {whole, whole});
}

void PageView::scrollToPage(int index) {
    const int before = currentPage();
    page_ = nearestPage(index);
    scrollTo(offsetOf(page_), TURN_SECONDS);
    if (const auto handler = turnHandler_; handler && page_ != before) handler(page_);
}

int PageView::nearestPage(int index) const {
    return std::clamp(index, 0, std::max(pageCount() - 1, 0));
}

void PageView::onResize() {
    ListView::onResize();
    scrollTo(offsetOf(currentPage()));
}

Ref<Widget> PageView::createCopy() const {
    const auto copy = create<PageView>();
    copyScrollingTo(*copy);
    return copy;
}

void PageView::onRelease(Vec2 velocity) {
    const int page = currentPage();
    const float pulled = offset().x + velocity.x * LOOK_AHEAD_SECONDS - offsetOf(page).x;
    const bool turns = std::abs(pulled) > size().width * TURN_SHARE;
    scrollToPage(turns ? page + (pulled > 0 ? 1 : -1) : page);
}

}  // namespace reef
