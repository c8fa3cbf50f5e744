#pragma once

#include "app/controllers/ctrl_base.h"
#include "app/models/crazy_box/crazy_box_model.h"

namespace reef {

/// Asks for the crazy box's state and opens its boxes.
class CrazyBoxCtrl : public Controller<CrazyBoxModel> {
public:
    static constexpr std::string_view KEY = "crazy_box";

    /// Silent when it fails.
    void getInfo();
    void openBox(int position);
};

}  // namespace reef
