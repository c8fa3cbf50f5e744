#pragma once

#include "app/controllers/ctrl_base.h"
#include "app/models/lottery/lottery_model.h"

namespace reef {

/// Draws on the hunt board, whose prizes the server decides, and hears of other players' wins.
class LotteryCtrl : public Controller<LotteryModel> {
public:
    static constexpr std::string_view KEY = "lottery";

    void getInfo();
    void getRank();
    void getGoodsRecords();
    /// One draw or ten.
    void open(int num);

private:
    void onCreate() override;
};

}  // namespace reef
