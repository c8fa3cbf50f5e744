/*
 * Fills the three tabs of the invitation window, each working on a panel that it is given and does
 * not own. Button presses send requests through InviteCtrl and count a step through the `record`
 * callback; the update methods take the answers and redraw the panel. RechargeView keeps state
 * between the two, namely the invitation text and the claims awaiting an answer. Lists are built
 * by clearing them and copying a template widget from the panel for each entry.
 */
#include "app/views/invite/invite_tabs.h"

#include "app/controllers/invite_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/models/buried/buried_const.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/common_view/checked_input.h"
#include "app/views/view_manager.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/system/device.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"

namespace reef {
namespace {

using Step = BuriedConst::invite_friend;

constexpr float GIFT_SPACING = 187;
// The length of this array also decides how many places get a medal in updateRankData.
constexpr const char* RANK_BACKGROUNDS[] = {"invite_friend/box_gold.png", "invite_friend/box_silver.png",
                                            "invite_friend/box_copper.png"};
constexpr const char* PLAIN_BACKGROUND = "invite_friend/box_normal.png";

// The count is used twice: as a number to pick the wording, then as text to fill it.
std::string cardsText(std::int64_t cards) {
    return formatText(_LANG_COUNT("INVITE_CARDS", cards), countOf(cards));
}

void setLabel(Button& button, std::string_view key) {
    button.child<Text>("btn_txt").setText(_LANG(key));
}

}  // namespace

void InviteTab::showMyView() {
    panel_.setVisible(true);
}

void InviteTab::hideMyView() {
    panel_.setVisible(false);
}

RechargeView::RechargeView(Node& panel, std::function<void(int)> record)
    : InviteTab(panel), record_(std::move(record)) {
    panel_.child<Text>("total_card_txt").setText(cardsText(0));
    // Hidden because it is only the template for the order rows; updateOrderInfo makes its copies
    // visible.
    panel_.child<Widget>("item_layout").setVisible(false);
    panel_.child<Button>("tip_btn").onTap([this] {
        record_(Step::TIPS);
        viewManager->showView(ILLUSTRATION_VIEW);
    });
    panel_.child<Button>("copy_btn").onTap([this] {
        record_(Step::COPY);
        // Only the first press sends a request. Later ones copy the text already held, or do
        // nothing while text_ is still empty.
        if (std::exchange(isTextRequested_, true)) return copyText();
        controller<InviteCtrl>()->getCopyStr();
    });
}

// Completes the press that asked for the text. The role id fills the first placeholder and the url
// the second; once built, the text is kept and a later answer just copies it again.
void RechargeView::updateCopyInfo(const InviteText& text) {
    // The text comes from a peer: it is filled only through the safe formatter, which leaves other "%" as they are.
    if (!text_) text_ = formatText(text.content, std::to_string(modelOf<RoleCtrl>().getRoleId()), text.url);
    copyText();
}

void RechargeView::copyText() {
    if (!text_) return;
    device().setClipboard(*text_);
    viewManager->showView(INVITE_COPY_TIPS_VIEW);
}

void RechargeView::updateOrderInfo(const InviteOrders& orders) {
    panel_.child<Text>("total_card_txt").setText(cardsText(orders.income));
    panel_.child("empty_txt").setVisible(orders.list.empty());
    auto& list = panel_.child<ListView>("bottom_listview");
    list.removeAllItems();
    for (const InviteOrder& order : orders.list) {
        Widget& row = list.addCopy(panel_.child<Widget>("item_layout"));
        row.setVisible(true);
        row.setName("order_" + order.id);
        row.child<Text>("card_num_txt").setText(cardsText(order.treasure_num));
        row.child<Text>("time_txt").setText(order.add_time);
        // All marks are hidden first, so that each branch below has to show just its own.
        for (const char* mark : {"can_get_img", "has_get_img", "review_img"}) row.child(mark).setVisible(false);
        auto& button = row.child<Button>("get_btn");
        // Touch stays off unless the order turns out to be claimable.
        button.setTouchEnabled(false);
        if (order.status == InviteOrder::IN_REVIEW) {
            row.child("review_img").setVisible(true);
            setLabel(button, "INVITE_REVIEW");
        } else if (order.status == InviteOrder::CLAIMABLE) {
            row.child("can_get_img").setVisible(true);
            button.setTouchEnabled(true);
            setLabel(button, "INVITE_CAN_GET");
            // Captures the order by value, since `orders` is only a reference and may be gone by
            // the time of the tap.
            button.onTap([this, order] { claim(order); });
        } else {
            // Any status other than the two above is shown as already received.
            row.child("has_get_img").setVisible(true);
            setLabel(button, "INVITE_HAS_GET");
            button.setBright(false);
        }
    }
    list.scrollToStart();
}

void RechargeView::claim(const InviteOrder& order) {
    // Noted before the request goes out, so that an answer finds its entry however soon it comes.
    pendingClaims_[order.id] = order.treasure_num;
    controller<InviteCtrl>()->getInviteGift(order.id);
    record_(Step::GET_INVITE_GIFT);
}

// Claims are matched by order id. With 3 cards pending for one order and 5 for another, an answer
// for the second shows 5, whichever comes first. An id that is not pending shows nothing, so a
// repeated answer gives no second popup.
void RechargeView::updateInviteGift(const std::string& orderId) {
    const auto claim = pendingClaims_.find(orderId);
    if (claim == pendingClaims_.end()) return;
    // The amount is copied out before the erase, which makes the iterator invalid.
    const AwardItem cards{.goodsId = GoodsId::TREASURE, .amount = claim->second};
    pendingClaims_.erase(claim);
    viewManager->showAwards({.awards = {cards}});
}

PlayView::PlayView(Node& panel, std::function<void(int)> record) : InviteTab(panel), record_(std::move(record)) {
    auto& gifts = panel_.child<Widget>("content_top_layout");
    auto& model = gifts.child<Widget>("top_item_layout");
    model.setVisible(false);
    int index = 0;
    for (const AwardItem& entry : _CONFIG<InviteRow>().at(1).content) {
        Widget& item = gifts.addCopy(model);
        item.setVisible(true);
        // The first copy lies on the hidden template and each further one 187 to the right, so the
        // third is offset by 2 * 187 = 374.
        item.setPosition(model.position() + Vec2{GIFT_SPACING * static_cast<float>(index++), 0});
        item.child<Text>("top_item_txt").setText(entry.name);
        item.child<ImageView>("item_icon").setImage(iconFile(entry.icon));
    }
    trimWhenEdited(panel_.child<EditBox>("inviter_box"));
    panel_.child<Button>("get_btn").onTap([this] {
        // Trimmed here as well, so a box holding only blanks counts as empty and sends no request.
        const std::string inviter(trim(panel_.child<EditBox>("inviter_box").getText()));
        if (inviter.empty()) return;
        controller<InviteCtrl>()->getInviteAward(inviter);
        record_(Step::GET_BE_INVITE_GIFT);
    });
}

void PlayView::updateInviteAward() {
    // Shows the row's `award` list, whereas the constructor displays its `content`; a change to
    // the gift has to cover both.
    viewManager->showAwards({.awards = _CONFIG<InviteRow>().at(1).award});
    auto& button = panel_.child<Button>("get_btn");
    // The gift is received once, so the button stays disabled from here on.
    button.setEnabled(false);
    setLabel(button, "INVITE_GIFT_RECEIVED");
}

// Places follow the order of `ranking`, which is not sorted here.
void RankView::updateRankData(const std::vector<InviteRank>& ranking) {
    panel_.child("empty_txt").setVisible(ranking.empty());
    auto& list = panel_.child<ListView>("rank_listview");
    list.removeAllItems();
    std::size_t place = 0;
    for (const InviteRank& entry : ranking) {
        Widget& row = list.addCopy(panel_.child<Widget>("list_item_layout"));
        row.setVisible(true);
        // Has to be read before `place` is raised below, as it counts from 0 here. The third entry
        // has place 2 and gets the copper box with its number hidden; the fourth has place 3, gets
        // the plain box and shows "4".
        const bool hasMedal = place < std::size(RANK_BACKGROUNDS);
        row.child<ImageView>("item_bg_img").setImage(hasMedal ? RANK_BACKGROUNDS[place] : PLAIN_BACKGROUND);
        auto& number = row.child<Text>("rank_num_txt");
        number.setText(std::to_string(++place));
        number.setVisible(!hasMedal);
        row.child<Text>("name_txt").setText(entry.nickname);
        row.child<Text>("card_num_txt").setText(cardsText(entry.treasure_sum));
    }
    list.scrollToStart();
}

}  // namespace reef
