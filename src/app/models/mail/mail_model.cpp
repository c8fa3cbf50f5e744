#include "app/models/mail/mail_model.h"

#include <algorithm>

#include "app/controllers/role_ctrl.h"
#include "app/views/view_manager.h"

namespace reef {
namespace {

bool isListed(const Mail& mail, const std::vector<MailId>& ids) {
    return std::ranges::find(ids, mail.mailId) != ids.end();
}

}  // namespace

const std::vector<Mail>& MailModel::getMailList(MailPageType page) const {
    return page == MailType::SYSTEM ? store_.system : store_.portal;
}

const Mail* MailModel::findMail(MailPageType page, MailId id) const {
    const auto& mails = getMailList(page);
    const auto mail = std::ranges::find(mails, id, &Mail::mailId);
    return mail != mails.end() ? &*mail : nullptr;
}

bool MailModel::hasAttach(MailPageType page) const {
    return std::ranges::count(getMailList(page), AnnexType::YES, &Mail::mailType) > 0;
}

bool MailModel::hasUnreadMail(MailPageType page) const {
    return std::ranges::count(getMailList(page), ReadState::NO, &Mail::status) > 0;
}

void MailModel::readMail(MailPageType page, const msg::mail::MailContent& data) {
    auto& mails = mailsOf(page);
    if (const auto mail = std::ranges::find(mails, data.mailId, &Mail::mailId); mail != mails.end()) {
        mail->status = ReadState::YES;
        mail->content = data.content;
        mail->attach = data.attach;
    }
    dispatchEvent(EVENT_READ_MAIL, findMail(page, data.mailId));
    checkRedPoint();
}

void MailModel::getAttachs(MailPageType page, const msg::mail::TakenAttachments& data) {
    for (Mail& mail : mailsOf(page)) {
        if (!isListed(mail, data.mailIds)) continue;
        mail.status = ReadState::YES;
        mail.mailType = AnnexType::NO;
        mail.attach.clear();
    }
    if (!data.recvGoods.empty()) viewManager->showAwards({.awards = AwardItem::listOf(data.recvGoods)});
    dispatchEvent(EVENT_GET_ATTACH, data.mailIds);
    checkRedPoint();
}

void MailModel::delMails(MailPageType page, const std::vector<MailId>& ids) {
    std::erase_if(mailsOf(page), [&](const Mail& mail) { return isListed(mail, ids); });
    dispatchEvent(EVENT_DEL_MAIL, ids);
    checkRedPoint();
}

void MailModel::addNewMail(const Mail& mail) {
    auto& mails = mailsOf(mail.pageType);
    mails.insert(mails.begin(), mail);
    dispatchEvent(EVENT_NEW_MAIL, mail);
    checkRedPoint();
}

bool MailModel::checkRedPoint() const {
    const auto waits = [this](MailPageType page) { return hasAttach(page) || hasUnreadMail(page); };
    const bool lit = waits(MailType::SYSTEM) || waits(MailType::PROTAL);
    modelOf<RoleCtrl>().pushRedPoint({"Mail", lit});
    return lit;
}

std::vector<Mail>& MailModel::mailsOf(MailPageType page) {
    return page == MailType::SYSTEM ? store_.system : store_.portal;
}

}  // namespace reef
