/*
 * Shows one prize's open round and lets the player choose how many entries to buy, by buttons, by
 * typing or by taking all that are left. The choice is held in buy_, and the handlers that change
 * it finish with redrawLine(), which brings the texts, the bar and the edit box into line with it.
 * The places left come from the shared record and the player's means from the role model, both
 * read at the time of use. buy() checks the choice once more before it sends the join.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/controllers/fund_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/utils/widget_factory.h"
#include "app/views/common_view/html_label.h"
#include "app/views/common_view/loading_bar.h"
#include "app/views/fund/fund_panels.h"
#include "app/views/fund/prize_picture.h"
#include "app/views/setting/setting_params.h"
#include "app/views/view_manager.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

constexpr Size BAR_SIZE{550, 25};
constexpr Rect BAR_INSETS{100, 1, 1, 22};
/// A line of the past winners wraps here, or at the edge of their list where that is nearer.
constexpr float REWARD_WIDTH = 310;
constexpr float REWARD_FONT_SIZE = 18;
/// Where the time of day starts in a draw's date and time.
constexpr std::size_t TIME_OF_DAY = 10;

// Read on each call and not kept, so that a balance changed by a join or elsewhere counts at the
// next tap.
std::int64_t treasure() {
    return modelOf<RoleCtrl>().getTreasure();
}

/// A fraction in percent, with as many decimals as make sense.
std::string percentText(double percent) {
    return fmt::format("{:.2f}", percent);
}

}  // namespace

FundShopDetail::FundShopDetail(std::function<void()> backHandler)
    : ViewBase("fund_shop_detail"), backHandler_(std::move(backHandler)), ctrl_(controller<FundCtrl>()) {}

void FundShopDetail::onCreate() {
    setName("FUND_SHOP_DETAIL");
    setSize(getUINode()->size());
    child<Button>("back_btn").onTap([this] { backHandler_(); });
    child<Text>("txtName").setScale(0.8f);
    prize_picture::reset(*this);

    Node& buyArea = child("pnlBuy");
    const Node& track = child("imgBarBg");
    // Both bars take position and anchor from the track, so they lie exactly over each other and
    // just above it.
    const auto bar = [&](const char* name, const char* image) {
        auto made =
            create<LoadingBar>(LoadingBar::Params{.image = image, .imageCapInsets = BAR_INSETS, .size = BAR_SIZE});
        made->setName(name);
        made->setPosition(track.position());
        made->setAnchor(track.anchor());
        return &buyArea.addChild(made, track.localZOrder() + 1);
    };
    readyBar_ = bar("barReadyJoin", "common/loading_bar_3.png");
    joinBar_ = bar("barJoin", "common/loading_bar_2.png");

    Node& numArea = child("pnlNum");
    const Node& num = child("txtNum");
    auto box = WidgetFactory::newEditBox(
        {.size = {100, 40}, .fontSize = 25, .inputMode = InputMode::numeric, .defaultText = "1"});
    box->setName("editNum");
    box->setAnchor({0.5f, 0.5f});
    box->setPosition(num.position() + Vec2{35, 0});
    box->onEdit([this](EditEvent event) {
        // The number is taken over only when editing ends. Doing so on each key would rewrite the
        // box while the player is still typing.
        if (event == EditEvent::ended || event == EditEvent::returned) typed();
    });
    numBox_ = &numArea.addChild(box);

    child<Button>("btnAdd").onTap([this] { add(); });
    child<Button>("btnReduce").onTap([this] { reduce(); });
    child<Button>("btnSelectAll").onTap([this] { selectAll(); });
    child<Button>("btnBuy").onTap([this] { buy(); });
    setModel(ctrl_->getModel());
    addModelEvent(FundModel::EVENT_DOWNLOAD_IMAGE, &FundShopDetail::onPicture);
}

// The record must not be null here. The other methods do allow for a missing record, as there is
// none before the first call.
void FundShopDetail::updateDetail(Record record) {
    record_ = std::move(record);
    // Has to come before redrawLine(), which would otherwise show the previous prize's choice
    // against this round.
    buy_ = 1;
    child<Text>("txtName").setText(record_->title);
    child<Text>("txtRound").setText(formatText(_LANG("FUND_ROUND"), record_->round));
    child<Text>("txtMaxNum")
        .setText(formatText(_LANG_COUNT("FUND_MAX_JOIN", record_->maxJoinNum), countOf(record_->maxJoinNum)));
    joinBar_->setPercent(roundPercent(record_->count, record_->maxJoinNum));
    redrawLine();
    // The winners and the picture are the previous prize's until this one's arrive.
    child<ListView>("winner_name").removeAllItems();
    if (!prize_picture::show(*this, *ctrl_, record_->md5)) prize_picture::reset(*this);
    child<Text>("winner_name_title").setText(formatText(_LANG("FUND_CUR_ROUND"), record_->round));
}

// Expects the shared record to hold the raised count already; it only redraws what depends on it.
void FundShopDetail::joinSuc() {
    if (!record_) return;
    joinBar_->setPercent(roundPercent(record_->count, record_->maxJoinNum));
    buy_ = 1;
    redrawLine();
}

void FundShopDetail::_updateRewardList(const std::vector<FundPastRound>& rounds) {
    auto& list = child<ListView>("winner_name");
    list.removeAllItems();
    for (const FundPastRound& round : rounds) {
        // Keeps what follows the first ten characters, so a text of 19 characters leaves its last
        // 9. A text of ten or fewer gives an empty time, as substr() throws when the start lies
        // beyond the end.
        const std::string time = round.logTime.size() > TIME_OF_DAY ? round.logTime.substr(TIME_OF_DAY) : "";
        auto label = create<HTMLLabel>(
            HTMLLabelParams{.text = formatText(_LANG_COUNT("FUND_RECORDS_REWARD", round.count), round.round,
                                               escapeMarkup(round.nickname), time, round.count),
                            .fontSize = REWARD_FONT_SIZE,
                            .textWidth = std::min(REWARD_WIDTH, list.size().width)});
        list.addChild(label);
    }
    list.scrollToStart();
}

// With 190 of 200 places taken and a choice of 1, this shows 9 places left, fills the ready bar
// for 191 of 200 and gives a chance of 0.50. Without a record everything is worked out from zero.
void FundShopDetail::redrawLine() {
    const int maxNum = record_ ? record_->maxJoinNum : 0;
    const int count = record_ ? record_->count : 0;
    child<Text>("txtRemainNum")
        .setText(formatText(_LANG("FUND_REMAIN_JOIN"), countOf(saturatingSubtract(remain(), buy_))));
    readyBar_->setPercent(roundPercent(saturatingAdd(count, buy_), maxNum));
    child<Text>("txtParticipants").setText(formatText(_LANG("FUND_JOIN_TIMES"), countOf(buy_)));
    const double chance = maxNum > 0 ? 100.0 * buy_ / maxNum : 0;
    child<Text>("txtProbability").setText(formatText(_LANG("FUND_REWARD_RATE"), percentText(chance)));
    // Writing the box back lets the player see a typed number after it was rounded or cut to the
    // limit.
    numBox_->setText(std::to_string(buy_));
}

void FundShopDetail::add() {
    // At the limit of the round the tap does nothing; the tip below is only for a player who lacks
    // the means for one more.
    if (buy_ >= remain()) return;
    if (buy_ + 1 > treasure()) return viewManager->showTip(_LANG("FUND_JOIN_NOT_ENOUGH"));
    ++buy_;
    redrawLine();
}

void FundShopDetail::reduce() {
    if (buy_ > 1) {
        // From 1 or 0 the choice goes to 1 while places are left, so after an empty input this
        // button leads back to a number that can be bought. In a full round nothing changes.
        --buy_;
    } else if (remain() > 0) {
        buy_ = 1;
    } else {
        return;
    }
    redrawLine();
}

// Text that is not a number counts as 0, and the sign is dropped after rounding, so -3.6 becomes
// 4. The player's means are not looked at here; buy() does that.
void FundShopDetail::typed() {
    const double number = parseNumber<double>(trim(numBox_->getText())).value_or(0);
    const double whole = std::isfinite(number) ? std::abs(std::round(number)) : 0;
    // Compared as a double before the cast, because casting a value too large for int is
    // undefined. With 10 places left, 1e12 becomes 10.
    buy_ = whole < remain() ? static_cast<int>(whole) : std::max(remain(), 0);
    redrawLine();
}

void FundShopDetail::selectAll() {
    if (!record_) return;
    ctrl_->getModel().clickItemSelectAll(record_->itemId);
    // When the player cannot pay for all the places left, the choice changes only after the alert
    // is confirmed.
    if (remain() > treasure()) {
        viewManager->alert({.type = AlertViewType::CONFIRM,
                            .title = _LANG("FUND_TITLE"),
                            .content = _LANG("FUND_JOIN_NOT_ENOUGH_ALERT"),
                            .size = {350, 200},
                            .buttons = {{.handler = guard([this] {
                                             // Both limits are read again, as they may have
                                             // changed while the alert was open: 50 places and a
                                             // treasure of 20 give 20. The inner max() keeps the
                                             // upper bound from falling below 0, which
                                             // std::clamp() requires, and the result fits an int.
                                             buy_ = static_cast<int>(
                                                 std::clamp<std::int64_t>(treasure(), 0, std::max(remain(), 0)));
                                             redrawLine();
                                         })}}});
        return;
    }
    buy_ = std::max(remain(), 0);
    redrawLine();
}

void FundShopDetail::buy() {
    if (!record_) return;
    // The model is told of the tap before the checks, so also when the join is then refused.
    ctrl_->getModel().clickItemConfirm(record_->itemId);
    // Where binding applies, a player without a bound phone is offered the settings page, and the
    // join is not sent afterwards by itself.
    if (LoginModel::getBindStatus() && !modelOf<RoleCtrl>().isBindPhone()) {
        viewManager->alert({.type = AlertViewType::CONFIRM,
                            .title = _LANG("FUND_TITLE"),
                            .content = _LANG("FUND_JOIN_BIND_PHONE"),
                            .buttons = {{.handler = [] {
                                viewManager->showView(
                                    SETTING_VIEW,
                                    SettingParams{.index = SettingConst::Tab::BIND_PHONE, .bindSource = "fundBind"});
                            }}}});
        return;
    }
    // Asks for a number only while places are left. In a full round the choice can be 0 too, and
    // there the next line gives the real reason.
    if (buy_ <= 0 && remain() > 0) return viewManager->showTip(_LANG("FUND_JOIN_NO_BUY_NUM"));
    if (remain() <= 0) return viewManager->showTip(_LANG("FUND_JOIN_FULL"));
    if (buy_ > treasure()) return viewManager->showTip(_LANG("FUND_JOIN_NOT_ENOUGH"));
    ctrl_->join(record_->itemId, record_->round, buy_, record_->maxJoinNum);
}

void FundShopDetail::onPicture(const FundImageRequest& picture) {
    // The event also reports pictures of other prizes, so one that arrives late for the previous
    // prize is ignored.
    if (record_ && picture.md5 == record_->md5) prize_picture::show(*this, *ctrl_, record_->md5);
}

}  // namespace reef
