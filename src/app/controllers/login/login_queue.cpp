#include "app/controllers/login/login_queue.h"

#include "app/my_app.h"
#include "app/views/common_view/request_view.h"
#include "app/views/view_manager.h"
#include "utils/session.h"

namespace reef {
namespace {

constexpr double RETRY_INTERVAL = 1;

}  // namespace

void LoginQueue::enter(std::function<void()> retry) {
    if (std::exchange(waiting_, true)) return;
    // The session would take the overlay down at each of its replies.
    session->setRequestView(nullptr);
    viewManager->showRequest();
    every(RETRY_INTERVAL, std::move(retry));
}

void LoginQueue::leave() {
    if (!std::exchange(waiting_, false)) return;
    dropCallbacks();
    // When the application ends, the screen goes before the controllers.
    if (viewManager == nullptr) return;
    viewManager->hideRequest();
    session->setRequestView(viewManager->getRequestView());
}

}  // namespace reef
