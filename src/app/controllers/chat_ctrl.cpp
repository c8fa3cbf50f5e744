#include "app/controllers/chat_ctrl.h"

#include "app/controllers/on_success.h"

namespace reef {
namespace {

const ControllerRegistration<ChatCtrl> registration;

}  // namespace

void ChatCtrl::onCreate() {
    addEvent(M_Chat.handleSpeakToWorld, withBody([this](const auto& message) { getModel().onSpeakToWorld(message); }));
}

void ChatCtrl::speak(int id) {
    request(M_Chat.speakToWorld, {.msgId = id}, toastRefusal);
}

}  // namespace reef
