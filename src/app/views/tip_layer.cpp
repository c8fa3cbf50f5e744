#include "app/views/tip_layer.h"

#include <algorithm>

#include "app/views/common_view/tip.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"

namespace reef {
namespace {

constexpr std::size_t MAX_TIPS = 5;
constexpr double START_INTERVAL = 0.5;
constexpr Vec2 RISE{0, 70};

}  // namespace

void TipLayer::addTips(Ref<Tip> tip) {
    if (queue_.size() >= MAX_TIPS) return logInfo("the tips num is more than max num");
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
    const Easing arrival = ease::in(0.6f);
    addChild(tip).setOpacity(0);
    tip->runAction(act::sequence({
        act::spawn({act::moveBy(0.8f, RISE, arrival), act::fadeTo(0.3f, OPAQUE, arrival)}),
        act::spawn({act::moveBy(0.7f, RISE), act::fadeOut(0.7f)}),
        act::call([this, done = tip.get()] { std::erase(queue_, done->ref<Tip>()); }),
        act::remove(),
    }));
}

}  // namespace reef
