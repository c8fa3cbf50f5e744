#pragma once

#include "app/controllers/ctrl_base.h"
#include "app/models/lucky_bag/lucky_bag_model.h"

namespace reef {

/// Opens lucky bags, whose contents the server draws, and hears of other players' luck.
class LuckyBagCtrl : public Controller<LuckyBagModel> {
public:
    static constexpr std::string_view KEY = "lucky_bag";

    void getInfo();
    void getGoodsRecords();
    /// One bag or ten.
    void open(int num);

private:
    void onCreate() override;
};

}  // namespace reef
