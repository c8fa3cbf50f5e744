#pragma once

#include "app/controllers/ctrl_base.h"
#include "app/models/mail/mail_model.h"

namespace reef {

/// Sends the mail requests and hears of new mail. A reply is applied to the page that its request named; a refusal is
/// shown as a toast and changes nothing.
class MailCtrl : public Controller<MailModel> {
public:
    static constexpr std::string_view KEY = "mail";

    void getAllMailsStatus();
    void readMail(MailPageType page, MailId id);
    void getAttachment(MailPageType page, MailId id);
    void recvAllAttach(MailPageType page);
    void delMail(MailPageType page, MailId id);
    void delAllMail(MailPageType page);

private:
    void onCreate() override;
};

}  // namespace reef
