#pragma once

#include "app/controllers/ctrl_base.h"
#include "app/models/box/box_model.h"

namespace reef {

/// Opens treasure chests; the server decides the cards in each.
class BoxCtrl : public Controller<BoxModel> {
public:
    static constexpr std::string_view KEY = "box";

    void getInfo();
    void open(int id);
};

}  // namespace reef
