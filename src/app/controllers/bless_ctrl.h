#pragma once

#include "app/controllers/ctrl_base.h"
#include "app/models/bless/bless_model.h"

namespace reef {

/// Blesses items for treasure cards and claims those whose luck is full; the server keeps the luck.
class BlessCtrl : public Controller<BlessModel> {
public:
    static constexpr std::string_view KEY = "bless";

    void getInfo();
    void bless(int id);
    void getAward(int id);
    void getGoodsRecords();
};

}  // namespace reef
