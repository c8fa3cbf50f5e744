#pragma once

#include "app/controllers/ctrl_base.h"
#include "app/models/lucky_ticket/lucky_ticket_model.h"

namespace reef {

/// Bets on the lucky ticket's five-digit number and hears the server's draws and new rounds.
class LuckyTicketCtrl : public Controller<LuckyTicketModel> {
public:
    static constexpr std::string_view KEY = "lucky_ticket";

    void getInfo();
    void bet(const std::string& code, int num);
    void getHistoryDetail(int round);
    void getRoundDetail(int round);

private:
    void onCreate() override;
};

}  // namespace reef
