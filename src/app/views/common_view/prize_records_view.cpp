/*
 * Fills the records pop-up: the headings once on creation, then a copied row for each record
 * handed to showRecords. A row gets the prize's name, the time in the format chosen at
 * construction and a coloured delivery state.
 */
#include "app/views/common_view/prize_records_view.h"

#include "app/utils/display_text.h"
#include "app/utils/lang.h"
#include "app/views/common_view/prize_name.h"
#include "engine/time/device_clock.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

constexpr Size CONTENT_SIZE{500, 300};
constexpr Color TIME_COLOUR{255, 165, 0};
constexpr Color PENDING_COLOUR{255, 0, 0};
/// Red is dark on the row's blue; a pale rim lets it stand out.
constexpr Color PENDING_RIM{255, 243, 176};
constexpr float PENDING_RIM_WIDTH = 2;
constexpr Color DELIVERED_COLOUR{0, 255, 0};

}  // namespace

// Only the pointer to the format is kept, so the pattern must live as long as the view, as the
// class's constants do.
PrizeRecordsView::PrizeRecordsView(std::string title, const char* timeFormat)
    : PopupView({.size = CONTENT_SIZE, .title = std::move(title)}, "prize_records"), timeFormat_(timeFormat) {}

void PrizeRecordsView::onCreate() {
    child<Text>("txtAwardTitle").setText(_LANG("LUCKY_BAG_TITLE_AWARD"));
    child<Text>("txtTimeTitle").setText(_LANG("LUCKY_BAG_TITLE_TIME"));
    child<Text>("txtStateTitle").setText(_LANG("LUCKY_BAG_TITLE_STATE"));
}

void PrizeRecordsView::showRecords(const std::vector<msg::common::PrizeRecord>& records) {
    auto& list = child<ListView>("listRecord");
    for (const auto& record : records) {
        Widget& row = list.addCopy(child<Widget>("pnlItem"));
        // Set on the copy, so that the template row can stay hidden.
        row.setVisible(true);
        // The layout must give txtAward a height, or showPrizeName fails.
        showPrizeName(row.child<Text>("txtAward"), record.goodsName);
        auto& time = row.child<Text>("txtTime");
        // An empty pattern, LANGUAGE_FORM, takes the other branch.
        time.setText(*timeFormat_ != '\0' ? deviceClock().formatDate(timeFormat_, record.time)
                                          : formatDateTime(record.time));
        time.setTextColor(TIME_COLOUR);
        // Every status other than DELIVERY_PENDING is shown as delivered.
        const bool pending = record.status == DELIVERY_PENDING;
        auto& state = row.child<Text>("txtState");
        state.setText(_LANG(pending ? "LUCKY_BAG_RECORD_STATE_1" : "LUCKY_BAG_RECORD_STATE_2"));
        state.setTextColor(pending ? PENDING_COLOUR : DELIVERED_COLOUR);
        if (pending) state.setOutline(PENDING_RIM, PENDING_RIM_WIDTH);
    }
    // Asks the list and not `records`, so an empty later call does not show the note beside rows
    // that already stand.
    child("txtEmpty").setVisible(list.items().empty());
}

}  // namespace reef
