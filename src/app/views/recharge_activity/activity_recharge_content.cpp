/*
 * Fills a recharge activity with one card per reward, counts down its remaining time and handles
 * taps on the cards. initContent sets the row, builds the cards, subscribes to the model's events
 * and then requests the state; the reply comes back as an event and showInfo paints it on the
 * cards. The daily and the round activity share all of this, and isDaily picks which events,
 * requests and model data are used.
 */
#include "app/views/recharge_activity/activity_recharge_content.h"

#include "app/controllers/activity_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/common_view/html_label.h"
#include "app/views/view_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"

namespace reef {
namespace {

using ActivityConst::Status;

constexpr int DAILY_ROW = 1;
constexpr std::int64_t MINUTE = 60, HOUR = 60 * MINUTE, DAY = 24 * HOUR;
constexpr Color OUTLINE_BLACK{0, 0, 0};
constexpr Color OUTLINE_RED{200, 20, 30};

// Splits the seconds by taking the remainder of the larger unit before dividing by the smaller:
// 93784 gives 1 day, 2 hours, 3 minutes and 4 seconds.
std::string leftTimeText(std::int64_t seconds) {
    return formatText(_LANG("RECHARGE_ACTIVITY_TITLE_LEFT"), seconds / DAY, seconds % DAY / HOUR,
                      seconds % HOUR / MINUTE, seconds % MINUTE);
}

}  // namespace

void ActivityRechargeContent::onCreate() {
    child<Widget>("pnlCard").setVisible(false);
    // The timer may fire before initContent has run, which is why tick returns while there is no
    // row.
    every(1, [this] { tick(); });
}

void ActivityRechargeContent::initContent(const RechargeActivityRow& row) {
    // Only the address is kept, so the caller's row has to outlive this content.
    row_ = &row;
    ActivityCtrl& ctrl = *ctrl_;
    const ActivityWindows::Cycle cycle = ActivityWindows::getRechargeTime(row.id);
    // The server's clock is read once here; from then on tick takes one second off at each call.
    timeLeft_ = static_cast<std::int64_t>(cycle.endTime - modelOf<LoginCtrl>().serverNow());
    rewards_.clear();
    for (const RechargeRewardRow& reward : _CONFIG<RechargeRewardRow>(row.params.config)) rewards_.push_back(reward);
    child<HTMLLabel>("txtLine2").setString(row.content);

    auto& list = child<ListView>("lvwCardList");
    list.removeAllItems();
    for (const RechargeRewardRow& reward : rewards_) {
        Widget& card = list.addCopy(child<Widget>("pnlCard"));
        // The template was hidden in onCreate, so its copy has to be made visible.
        card.setVisible(true);
        // showInfo finds the card again by this name, so both must build it the same way.
        card.setName("pnlCard_" + std::to_string(reward.id));
        auto& title = card.child<Text>("txtTitle");
        title.setText(formatText(_LANG("RECHARGE_ACTIVITY_TITLE"), countOf(reward.recharge)));
        title.setOutline(OUTLINE_BLACK);
        card.child<ImageView>("imgIcon").setImage(iconFile(reward.icon));
        // A reward without a catalogue entry gets an empty name, and one without an amount shows
        // 0.
        const auto look = catalogueLook(AwardItem{.goodsId = reward.award.goodsId});
        auto& award = card.child<Text>("txtAward");
        award.setText(amountOf(reward.award.amount.value_or(0), look ? look->name : ""));
        award.setOutline(OUTLINE_BLACK);
        card.child<Button>("btnReceive").onTap([this, id = reward.id] { act(id); });
    }

    ActivityModel& model = ctrl.getModel();
    // The listeners are added before the request goes out, so that even an immediate answer finds
    // them.
    if (isDaily()) {
        listen(model, ChargeOffers::EVENE_DAY_RECHARGE_INFO, [this](const auto& info) { showInfo(info); });
        listen(model, ChargeOffers::EVENE_DAY_RECHARGE_AWARD, [this](int id) { showClaimed(id); });
        ctrl.getDailyRechargeInfo();
    } else {
        listen(model, ChargeOffers::EVENE_ROUND_RECHARGE_INFO, [this](const auto& info) { showInfo(info); });
        listen(model, ChargeOffers::EVENE_ROUND_RECHARGE_AWARD, [this](int id) { showClaimed(id); });
        ctrl.getRoundRechargeInfo();
    }
}

bool ActivityRechargeContent::isDaily() const {
    return row_ != nullptr && row_->id == DAILY_ROW;
}

void ActivityRechargeContent::tick() {
    if (row_ == nullptr) return;
    // The count may run below zero: from 0 on the line shows the expired text, and act turns taps
    // away.
    --timeLeft_;
    auto& line = child<HTMLLabel>("txtLine1");
    line.setString(timeLeft_ > 0 ? formatText(row_->time, leftTimeText(timeLeft_))
                                 : _LANG("RECHARGE_ACTIVITY_EXPIRED_1"));
}

void ActivityRechargeContent::showInfo(const msg::activity::RechargeInfo& info) {
    child<HTMLLabel>("txtLine3").setString(formatText(row_->progress, countOf(info.price)));
    for (const RechargeRewardRow& reward : rewards_) {
        // Reward ids start at 1 and the status list at 0, so id 3 reads status[2]. If the list
        // holds only two entries, that card counts as not received. An id of 0 would wrap to a
        // huge index and end the same way.
        const auto index = static_cast<std::size_t>(reward.id - 1);
        const int status = index < info.status.size() ? info.status[index] : Status::NOT_RECEIVE;
        Node& card = child("pnlCard_" + std::to_string(reward.id));
        auto& button = card.child<Button>("btnReceive");
        auto& label = card.child<Text>("txtStatus");
        card.child("imgBtnBg").setVisible(status != Status::CAN_RECEIVE && status != Status::HAVE_RECEIVE);
        button.setBright(status != Status::HAVE_RECEIVE);
        // Only a claimed card stops taking taps. One that cannot be claimed yet stays active,
        // because act sends its tap to the shop.
        button.setTouchEnabled(status != Status::HAVE_RECEIVE);
        label.setText(_LANG(status == Status::CAN_RECEIVE    ? "RECHARGE_ACTIVITY_CAN_RECEIVE"
                            : status == Status::HAVE_RECEIVE ? "RECHARGE_ACTIVITY_HAVE_RECEIVE"
                                                             : "FIGHT_ICON_RECHARGE"));
        label.setOutline(status == Status::HAVE_RECEIVE ? OUTLINE_BLACK : OUTLINE_RED);
    }
}

void ActivityRechargeContent::act(int cardId) {
    if (timeLeft_ <= 0) return viewManager->showTip(_LANG("RECHARGE_ACTIVITY_EXPIRED_2"));
    const auto& info = isDaily() ? ctrl_->getModel().getDailyRechargeInfo() : ctrl_->getModel().getRoundRechargeInfo();
    const auto index = static_cast<std::size_t>(cardId - 1);
    // The info is tested before its list is read. Until the first reply has arrived, no card is
    // claimable and a tap leads to the shop.
    const bool isClaimable = info && index < info->status.size() && info->status[index] == Status::CAN_RECEIVE;
    if (!isClaimable) {
        viewManager->close(RECHARGE_ACTIVITY);
        viewManager->showView(SHOP_VIEW);
        return;
    }
    if (isDaily()) return ctrl_->getDailyRechargeAward(cardId);
    ctrl_->getRoundRechargeAward(cardId);
}

// Shows the award whose id matches, or none if no reward has it. All cards are then repainted from
// the model's info, so the claimed look depends on the status held there and not on the id passed
// in.
void ActivityRechargeContent::showClaimed(int cardId) {
    for (const RechargeRewardRow& reward : rewards_) {
        if (reward.id == cardId) viewManager->showAwards({.awards = {reward.award}});
    }
    const auto& info = isDaily() ? ctrl_->getModel().getDailyRechargeInfo() : ctrl_->getModel().getRoundRechargeInfo();
    if (info) showInfo(*info);
}

}  // namespace reef
