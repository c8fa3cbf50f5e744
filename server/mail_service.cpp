/*
 * Holds each role's mailbox and answers the client's requests about it. Mail enters through send,
 * which numbers it, files it at the front and pushes an envelope without the contents; the client
 * then reads, claims and deletes by separate requests. A mail has something to claim as long as
 * its attach is not empty, so claiming empties it, and both kinds of deletion spare a mail that
 * still holds something. The boxes and the last number given are kept with the saved state.
 */
#include "server/mail_service.h"

#include <algorithm>

#include "app/error_code.h"
#include "server/wallet.h"

namespace reef::server {
namespace {

constexpr int UNREAD = 1, READ = 2;
constexpr int HOLDS_ATTACHMENT = 1, NO_ATTACHMENT = 2;
constexpr MailPageType SYSTEM_PAGE = 1;
constexpr std::int64_t SECONDS_KEPT = 30L * 24 * 3600;

const FeatureRegistration<MailService> registration;

constexpr Words WELCOME_TITLE{"欢迎！", "Welcome!"};
constexpr Words WELCOME{"送上一份<font color=#ffe27a >见面礼</font>，祝你满载而归！",
                        "Here is <font color=#ffe27a >something</font> for your first catch. Good hunting!"};

/// The list and the push tell of a mail; only reading it gives what is inside.
MailService::Mail envelopeOf(MailService::Mail mail) {
    // The parameter is a copy, so the stored mail keeps its contents.
    mail.content.clear();
    mail.attach.clear();
    return mail;
}

}  // namespace

MailService::MailService(LocalServer& server) : Feature(server) {
    keep("mails", mails_);
    keep("lastMailId", lastId_);
    on(M_Mail.getAllMailsStatus, &MailService::list);
    on(M_Mail.readMail, &MailService::read);
    on(M_Mail.getAttachment, &MailService::takeOne);
    on(M_Mail.recvAllAttach, &MailService::takeAll);
    on(M_Mail.delMail, &MailService::deleteOne);
    on(M_Mail.delAllMail, &MailService::deleteAll);
    roles().created.add([this](Role& role) { welcome(role); });
}

MailId MailService::send(RoleId to, Mail mail) {
    // Number, status and type are set here whatever the caller passed. The counter is kept too, so
    // that a restart does not give out old numbers again.
    mail.mailId = ++lastId_;
    mail.status = UNREAD;
    mail.mailType = mail.attach.empty() ? NO_ATTACHMENT : HOLDS_ATTACHMENT;
    if (mail.pageType == 0) mail.pageType = SYSTEM_PAGE;
    if (mail.sendTime == 0) mail.sendTime = now();
    if (mail.endTime == 0) mail.endTime = now() + SECONDS_KEPT;
    mails_[to].insert(mails_[to].begin(), mail);
    push(to, M_Mail.handleRecvMail, {.mail = envelopeOf(mail)});
    return mail.mailId;
}

void MailService::welcome(const Role& role) {
    // Worded once, in the language that the server speaks at this moment.
    send(role.id, {.title = say(WELCOME_TITLE),
                   .content = say(WELCOME),
                   .attach = {{.goodsId = 1, .amount = 5000}, {.goodsId = 2, .amount = 3}}});
}

msg::mail::Mailbox MailService::list(Role& role) {
    // Mail past its end goes here, claimed or not; one that ends this very second stays.
    std::erase_if(mails_[role.id], [this](const Mail& mail) { return mail.endTime < now(); });
    msg::mail::Mailbox box;
    for (const Mail& mail : mails_[role.id])
        (mail.pageType == SYSTEM_PAGE ? box.system : box.portal).push_back(envelopeOf(mail));
    return box;
}

Reply<msg::mail::MailContent> MailService::read(Role& role, MailId id) {
    Mail* mail = find(role, id);
    if (mail == nullptr) return MailError::invalidMail;
    // Reading shows the attachments but does not pay them; they stay until they are claimed.
    mail->status = READ;
    return msg::mail::MailContent{.mailId = id, .content = mail->content, .attach = mail->attach};
}

Reply<msg::mail::TakenAttachments> MailService::takeOne(Role& role, MailId id) {
    Mail* mail = find(role, id);
    if (mail == nullptr) return MailError::invalidMail;
    // A second claim ends here as well, because take empties the list.
    if (mail->attach.empty()) return MailError::invalidAttach;
    msg::mail::TakenAttachments taken;
    take(role, *mail, taken);
    return taken;
}

msg::mail::TakenAttachments MailService::takeAll(Role& role, MailPageType page) {
    msg::mail::TakenAttachments taken;
    for (Mail& mail : mails_[role.id]) {
        if (mail.pageType == page && !mail.attach.empty()) take(role, mail, taken);
    }
    return taken;
}

Reply<MailId> MailService::deleteOne(Role& role, MailId id) {
    const auto erased =
        std::erase_if(mails_[role.id], [id](const Mail& mail) { return mail.mailId == id && mail.attach.empty(); });
    // A mail that still holds something is refused with the same error as an unknown id.
    if (erased == 0) return MailError::invalidMail;
    return id;
}

msg::mail::DeletedMails MailService::deleteAll(Role& role, MailPageType page) {
    const auto isDone = [page](const Mail& mail) {
        return mail.pageType == page && mail.status == READ && mail.attach.empty();
    };
    msg::mail::DeletedMails deleted;
    // The ids must be gathered before the erasing, which destroys the mails.
    for (const Mail& mail : mails_[role.id]) {
        if (isDone(mail)) deleted.mailIds.push_back(mail.mailId);
    }
    std::erase_if(mails_[role.id], isDone);
    return deleted;
}

void MailService::take(Role& role, Mail& mail, msg::mail::TakenAttachments& taken) {
    // Paying and reporting both read attach, so they come before the clearing, which keeps the
    // mail from being claimed twice.
    feature<Wallet>().grant(role, mail.attach);
    taken.recvGoods.insert(taken.recvGoods.end(), mail.attach.begin(), mail.attach.end());
    taken.mailIds.push_back(mail.mailId);
    mail.attach.clear();
    mail.status = READ;
    mail.mailType = NO_ATTACHMENT;
}

// The result points into the role's vector: adding or erasing mail there invalidates it, so finish
// with it first.
MailService::Mail* MailService::find(const Role& role, MailId id) {
    auto& mails = mails_[role.id];
    const auto mail = std::ranges::find(mails, id, &Mail::mailId);
    return mail != mails.end() ? &*mail : nullptr;
}

}  // namespace reef::server
