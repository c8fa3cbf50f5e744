/*
 * Shows the player's mail by page and sends each reading, taking and deletion to the controller.
 * The view does not alter its list when a button is tapped; it waits for the model's event and
 * then patches the entries concerned, so list and model stay in step. page_ decides which mails
 * are listed and goes with every request, and selected_ is the mail on the right. Events name
 * mails by id, which entryOf() turns into the list entry, if there is one.
 */
#include <algorithm>

#include "app/controllers/mail_ctrl.h"
#include "app/utils/lang.h"
#include "app/views/common_view/html_label.h"
#include "app/views/mail/mail_entries.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/list_view.h"

namespace reef {
namespace {

using MailType = MailModel::MailType;

/// The mail box: one page's list on the left, the chosen mail on the right. Each entry is tagged with its mail's id.
class MailView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "new_mail_view";

    MailView() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        enableMask(true);
        child<Button>("btnClose").onTap([this] { close(); });
        child<Button>("system_btn").onTap([this] { choosePage(MailType::SYSTEM); });
        child<Button>("award_btn").onTap([this] { choosePage(MailType::PROTAL); });
        // Needs a chosen mail, since value() throws when there is none; the same holds for
        // deleteSelected().
        child<Button>("extract_btn").onTap([this] { ctrl_->getAttachment(page_, selected_.value()); });
        child<Button>("del_btn").onTap([this] { deleteSelected(); });
        child<Button>("extractAll_btn").onTap([this] { takeAll(); });
        child<Button>("delAll_btn").onTap([this] { deleteAll(); });
        bindCopyBox();

        setModel(mails_);
        addModelEvent(MailModel::EVENT_READ_MAIL, &MailView::onRead);
        addModelEvent(MailModel::EVENT_NEW_MAIL, &MailView::onNewMail);
        addModelEvent(MailModel::EVENT_GET_ATTACH, &MailView::onTaken);
        addModelEvent(MailModel::EVENT_DEL_MAIL, &MailView::onDeleted);
        updateMailList();
    }

    // Makes the box good for copying but not for writing: every event except `returned` puts the
    // mail's text back over whatever was typed, and `returned` empties the box.
    void bindCopyBox() {
        auto& box = child<EditBox>("copy_box");
        box.onEdit([this, &box](EditEvent event) {
            box.setText(event == EditEvent::returned ? "" : child<HTMLLabel>("content_txt").getString());
        });
    }

    void choosePage(MailPageType page) {
        // exchange() stores the new page and gives back the old one, so a tap on the page already
        // shown keeps its selection and scroll position.
        if (std::exchange(page_, page) != page) updateMailList();
    }

    void updateMailList() {
        const bool isSystem = page_ == MailType::SYSTEM;
        child("system_select_img").setVisible(isSystem);
        child("award_select_img").setVisible(!isSystem);
        child("extractAll_btn").setVisible(isSystem);
        child("delAll_btn").setVisible(isSystem);
        list().removeAllItems();
        list().scrollToStart();
        for (const Mail& mail : mails_.getMailList(page_)) list().addChild(makeEntry(mail));
        // Comes last because select() also updates the notices, which depend on whether the list
        // has entries.
        select(nullptr);
    }

    // The mail must belong to the shown page, as the sender's name is derived from page_ and not
    // from the mail.
    Ref<Widget> makeEntry(const Mail& mail) {
        Ref<Widget> entry = child<Widget>("mail_item_layout").clone();
        entry->setName("mail_item");
        entry->setVisible(true);
        entry->setTag(mail.mailId);
        // Only the id is kept, so the entry does not depend on how long the model keeps this Mail
        // object.
        entry->onTap([this, id = mail.mailId] { open(id); });
        updateMailItem(*entry, mail, sender());
        return entry;
    }

    // The highlight moves at once, but selected_ and the right side follow only in onRead(), when
    // the model reports the mail as read.
    void open(MailId id) {
        if (selected_ == id) return;
        ctrl_->readMail(page_, id);
        for (const auto& entry : list().items()) highlightMailItem(*entry, entry->tag() == id);
    }

    /// Shows a mail on the right, or none.
    void select(const Mail* mail) {
        // Set before updateNotices(), which reads it to decide on idle_layout.
        selected_ = mail != nullptr ? std::optional(mail->mailId) : std::nullopt;
        child("content_layout").setVisible(mail != nullptr);
        updateNotices();
        if (mail != nullptr) updateMailContent(*mail);
    }

    // tips_txt and choose_txt depend on the list alone and are never both visible; idle_layout
    // depends on the selection alone. Call this after any change to either.
    void updateNotices() {
        child("tips_txt").setVisible(list().items().empty());
        child("idle_layout").setVisible(!selected_);
        child("choose_txt").setVisible(!list().items().empty());
    }

    // Also refills the right side after onTaken(), so the button and the attachments are set anew
    // from the mail each time.
    void updateMailContent(const Mail& mail) {
        child<Text>("sender_txt").setText(sender());
        child<Text>("titleDesc_txt").setText(mail.title);
        child("extract_btn").setVisible(mail.mailType == MailModel::AnnexType::YES);
        child<HTMLLabel>("content_txt").setString(mail.content);
        child<ListView>("content_scroll").scrollToStart();
        updateAnnexList(child<ListView>("extract_list"), child<Widget>("pnlExtractItem"),
                        AwardItem::listOf(mail.attach));
    }

    void deleteSelected() {
        const Mail* mail = mails_.findMail(page_, selected_.value());
        if (mail == nullptr) return;
        if (!mail->attach.empty()) return viewManager->showTip(_LANG("MAIL_DEL_WITH_ATTACH_TIP"));
        // The id is captured instead of the pointer, because the mail may have left the model by
        // the time the player answers.
        confirm("MAIL_DEL_ONE_TIP", [this, id = mail->mailId] { ctrl_->delMail(page_, id); });
    }

    void takeAll() {
        if (!mails_.hasAttach(page_)) return viewManager->showTip(_LANG("MAIL_NULL_ATTACH_TIP"));
        ctrl_->recvAllAttach(page_);
    }

    // The first check that applies gives the only tip. A page with an unread mail that still holds
    // an attachment shows the attachment tip, not the one about reading.
    void deleteAll() {
        if (list().items().empty()) return viewManager->showTip(_LANG("MAIL_NULL_DEL_TIP"));
        if (mails_.hasAttach(page_)) return viewManager->showTip(_LANG("MAIL_DEL_WITH_ATTACH_TIP"));
        if (mails_.hasUnreadMail(page_)) return viewManager->showTip(_LANG("MAIL_NULL_READ_TIP"));
        confirm("MAIL_DEL_ALL_TIP", [this] { ctrl_->delAllMail(page_); });
    }

    void confirm(std::string_view questionKey, std::function<void()> action) {
        viewManager->alert({.type = AlertViewType::CONFIRM,
                            .title = _LANG("MAIL_TITLE"),
                            .content = _LANG(questionKey),
                            .size = {300, 200},
                            .buttons = {{.handler = guard(std::move(action))}}});
    }

    // The mail may be null or have no entry on the shown page; then the right side stays as it
    // was.
    void onRead(const Mail* mail) {
        Node* entry = mail != nullptr ? entryOf(mail->mailId) : nullptr;
        if (entry == nullptr) return;
        updateMailState(*entry, *mail);
        select(mail);
    }

    void onNewMail(const Mail& mail) {
        // Compares only whether each side is SYSTEM, so a mail of any other type belongs to the
        // award page.
        if ((mail.pageType == MailType::SYSTEM) != (page_ == MailType::SYSTEM)) return;
        list().insertItem(0, makeEntry(mail));
        // The list may have been empty until now. The selection is left alone, so a mail being
        // read stays open.
        updateNotices();
    }

    void onTaken(const std::vector<MailId>& ids) {
        for (const MailId id : ids) {
            const Mail* mail = mails_.findMail(page_, id);
            // Ids that the page does not hold or list are passed over, and the rest are still
            // updated.
            if (mail == nullptr || entryOf(id) == nullptr) continue;
            updateMailState(*entryOf(id), *mail);
            if (selected_ == id) updateMailContent(*mail);
        }
    }

    void onDeleted(const std::vector<MailId>& ids) {
        // Removal repeats until no entry has the id, so duplicates go too. With ids 5 and 9 and
        // mail 9 chosen, both entries go and the right side is cleared at 9; had mail 7 been
        // chosen, it would stay open.
        for (const MailId id : ids) {
            while (Node* entry = entryOf(id)) entry->removeFromParent();
            if (selected_ == id) select(nullptr);
        }
        updateNotices();
    }

    ListView& list() { return child<ListView>("mail_list"); }
    Node* entryOf(MailId id) { return list().content().childByTag(id); }
    std::string sender() const {
        return _LANG(page_ == MailType::SYSTEM ? "MAIL_TYPE_SYS_LABEL" : "MAIL_TYPE_PRIZE_LABEL");
    }

    // Must be declared before mails_, which is initialised from it.
    const std::shared_ptr<MailCtrl> ctrl_ = controller<MailCtrl>();
    MailModel& mails_ = ctrl_->getModel();
    MailPageType page_ = MailType::SYSTEM;
    std::optional<MailId> selected_;
};

const ViewRegistration<MailView> registration{MAIL_VIEW};

}  // namespace
}  // namespace reef
