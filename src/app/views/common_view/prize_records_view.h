#pragma once

#include <string>
#include <vector>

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

}  // namespace reef
