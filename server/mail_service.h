#pragma once

#include <map>
#include <vector>

#include "app/protocol/mail.h"
#include "server/feature.h"
#include "server/kept_map.h"

namespace reef::server {

/// Keeps every role's mail, pays attachments out, and greets a new role with a gift.
class MailService : public Feature {
public:
    using Mail = msg::mail::Mail;

    explicit MailService(LocalServer& server);

    /// Delivers a mail with a title, a content and perhaps attachments. The rest is filled in where it is 0: the
    /// system page, sent now, kept for thirty days.
    MailId send(RoleId to, Mail mail);
    /// Newest first.
    std::vector<Mail>& mailsOf(RoleId role) { return mails_[role]; }

private:
    void welcome(const Role& role);
    msg::mail::Mailbox list(Role& role);
    Reply<msg::mail::MailContent> read(Role& role, MailId id);
    Reply<msg::mail::TakenAttachments> takeOne(Role& role, MailId id);
    msg::mail::TakenAttachments takeAll(Role& role, MailPageType page);
    Reply<MailId> deleteOne(Role& role, MailId id);
    msg::mail::DeletedMails deleteAll(Role& role, MailPageType page);

    void take(Role& role, Mail& mail, msg::mail::TakenAttachments& taken);
    Mail* find(const Role& role, MailId id);

    KeptMap<RoleId, std::vector<Mail>> mails_;
    MailId lastId_ = 0;
};

}  // namespace reef::server
