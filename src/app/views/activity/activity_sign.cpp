#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "app/controllers/activity_ctrl.h"
#include "app/controllers/buried_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/models/catalogues.h"
#include "app/utils/display_text.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/common_view/html_label.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/actions/actions.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/system/device.h"
#include "engine/time/device_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

using ActivityConst::QbStatus;
using SignActivity = RedeemSigns::SignActivity;
using SignDay = msg::misc::SignDay;

constexpr int INPUT_TAB = -2;
constexpr int DAYS = 7;
constexpr double CLAIM_STEP_SECONDS = 1.5;
constexpr float GLOW_SECONDS = 4;
constexpr int GLOW_ACTION = 1;
constexpr float SMALL_ICON = 0.5f;
constexpr Color UNSELECTED_COLOR{81, 97, 124, 255};
constexpr float RED_POINT_INSET = 10;
/// "Day 1" to "Day 7", the same names as the daily sign-in's.
std::string dayName(int day) {
    return _LANG(fmt::format("DAILY_SIGN_NAME_{}", day));
}

/// The tab for typing or pasting a coupon code. The field keeps the code after a redemption through the web API.
class SignInput : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "sign_input";

    SignInput() : ViewBase(LAYOUT_NAME) {}

private:
    using Step = BuriedConst::setting;

    void onCreate() override {
        child<Text>("txtCodeTitle").setText(_LANG("SETTING_ROLE_CODE_TITLE"));
        auto& help = child<HTMLLabel>("txtHelp");
        help.setString(modelOf<LoginCtrl>().getCodeStr().value_or(""));
        auto& box = child<EditBox>("boxCode");
        box.onEdit([this](EditEvent) { updateClear(); });
        child<Button>("clean_btn").onTap([this, &box] {
            box.setText("");
            updateClear();
        });
        child<Button>("paste_btn").onTap([this, &box] {
            record(Step::PASTE);
            box.setText(device().clipboard());
            updateClear();
        });
        child<Button>("btnEnterCode").onTap([this, &box] {
            record(Step::PASTE_CONFIRM);
            controller<RoleCtrl>()->usePromoCode(std::string(trim(box.getText())));
        });
        listen(modelOf<RoleCtrl>(), RoleModel::EVENT_USE_GIFT_CODE_SUCCESS, [this, &box] {
            box.setText("");
            updateClear();
        });
        updateClear();
    }

    void onExit() override {
        steps_->behaviorRecord();
        ViewBase::onExit();
    }

    void updateClear() { child("clean_btn").setVisible(!child<EditBox>("boxCode").getText().empty()); }
    void record(int step) const { steps_->getModel().setDataByIdAndVal(step); }

    const std::shared_ptr<BuriedCtrl> steps_ = makeController<BuriedCtrl>(BuriedConst::idList::SETTING);
};

/// One run of daily awards of a redeemed code: seven cells, claimed one at a time or all at once, 1.5 s apart. It
/// works on its own copy of the run, which only the model's events change.
class SignModel : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "sign_model_1";

    explicit SignModel(int type) : ViewBase(LAYOUT_NAME), type_(type) {}

private:
    void onCreate() override {
        if (auto copy = activities_.getMiscSignInfoByType(type_)) {
            child<Text>("txt").setText(copy->help);
            for (const SignDay& day : copy->award_list) days_[day.day] = day;
        }
        setModel(activities_);
        addModelEvent(ActivityModel::EVENT_MISC_GIFT_CHANGE_STATE, &SignModel::onStateChange);
        addModelEvent(ActivityModel::EVENT_MISC_TIME_CHANGE, &SignModel::onTimeChange);
        addModelEvent(ActivityModel::EVENT_GET_ONLINE_AWARD_INFO, &SignModel::onClaimed);
        for (int day = 1; day <= DAYS; ++day) {
            Widget& cell = this->cell(day);
            cell.child<Text>("day_txt").setText(dayName(day));
            cell.onTap([this, day] { ctrl_->getMiscOnlineAward({type_, day}); });
            if (const auto found = days_.find(day); found != days_.end()) fillAward(cell, found->second.award_info);
            drawDay(day);
        }
        child<Button>("btn_confirm").onTap([this] { claimAll(); });
    }

    Widget& cell(int day) { return child<Widget>("item_layout_" + std::to_string(day)); }

    /// A reward without a catalogue row shows no picture, and the server's words for it.
    static void fillAward(Widget& cell, const msg::misc::SignAward& award) {
        auto& picture = cell.child<ImageView>("gold_img");
        auto& text = cell.child<Text>("gold_txt");
        picture.setVisible(false);
        text.setText(award.desc);
        if (award.currencyId != 0) {
            const CurrencyRow* currency = _CONFIG<CurrencyRow>().find(award.currencyId);
            if (currency == nullptr) return;
            picture.setVisible(true);
            picture.setImage(iconFile(currency->iconBig));
            picture.setScale(currency->iconBig == "prize_icon" ? 1 : SMALL_ICON);
            text.setText(award.desc.empty() ? currency->desc : award.desc);
            return;
        }
        const MaterialRow* goods = _CONFIG<MaterialRow>().find(award.goodsId);
        if (goods == nullptr) return;
        picture.setVisible(true);
        picture.setImage(iconFile(goods->iconBig));
        picture.setScale(SMALL_ICON);
        text.setText(amountOf(award.amount, goods->name));
    }

    /// A day that the run lacks counts as claimed.
    int statusOf(int day) const {
        const auto found = days_.find(day);
        return found != days_.end() ? found->second.status : QbStatus::HAS_GET;
    }

    void drawDay(int day) {
        Widget& cell = this->cell(day);
        auto& timeBox = cell.child("txt_time_bg");
        auto& tip = cell.child<Text>("tip_txt");
        auto& glow = cell.child("light_img");
        timeBox.setVisible(true);
        tip.setVisible(true);
        cell.child("black").setVisible(false);
        glow.setVisible(false);
        glow.stopActions(GLOW_ACTION);
        switch (statusOf(day)) {
            case QbStatus::HAS_GET:
                cell.setTouchEnabled(false);
                tip.setText("");
                tip.setVisible(false);
                timeBox.setVisible(false);
                cell.child("black").setVisible(true);
                break;
            case QbStatus::CAN_GET:
                tip.setText("");
                tip.setVisible(false);
                timeBox.setVisible(false);
                glow.setVisible(true);
                glow.runAction(act::repeatForever(act::rotateBy(GLOW_SECONDS, -360)), GLOW_ACTION);
                break;
            case QbStatus::IS_COOL: {
                const std::int64_t now = deviceClock().seconds() - modelOf<LoginCtrl>().getServerTime();
                const auto& day_ = days_.at(day);
                tip.setText(formatLeftTime(static_cast<double>(day_.timestamp.value_or(now) - now)));
                break;
            }
            default: break;
        }
    }

    void onStateChange(const RedeemSigns::MiscDayState& change) {
        if (change.type != type_) return;
        days_[change.day].day = change.day;
        days_[change.day].status = change.status;
        drawDay(change.day);
    }

    void onTimeChange(const RedeemSigns::MiscCountdown& countdown) {
        if (countdown.type != type_ || countdown.day < 1 || countdown.day > DAYS) return;
        cell(countdown.day).child<Text>("tip_txt").setText(formatLeftTime(static_cast<double>(countdown.leftTime)));
    }

    void onClaimed(const RedeemSigns::MiscClaim& claim) {
        if (claim.param.type != type_) return;
        const int day = claim.param.day;
        if (day < 1 || day > DAYS) return;
        days_[day].day = day;
        days_[day].status = QbStatus::HAS_GET;
        drawDay(day);
        const msg::misc::SignAward& paid = claim.data.awardInfo;
        AwardItem shown{.name = paid.desc};
        if (paid.currencyId != 0) {
            shown.currencyId = paid.currencyId;
        } else {
            shown.goodsId = paid.goodsId;
            shown.amount = paid.amount;
        }
        viewManager->showAwards({.awards = {shown}});
    }

    void claimAll() {
        if (!pending_.empty()) return;
        std::vector<int> claimable;
        for (int day = 1; day <= DAYS && days_.contains(day); ++day) {
            if (days_.at(day).status == QbStatus::CAN_GET) claimable.push_back(day);
        }
        if (claimable.empty()) return viewManager->showTip(_LANG("SIGN_NOTHING_TO_CLAIM"));
        for (std::size_t k = 0; k < claimable.size(); ++k) {
            const int day = claimable[k];
            pending_[day] = after(static_cast<double>(k) * CLAIM_STEP_SECONDS, [this, day] {
                viewManager->close(AWARD_VIEW);
                pending_.erase(day);
                ctrl_->getMiscOnlineAward({type_, day});
            });
        }
    }

    const std::shared_ptr<ActivityCtrl> ctrl_ = controller<ActivityCtrl>();
    ActivityModel& activities_ = ctrl_->getModel();
    int type_;
    std::map<int, SignDay> days_;
    /// The claim steps of a claim-all run still to come, by day. They die with the tab.
    std::map<int, TimerHandle> pending_;
};

/// The window of redeem codes: a tab to redeem one, and a tab for each run of daily awards that redeemed codes have
/// started, the newest chosen. One tab's page exists at a time.
class ActivitySign : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "all_sign_view";

    ActivitySign() : ViewBase(LAYOUT_NAME) {}

private:
    struct TabEntry {
        std::string label;
        std::int64_t startAt = 0;
        int type = INPUT_TAB;
        Widget* widget = nullptr;
        Node* redPoint = nullptr;
    };

    void onCreate() override {
        enableMask(true);
        child<Text>("img_title").setText(_LANG("CDKEY_TITLE_TXT"));
        child<Button>("close_btn").onTap([this] { close(); });
        child("tab_layout").setVisible(false);
        setModel(activities_);
        addModelEvent(ActivityModel::EVENT_GET_MISC_SIGN_INFO, &ActivitySign::buildTabs);
        listen(modelOf<RoleCtrl>(), RoleModel::EVENT_PUSH_RED_POINT, [this](const RedPoint& dot) { onRedPoint(dot); });
        controller<ActivityCtrl>()->getMiscOnlineInfo();
    }

    void buildTabs() {
        tabs_.clear();
        tabs_.push_back({.label = _LANG("CDKEY_SELECT_CARD_TXT")});
        for (const SignActivity& run : activities_.getMiscSignInfo())
            tabs_.push_back({.label = run.name, .startAt = run.startAt, .type = run.type});
        std::ranges::stable_sort(tabs_, {}, &TabEntry::startAt);
        auto& list = child<ListView>("ListView_tabs");
        list.removeAllItems();
        current_ = -1;
        for (std::size_t i = 0; i < tabs_.size(); ++i) {
            Widget& tab = list.addCopy(child<Widget>("tab_layout"));
            tab.setVisible(true);
            tab.setName("signTab" + std::to_string(i + 1));
            tab.child<Text>("tab_txt").setText(tabs_[i].label);
            tab.child<Widget>("tab_btn").onTap([this, i] { select(static_cast<int>(i)); });
            tabs_[i].widget = &tab;
        }
        markTabs();
        select(tabs_.size() > 1 ? static_cast<int>(tabs_.size()) - 1 : 0);
        activities_.checkMiscRedPoint();
    }

    void select(int index) {
        if (index == current_ || index < 0 || index >= static_cast<int>(tabs_.size())) return;
        current_ = index;
        if (page_ != nullptr) page_->removeFromParent();
        auto& area = child<Widget>("pnlPage");
        const int type = tabs_[static_cast<std::size_t>(index)].type;
        Ref<ViewBase> page =
            type == INPUT_TAB ? Ref<ViewBase>(create<SignInput>()) : Ref<ViewBase>(create<SignModel>(type));
        page_ = &area.addChild(page);
        page_->setPosition({area.size().width / 2, area.size().height / 2});
        markTabs();
    }

    void markTabs() {
        for (std::size_t i = 0; i < tabs_.size(); ++i) {
            Widget& tab = *tabs_[i].widget;
            const bool chosen = static_cast<int>(i) == current_;
            tab.child("select_img").setVisible(chosen);
            tab.child("normal_img").setVisible(!chosen);
            tab.child<Text>("tab_txt").setTextColor(chosen ? color::WHITE : UNSELECTED_COLOR);
        }
    }

    void onRedPoint(const RedPoint& dot) {
        const auto* byType = std::get_if<RedPoint::ByType>(&dot.status);
        if (dot.name != "Activity_Misc" || byType == nullptr) return;
        for (auto& tab : tabs_) {
            const auto entry = byType->find(tab.type);
            if (tab.type == INPUT_TAB || entry == byType->end()) continue;
            if (tab.redPoint == nullptr) tab.redPoint = &addRedPoint(*tab.widget);
            tab.redPoint->setVisible(entry->second);
        }
    }

    static Node& addRedPoint(Widget& tab) {
        auto& dot = tab.add<ImageView>("common/red_point.png");
        dot.setLocalZOrder(tab.children().size());
        dot.setPosition({tab.size().width - RED_POINT_INSET, tab.size().height - RED_POINT_INSET});
        dot.setVisible(false);
        dot.runAction(act::repeatForever(
            act::sequence({act::scaleTo(0.5f, 1.1f), act::scaleTo(1, 0.9f), act::scaleTo(0.5f, 1)})));
        return dot;
    }

    ActivityModel& activities_ = modelOf<ActivityCtrl>();
    std::vector<TabEntry> tabs_;
    int current_ = -1;
    Node* page_ = nullptr;
};

const ViewRegistration<ActivitySign> registration{NEW_SIGN_VIEW};

}  // namespace
}  // namespace reef
