/*
 * Keeps a spinner that is built hidden, and starts and stops its turning together with its
 * visibility.
 */
#include "app/views/common_view/request_view.h"

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"

namespace reef {
namespace {

constexpr float SECONDS_PER_TURN = 1.2f;

}  // namespace

void RequestView::onCreate() {
    setName("requestView");
    setTouchEnabled(true);
    setVisible(false);
    add<Sprite>("common/request_bg.png").setPosition(SCREEN_CENTER);
    spinner_ = &add<Sprite>("common/request_ani.png");
    spinner_->setPosition(SCREEN_CENTER);
}

void RequestView::show() {
    // A repeated show would otherwise start a second endless rotation beside the first. One hide
    // ends them however often show was called.
    if (isVisible()) return;
    spinner_->runAction(act::repeatForever(act::rotateBy(SECONDS_PER_TURN, 360)));
    setVisible(true);
}

void RequestView::hide() {
    spinner_->stopAllActions();
    setVisible(false);
}

}  // namespace reef
