#pragma once

#include <memory>
#include <string_view>

#include "app/controllers/buried_ctrl.h"
#include "app/views/view_base.h"

namespace reef {

struct ShopGoldRow;

/// A pop-up that puts one gold-table offer in front of the player: its buy button pays for the offer, and both its
/// buttons are counted in the first recharge's step log, which the pop-up sends when it leaves.
class RechargeOfferView : public ViewBase {
public:
    struct Buttons {
        std::string_view buy;
        std::string_view close;
    };

    RechargeOfferView(std::string_view layoutName, int offerId, Buttons buttons);

protected:
    void onCreate() override;
    void onExit() override;

private:
    void record(int step) const;

    const ShopGoldRow& offer_;
    Buttons buttons_;
    std::shared_ptr<BuriedCtrl> steps_;
};

}  // namespace reef
