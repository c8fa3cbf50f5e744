#include "app/views/tip_layer.h"

#include <algorithm>
#include <cmath>

#include "app/views/common_view/tip.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"

namespace reef {
namespace {

constexpr std::size_t MAX_TIPS = 5;
constexpr double START_INTERVAL = 0.5;
constexpr Vec2 RISE{0, 70};
constexpr float ARRIVAL_SECONDS = 0.8f;
constexpr float FADE_IN_SECONDS = 0.3f;
constexpr float LEAVING_SECONDS = 0.7f;

}  // namespace

void TipLayer::addTips(Ref<Tip> tip) {
    if (queue_.size() >= MAX_TIPS) return logInfo("the tips num is more than max num");
    // Requests that fail together, as those of a login screen that opens while the server is down, would stack the
    // same words as though each were news.
    if (std::ranges::any_of(queue_, [&](const Ref<Tip>& queued) { return queued->text() == tip->text(); })) return;
    queue_.push_back(std::move(tip));
    if (timer_ == TimerHandle::NONE) timer_ = every(START_INTERVAL, [this] { tick(); });
    if (queue_.size() == 1) start(queue_.front());
}

void TipLayer::tick() {
    if (queue_.empty()) return cancel(timer_);
    const auto waiting = std::ranges::find(queue_, nullptr, &Node::parent);
    if (waiting != queue_.end()) start(*waiting);
}

void TipLayer::start(const Ref<Tip>& tip) {
    addChild(tip).setOpacity(0);
    // The rise and the fade-in run on one eased clock, so the toast is whole long before it stops rising.
    const auto arrive = [from = tip->position()](Node& node, float progress) {
        node.setPosition(from + RISE * progress);
        const float shown = std::min(progress * ARRIVAL_SECONDS / FADE_IN_SECONDS, 1.0f);
        node.setOpacity(static_cast<std::uint8_t>(std::lround(shown * OPAQUE)));
    };
    tip->runAction(act::sequence({
        act::tween(ARRIVAL_SECONDS, arrive, ease::in(0.6f)),
        act::spawn({act::moveBy(LEAVING_SECONDS, RISE), act::fadeOut(LEAVING_SECONDS)}),
        act::call([this, done = tip.get()] { std::erase(queue_, done->ref<Tip>()); }),
        act::remove(),
    }));
}

}  // namespace reef
