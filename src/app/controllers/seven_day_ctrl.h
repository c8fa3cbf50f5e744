#pragma once

#include "app/controllers/ctrl_base.h"
#include "app/models/seven_day/seven_day_model.h"

namespace reef {

/// Sends the requests of the seven-day calendar. A refusal is shown as a toast and changes nothing.
class SevenDayCtrl : public Controller<SevenDayModel> {
public:
    static constexpr std::string_view KEY = "seven_day";

    void getInfo();
    void getLoginAward(int day);
    void getChargeAward(int day);
};

}  // namespace reef
