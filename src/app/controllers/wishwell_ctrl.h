#pragma once

#include "app/controllers/ctrl_base.h"
#include "app/models/wishwell/wishwell_model.h"

namespace reef {

/// Makes wishes at the well, whose prizes the server draws from a counted pool.
class WishwellCtrl : public Controller<WishwellModel> {
public:
    static constexpr std::string_view KEY = "wishwell";

    void getInfo();
    void getGoodsRecords();
    /// One wish or ten.
    void makeWish(int times);
};

}  // namespace reef
