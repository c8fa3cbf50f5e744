/*
 * Builds a grid of award cells from the day table and draws each by the status the model holds for
 * its day. onCreate places and fills the cells and draws them at once from stored data, sending no
 * request of its own. A tap on a cell's button sends the claim through the controller; the award
 * event then leads to onAward, which shows the prize if there is one and redraws the grid. The
 * coupon's type picks the currency both in the cell and in the award window, so the two agree
 * while that type stays the same.
 */
#include <algorithm>

#include "app/controllers/activity_ctrl.h"
#include "app/models/activity/activity_tables.h"
#include "app/models/catalogues.h"
#include "app/utils/display_text.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/activity/activity_page.h"
#include "app/views/view_manager.h"
#include "engine/actions/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

using ActivityConst::QbStatus;

// Days up to this one fill the upper row, and later days go to the lower one.
constexpr int FIRST_ROW_DAYS = 4;
constexpr Size CELL_STEP{162, 172};
constexpr Size LAST_DAY_BACKGROUND{162, 166};
constexpr float GLOW_SECONDS = 4;
// The tag under which the glow's rotation runs, so that drawCell can stop it without holding the
// action.
constexpr int GLOW_ACTION = 1;

/// The prize currency that a day adds under the current coupon; null for none.
const CurrencyRow* currencyOf(const QbSignRow& day, int codeType) {
    // An id of 0 means that the day adds no currency, so the table is not searched for it.
    const int id = day.currencyFor(codeType);
    return id != 0 ? _CONFIG<CurrencyRow>().find(id) : nullptr;
}

/// Seven days of awards that a coupon starts, claimed one a day; a day cools down until the server's time for it, and
/// the seventh adds a prize currency that depends on the coupon.
class ActivityQbSign : public ActivityPage {
public:
    static constexpr std::string_view LAYOUT_NAME = "qb_activity";

    explicit ActivityQbSign(const ActivityRow& /*row*/) : ActivityPage(LAYOUT_NAME) {}

private:
    // The awards are written here once, for the coupon type of this moment; redraw later touches
    // the status parts alone.
    void onCreate() override {
        fitToLayout();
        setModel(activities_);
        addModelEvent(ActivityModel::EVENT_QB_AWARD, &ActivityQbSign::onAward);
        auto& holder = child<Widget>("top_layout");
        auto& model = child<Widget>("item_layout");
        const int codeType = activities_.getCodeType();
        for (const QbSignRow& day : _CONFIG<QbSignRow>()) {
            Widget& cell = holder.addCopy(model);
            cell.setName("qbDay" + std::to_string(day.day));
            cell.setVisible(true);
            const bool firstRow = day.day <= FIRST_ROW_DAYS;
            // The shorter second row stands in the middle.
            const float column = firstRow ? day.day - 1 : day.day - FIRST_ROW_DAYS - 0.5f;
            // Day 1 stands at 0 and day 4 at 486. Day 5 gets column 0.5 and so 81, day 7 gets 2.5
            // and so 405, which leaves half a cell free on either side of the lower row.
            holder.place(cell, {.horizontal = {.low = Length{column * CELL_STEP.width}},
                                .vertical = {.high = Length{firstRow ? 0 : CELL_STEP.height}}});
            // Takes the row count as the last day's number, which holds while the days run from 1
            // without a gap.
            if (day.day == static_cast<int>(_CONFIG<QbSignRow>().size()))
                cell.child<Widget>("bg_img").setSize(LAST_DAY_BACKGROUND);
            fill(cell, day, codeType);
            // Copies the day's number into the handler, which runs long after the loop's reference
            // is gone.
            cell.child<Button>("status_btn").onTap([this, number = day.day] { ctrl_->getQbAward(number); });
            cells_.push_back(&cell);
        }
        // Taken out only after the last copy is made; the reference must not be used beyond this
        // line.
        model.removeFromParent();
        redraw();
    }

    // A currency takes precedence over the day's goods. Of the goods just the first entry is
    // shown, and when there is none, or it has no material row, the cell keeps the picture and
    // text of the layout.
    static void fill(Widget& cell, const QbSignRow& day, int codeType) {
        cell.child<Text>("day_txt").setText(day.name);
        auto& picture = cell.child<ImageView>("gold_img");
        picture.setScale(1);
        if (const CurrencyRow* currency = currencyOf(day, codeType)) {
            picture.setImage(iconFile(currency->iconBig));
            cell.child<Text>("gold_txt").setText(currency->desc);
            return;
        }
        if (day.award.empty()) return;
        const AwardItem& first = day.award.front();
        if (const MaterialRow* goods = _CONFIG<MaterialRow>().find(first.goodsId)) {
            picture.setImage(iconFile(goods->iconBig));
            cell.child<Text>("gold_txt").setText(amountOf(first.amount.value_or(0), goods->name));
        }
    }

    /// A day that the server's list lacks is drawn as not yet due.
    int statusOf(int day) const {
        const auto& days = activities_.getQbSignInfo();
        const auto found = std::ranges::find(days, day, &QbSign::QbDay::day);
        return found != days.end() ? found->status : QbStatus::CAN_NOT_GET;
    }

    // Pairs cells and rows by index, as onCreate added them in table order; the two bounds keep a
    // difference in length from reading past either.
    void redraw() {
        const auto& rows = _CONFIG<QbSignRow>().rows();
        for (std::size_t i = 0; i < cells_.size() && i < rows.size(); ++i) drawCell(*cells_[i], statusOf(rows[i].day));
    }

    // The same cell is drawn again as its day moves from one status to another, so the time panel
    // and the glow, which belong to a single status each, are switched off before the choice.
    void drawCell(Widget& cell, int status) {
        auto& button = cell.child<Button>("status_btn");
        auto& glow = cell.child("light_img");
        cell.child("txt_time_bg").setVisible(false);
        glow.setVisible(false);
        // Without this a second draw of a claimable day would add another rotation to the running
        // one, and the light would turn faster.
        glow.stopActions(GLOW_ACTION);
        auto& background = cell.child<ImageView>("bg_img");
        auto& caption = button.child<Text>("btn_txt");
        switch (status) {
            case QbStatus::HAS_GET:
                background.setImage("qb_activity/bg_disable.png");
                button.setImages("qb_activity/btn_disable.png");
                button.setTouchEnabled(false);
                caption.setText(_LANG("QB_SIGN_CLAIMED"));
                break;
            case QbStatus::CAN_GET:
                background.setImage("qb_activity/bg_normal.png");
                button.setVisible(true);
                button.setImages("qb_activity/btn_normal.png");
                button.setTouchEnabled(true);
                caption.setText(_LANG("QB_SIGN_CLAIMABLE"));
                glow.setVisible(true);
                glow.runAction(act::repeatForever(act::rotateBy(GLOW_SECONDS, -360)), GLOW_ACTION);
                break;
            case QbStatus::IS_COOL:
                background.setImage("qb_activity/bg_time.png");
                button.setVisible(false);
                caption.setText("");
                cell.child("txt_time_bg").setVisible(true);
                // The model keeps one countdown, not one per day, so it is read without naming the
                // day.
                cell.child<Text>("tip_txt").setText(formatLeftTime(static_cast<double>(activities_.getQbCountdown())));
                break;
            // Takes days that are not yet due and also any status value not named above: no
            // button, hence no claim.
            default:
                background.setImage("qb_activity/bg_time.png");
                button.setVisible(false);
                caption.setText("");
                break;
        }
    }

    // The award window opens only if the event says that something was received and the day has a
    // row. The redraw follows in either case, since the statuses may have changed without a prize.
    void onAward(const QbSign::QbAward& award) {
        if (award.getQb) {
            if (const QbSignRow* day = _CONFIG<QbSignRow>().find(award.day)) {
                // Works on a copy, because the currency is appended and the table's own row must
                // stay as it is.
                std::vector<AwardItem> awards = day->award;
                if (const int currency = day->currencyFor(activities_.getCodeType()); currency != 0)
                    awards.push_back({.currencyId = currency});
                viewManager->showAwards({.awards = std::move(awards)});
            }
        }
        redraw();
    }

    const std::shared_ptr<ActivityCtrl> ctrl_ = controller<ActivityCtrl>();
    ActivityModel& activities_ = ctrl_->getModel();
    std::vector<Widget*> cells_;
};

// Enters the page in the folder by row type: ActivityRow leads to the activity centre's pages.
const PageRegistration<ActivityQbSign, ActivityRow> page{"activity_qb_sign"};

}  // namespace
}  // namespace reef
