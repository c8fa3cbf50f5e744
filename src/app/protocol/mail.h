/*
 * Declares the mail table, byte 0x12, whose requests come in pairs: one takes a single mail's id,
 * the other a page type.
 */
#pragma once

#include "app/protocol/modules.h"
#include "msg/mail.h"

namespace reef {

using MailId = std::int32_t;
using MailPageType = std::int32_t;

struct MailMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<NoBody, msg::mail::Mailbox> getAllMailsStatus{this, 0x01, "getAllMailsStatus"};
    // MailId and MailPageType are both std::int32_t, so the compiler accepts either where the
    // other is meant.
    Request<MailId, msg::mail::MailContent> readMail{this, 0x02, "readMail"};
    Request<MailId, msg::mail::TakenAttachments> getAttachment{this, 0x03, "getAttachment"};
    Request<MailPageType, msg::mail::TakenAttachments> recvAllAttach{this, 0x04, "recvAllAttach"};
    // Answers with a mail id, while delAllMail answers with a DeletedMails body.
    Request<MailId, MailId> delMail{this, 0x05, "delMail"};
    Request<MailPageType, msg::mail::DeletedMails> delAllMail{this, 0x06, "delAllMail"};

    Push<msg::mail::NewMail> handleRecvMail{this, 0xa1, "handleRecvMail"};
};

inline const MailMessages M_Mail{MODULE::MAIL};

}  // namespace reef
