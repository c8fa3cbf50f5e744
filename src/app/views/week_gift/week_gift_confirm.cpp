/*
 * Tells the player which pack was bought and how much gold it brings, and closes on a tap or when
 * the countdown ends. The pack is looked up from the charge's shop index during construction, so
 * an index that is no weekly pack fails there and `onCreate` can rely on the row.
 */
#include "app/models/catalogues.h"
#include "app/models/week_gift/week_gift_model.h"
#include "app/utils/lang.h"
#include "app/views/view_registry.h"
#include "app/views/week_gift/week_confirm_params.h"
#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"

namespace reef {
namespace {

constexpr int COUNTDOWN = 5;

/// Confirms a weekly pack that has been bought, and goes by itself after five seconds.
class WeekGiftConfirmView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "special_package_pay_confirm";

    explicit WeekGiftConfirmView(const WeekConfirmParams& params)
        : ViewBase(LAYOUT_NAME), pack_(packOf(params.goodInfo.shopIndex)) {}

private:
    void onCreate() override {
        updateLayoutSize();
        enableMask(true);
        // Only the first goods entry is shown. A pack without goods, or an entry without an
        // amount, shows 0.
        const std::int64_t gold = pack_.goods.empty() ? 0 : pack_.goods.front().amount.value_or(0);
        child<Text>("item_gold").setText(formatText(_LANG("WEEK_GIFT_CONFIRM_GOODS"), pack_.name, countOf(gold)));
        auto& button = child<Button>("btn_succeed");
        button.onTap([this] { close(); });
        // Shows 5 at once; the ticks then show 4, 3, 2, 1 and 0, and the one that reaches 0 closes
        // the view.
        showCount();
        child("txt_succeed").every(1, [this] {
            --count_;
            showCount();
            if (count_ <= 0) close();
        });
    }

    void showCount() { child<Text>("txt_succeed").setText(formatText(_LANG("WEEK_GIFT_CONFIRM_OK"), countOf(count_))); }

    static const ShopVipRow& packOf(int shopIndex) {
        const ShopVipRow* row = WeekGiftModel::getItemInfoById(shopIndex);
        if (row == nullptr) fail("{} is no weekly pack", shopIndex);
        return *row;
    }

    const ShopVipRow& pack_;
    int count_ = COUNTDOWN;
};

const ViewRegistration<WeekGiftConfirmView, WeekConfirmParams> registration{WEEK_GIFT_CONFIRM_VIEW};

}  // namespace
}  // namespace reef
