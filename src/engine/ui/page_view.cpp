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
    const int before = std::exchange(page_, std::clamp(index, 0, std::max(pageCount() - 1, 0)));
    scrollTo({static_cast<float>(page_) * size().width, 0}, TURN_SECONDS);
    if (const auto handler = turnHandler_; handler && page_ != before) handler(page_);
}

Ref<Widget> PageView::createCopy() const {
    const auto copy = create<PageView>();
    copyScrollingTo(*copy);
    return copy;
}

void PageView::onRelease(Vec2 velocity) {
    const float pulled = offset().x + velocity.x * LOOK_AHEAD_SECONDS - static_cast<float>(page_) * size().width;
    const bool turns = std::abs(pulled) > size().width * TURN_SHARE;
    scrollToPage(turns ? page_ + (pulled > 0 ? 1 : -1) : page_);
}

}  // namespace reef
