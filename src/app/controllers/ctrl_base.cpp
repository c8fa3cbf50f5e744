#include "app/controllers/ctrl_base.h"

#include "app/my_app.h"
#include "engine/base/error.h"

namespace reef {

void CtrlBase::reset() {
    if (model_) model_->removeAllEventListeners();
    dropCallbacks();
}

ListenerHandle CtrlBase::addEvent(Event<> event, std::function<void()> listener) {
    return currentSession().addEventListener(event, std::move(listener), watch());
}

std::shared_ptr<CtrlBase> CtrlBase::keepAlive() {
    auto self = weak_from_this().lock();
    if (!self) fail("a controller can send only once makeController has built it: use onCreate, not the constructor");
    return self;
}

Session& CtrlBase::currentSession() {
    if (session == nullptr) fail("there is no game-server session yet");
    return *session;
}

std::shared_ptr<CtrlBase> controller(std::string_view key) {
    return app->controllers().get(key);
}

}  // namespace reef
