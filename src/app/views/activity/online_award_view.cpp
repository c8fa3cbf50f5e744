/*
 * Lists the online-time awards and keeps each one's button or countdown in step with the activity
 * model. Opening the view makes one list item per configured step, with its button hidden, then
 * asks for the online info; refresh redraws the items at each update event. A claim goes to the
 * controller, and the item changes when the model's record does. The player's clicks are noted in
 * a separate behaviour record, which is handed on as the view exits.
 */
#include "app/controllers/activity_ctrl.h"
#include "app/controllers/buried_ctrl.h"
#include "app/models/activity/activity_tables.h"
#include "app/models/catalogues.h"
#include "app/utils/display_text.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/view_registry.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

using ActivityConst::GotType;
using Steps = BuriedConst::onlineAwardList;

constexpr float CAPTION_SIZE = 20;
constexpr Color CLAIM_COLOR = Color::rgb(0xfff3b0);
constexpr Color CLAIM_OUTLINE = Color::rgb(0x7a4404);
constexpr Color TAKEN_COLOR = Color::rgb(0xc8fbff);
constexpr Color TAKEN_OUTLINE = Color::rgb(0x14661f);
constexpr Color COUNTDOWN_COLOR = Color::rgb(0x7dff8a);

/// The gold for time spent online, step by step. Only the first step reached is claimable; the next one counts down
/// once the one before it is taken. It follows the model's ticker and has no timer of its own.
class OnlineAwardView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "online_award_view";

    OnlineAwardView() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        enableMask(true);
        record(Steps::CLICK_ICON);
        setModel(activities_);
        addModelEvent(ActivityModel::EVENT_UPDATE_ONLINE_AWARD, &OnlineAwardView::refresh);
        child<Button>("close_btn").onTap([this] {
            record(Steps::CLOSE);
            close();
        });
        // The name used for an award whose goods are missing from the catalogue.
        const std::string& gold = _CONFIG<MaterialRow>().at(GoodsId::GOLD).name;
        for (const OnlineAwardRow& step : _CONFIG<OnlineAwardRow>()) {
            Widget& item = child<ListView>("listAward").addCopy(child<Widget>("pnlAwardItem"));
            item.setVisible(true);
            item.setName("pnlAwardItem" + std::to_string(step.id));
            item.child<Text>("txtItemTitle").setText(step.title);
            const MaterialRow* goods = _CONFIG<MaterialRow>().find(step.award.goodsId);
            item.child<Text>("txtAward").setText(amountOf(step.award.amount.value_or(0), goods ? goods->name : gold));
            item.child<ImageView>("imgIcon").setImage(iconFile(step.icon));
            auto& claim = item.child<Button>("btnGet");
            // Stays hidden until the first refresh, as the step's state is not known yet.
            claim.setVisible(false);
            labelClaim(claim, _LANG("ACTIVITY_GET_LABEL"), CLAIM_COLOR, CLAIM_OUTLINE);
            // Holds a reference to the table's row, which therefore has to stay in place while the
            // view is open.
            claim.onTap([this, &step] {
                // Step ids start at 1, so step 1 is recorded as GET_START_INDEX itself and step 3
                // as GET_START_INDEX + 2.
                record(Steps::GET_START_INDEX + step.id - 1);
                ctrl_->receiveOnlineAward(step.id, step.award);
            });
            item.child<Text>("txtTime").setTextColor(COUNTDOWN_COLOR);
            // Kept in table order, because refresh pairs items_ with the table's rows by index.
            items_.push_back(&item);
        }
        // Asked for last, when the event is subscribed and the items exist for refresh to fill.
        ctrl_->getOnlineInfo();
    }

    void onExit() override {
        // Runs before the base class's exit, when the closing click, if there was one, has already
        // been noted.
        steps_->behaviorRecord();
        ViewBase::onExit();
    }

    static void labelClaim(Button& button, const std::string& text, Color color, Color outline) {
        Text& caption = button.child<Text>("txtBtn");
        caption.setText(text);
        caption.setFontSize(CAPTION_SIZE);
        caption.setTextColor(color);
        caption.setOutline(outline, 2);
    }

    // Redraws each item from the model's record and keeps no state of its own, so it can run at
    // any time and any number of times. Without a record the items stay as they are.
    void refresh() {
        const auto& info = activities_.getOnlineInfo();
        if (!info) return;
        const auto& steps = _CONFIG<OnlineAwardRow>().rows();
        for (std::size_t i = 0; i < steps.size() && i < items_.size(); ++i) {
            const auto state = [&](std::size_t index) {
                const auto found = info->types.find(steps[index].id);
                // A step that the record does not mention counts as not yet reached.
                return found != info->types.end() ? found->second : GotType::CANNT_GET;
            };
            Widget& item = *items_[i];
            auto& claim = item.child<Button>("btnGet");
            auto& countdown = item.child("pnlTime");
            const int now = state(i);
            // Each pass starts from a shown button and a hidden countdown, so only the countdown
            // branch has to swap them.
            countdown.setVisible(false);
            claim.setVisible(true);
            // A new day's record can take a claimed step back.
            item.child<ImageView>("imgAwardBg").setImage(now == GotType::GOT ? TAKEN_BACKGROUND : BACKGROUND);
            if (now == GotType::CAN_GET) {
                claim.setImages(CLAIM_IMAGE);
                // Has to be switched back on, since an earlier pass may have turned touches off
                // for this same button.
                claim.setTouchEnabled(true);
                labelClaim(claim, _LANG("ACTIVITY_GET_LABEL"), CLAIM_COLOR, CLAIM_OUTLINE);
            } else if (now == GotType::GOT) {
                claim.setImages("common/btn_5_normal.png");
                claim.setTouchEnabled(false);
                labelClaim(claim, _LANG("RECHARGE_ACTIVITY_HAVE_RECEIVE"), TAKEN_COLOR, TAKEN_OUTLINE);
            } else if (i == 0 || state(i - 1) == GotType::GOT) {
                claim.setVisible(false);
                countdown.setVisible(true);
                // The time left is the step's time less the time already spent online: 600 - 420
                // leaves 180.
                item.child<Text>("txtTime").setText(formatText(_LANG("ACTIVITY_ONLINE_NEXT_AWARD"),
                                                               formatLeftTime(steps[i].time - info->onlineTimeLen)));
            } else {
                claim.setImages("common/btn_5_normal.png");
                claim.setTouchEnabled(false);
                labelClaim(claim, _LANG("ACTIVITY_ONLINE_NOT_BEGIN"), TAKEN_COLOR, TAKEN_OUTLINE);
            }
        }
    }

    void record(int step) const { steps_->getModel().setDataByIdAndVal(step); }

    static constexpr std::string_view CLAIM_IMAGE = "common/btn_2_normal.png";
    static constexpr std::string_view BACKGROUND = "activity/online_bg.png";
    static constexpr std::string_view TAKEN_BACKGROUND = "activity/online_bg_select.png";

    const std::shared_ptr<ActivityCtrl> ctrl_ = controller<ActivityCtrl>();
    // Declared after ctrl_, which its initializer uses and which keeps the controller alive for as
    // long as the view.
    ActivityModel& activities_ = ctrl_->getModel();
    const std::shared_ptr<BuriedCtrl> steps_ = makeController<BuriedCtrl>(BuriedConst::idList::ONLINE_AWARD);
    std::vector<Widget*> items_;
};

const ViewRegistration<OnlineAwardView> registration{ONLINE_AWARD};

}  // namespace
}  // namespace reef
