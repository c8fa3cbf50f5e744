/*
 * Turns mailbox actions into requests and their successful replies into model changes; this
 * controller touches no mail before the server has answered. Single and bulk requests end in the
 * same model methods.
 */
#include "app/controllers/mail_ctrl.h"

#include "app/controllers/on_success.h"

namespace reef {
namespace {

const ControllerRegistration<MailCtrl> registration;

}  // namespace

void MailCtrl::onCreate() {
    addEvent(M_Mail.handleRecvMail, [this](const auto& push) {
        // Both the push's body and the mail inside it may be absent, so withBody(), which checks
        // just the body, would not be enough.
        if (push.data && push.data->mail) getModel().addNewMail(*push.data->mail);
    });
}

void MailCtrl::getAllMailsStatus() {
    request(M_Mail.getAllMailsStatus, onSuccess([this](const auto& mailbox) { getModel().setMailData(mailbox); }));
}

void MailCtrl::readMail(MailPageType page, MailId id) {
    request(M_Mail.readMail, id, onSuccess([this, page](const auto& mail) { getModel().readMail(page, mail); }));
}

void MailCtrl::getAttachment(MailPageType page, MailId id) {
    request(M_Mail.getAttachment, id,
            onSuccess([this, page](const auto& taken) { getModel().getAttachs(page, taken); }));
}

void MailCtrl::recvAllAttach(MailPageType page) {
    request(M_Mail.recvAllAttach, page,
            onSuccess([this, page](const auto& taken) { getModel().getAttachs(page, taken); }));
}

void MailCtrl::delMail(MailPageType page, MailId id) {
    // The reply is one id, wrapped in a list so that delMails() serves this request and
    // delAllMail() alike.
    request(M_Mail.delMail, id, onSuccess([this, page](MailId deleted) { getModel().delMails(page, {deleted}); }));
}

void MailCtrl::delAllMail(MailPageType page) {
    request(M_Mail.delAllMail, page,
            onSuccess([this, page](const auto& deleted) { getModel().delMails(page, deleted.mailIds); }));
}

}  // namespace reef
