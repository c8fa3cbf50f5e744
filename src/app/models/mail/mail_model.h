#pragma once

#include <vector>

#include "app/models/model_base.h"
#include "app/protocol/mail.h"

namespace reef {

using Mail = msg::mail::Mail;

/// The two pages of the player's mail box, as the server last told them, and the red point that goes with them.
class MailModel : public ModelBase {
public:
    /// The values of a mail's `status`, of its `mailType`, and of its `pageType`.
    struct ReadState {
        static constexpr int NO = 1, YES = 2;
    };
    struct AnnexType {
        static constexpr int YES = 1, NO = 2;
    };
    struct MailType {
        static constexpr MailPageType SYSTEM = 1, PROTAL = 2;
    };

    /// Null when the mail left its page before the reply came.
    static constexpr Event<const Mail*> EVENT_READ_MAIL{"EVENT_READ_MAIL"};
    static constexpr Event<Mail> EVENT_NEW_MAIL{"EVENT_NEW_MAIL"};
    static constexpr Event<std::vector<MailId>> EVENT_GET_ATTACH{"EVENT_GET_ATTACH"};
    static constexpr Event<std::vector<MailId>> EVENT_DEL_MAIL{"EVENT_DEL_MAIL"};

    /// Tells nobody: the screens ask for the red point when they are built.
    void setMailData(msg::mail::Mailbox data) { store_ = std::move(data); }

    /// Any page but `SYSTEM` is the prize page.
    const std::vector<Mail>& getMailList(MailPageType page) const;
    /// Null when the page has no such mail.
    const Mail* findMail(MailPageType page, MailId id) const;
    bool hasAttach(MailPageType page) const;
    bool hasUnreadMail(MailPageType page) const;

    void readMail(MailPageType page, const msg::mail::MailContent& data);
    /// Also shows what was taken.
    void getAttachs(MailPageType page, const msg::mail::TakenAttachments& data);
    void delMails(MailPageType page, const std::vector<MailId>& ids);
    void addNewMail(const Mail& mail);

    /// Publishes whether any mail is unread or holds an attachment, and gives that.
    bool checkRedPoint() const;

private:
    std::vector<Mail>& mailsOf(MailPageType page);

    msg::mail::Mailbox store_;
};

}  // namespace reef
