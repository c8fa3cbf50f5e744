#pragma once

#include <string>
#include <vector>

#include "app/controllers/ctrl_base.h"
#include "app/views/common_view/popup_view.h"
#include "msg/common.h"

namespace reef {

/// The player's won prizes of one draw: name, time won and whether it has been delivered, in the order the server
/// sends them. A draw's own pop-up derives from it, asks its controller for the list and hands it to `showRecords`.
class PrizeRecordsView : public PopupView {
public:
    /// "%d %b %Y %X": "05 Mar 2026 14:03:09".
    static constexpr const char* DAY_MONTH_YEAR = "%d %b %Y %X";
    /// "%Y-%m-%d %X": "2026-03-05 14:03:09".
    static constexpr const char* YEAR_MONTH_DAY = "%Y-%m-%d %X";
    /// The day and time as the player's language writes them (`formatDateTime`).
    static constexpr const char* LANGUAGE_FORM = "";
    static constexpr int DELIVERY_PENDING = 1;

    /// `timeFormat` is one of the patterns above, never outside input.
    explicit PrizeRecordsView(std::string title, const char* timeFormat = DAY_MONTH_YEAR);

    /// Appends one row a record.
    void showRecords(const std::vector<msg::common::PrizeRecord>& records);

protected:
    void onCreate() override;

private:
    const char* timeFormat_;
};

/// The pop-up of one draw: asks its controller for the list as it opens, and shows what the model's event brings.
template <class Ctrl>
class DrawPrizeRecords : public PrizeRecordsView {
public:
    using Records = std::vector<msg::common::PrizeRecord>;

    DrawPrizeRecords(std::string title, const char* timeFormat, Event<Records> arrived, void (Ctrl::*ask)())
        : PrizeRecordsView(std::move(title), timeFormat), arrived_(arrived), ask_(ask) {}

protected:
    void onCreate() override {
        PrizeRecordsView::onCreate();
        listen(ctrl_->getModel(), arrived_, [this](const Records& records) { showRecords(records); });
        ((*ctrl_).*ask_)();
    }

private:
    const std::shared_ptr<Ctrl> ctrl_ = controller<Ctrl>();
    Event<Records> arrived_;
    void (Ctrl::*ask_)();
};

}  // namespace reef
