/*
 * Keeps the notice queue in step with the server: getMessage() hands over a whole list, while four
 * pushes add by key word, add by sentence, change or delete.
 */
#include "app/controllers/marquee_ctrl.h"

#include "app/controllers/on_success.h"

namespace reef {
namespace {

const ControllerRegistration<MarqueeCtrl> registration;

}  // namespace

void MarqueeCtrl::onCreate() {
    addEvent(M_Marquee.handleSendMsgByKeyWord,
             withBody([this](const auto& data) { getModel().addMsgByKeyWord(data); }));
    addEvent(M_Marquee.handleSendMsgBySentence,
             withBody([this](const auto& data) { getModel().addMsgBySentence(data); }));
    addEvent(M_Marquee.handleAltMsg, withBody([this](const auto& data) { getModel().changeMsg(data); }));
    // Deleting needs just the id; the other pushes hand the model their whole data.
    addEvent(M_Marquee.handleDelMsg, withBody([this](const auto& data) { getModel().delectMsg(data.id); }));
}

void MarqueeCtrl::getMessage() {
    request(M_Marquee.getMessage, onSuccess([this](const auto& notices) { getModel().setMarquees(notices); }));
}

}  // namespace reef
