#pragma once

#include "app/controllers/ctrl_base.h"
#include "app/models/fruit/fruit_model.h"

namespace reef {

/// Spins the fruit machine, whose symbols the server decides.
class FruitCtrl : public Controller<FruitModel> {
public:
    static constexpr std::string_view KEY = "fruit";

    void getInfo();
    /// A refusal, or an answer without three known symbols, releases the held balance pushes and tells the window.
    void roll();
};

}  // namespace reef
