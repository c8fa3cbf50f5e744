#pragma once

#include "app/controllers/ctrl_base.h"
#include "app/models/marquee/marquee_model.h"

namespace reef {

/// Feeds the queue of scrolling notices with the server's list and with its pushes.
class MarqueeCtrl : public Controller<MarqueeModel> {
public:
    static constexpr std::string_view KEY = "marquee";

    /// Asks for the notices that are current.
    void getMessage();

private:
    void onCreate() override;
};

}  // namespace reef
