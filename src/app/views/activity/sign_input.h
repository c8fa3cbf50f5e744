#pragma once

#include <memory>
#include <string_view>

#include "app/controllers/buried_ctrl.h"
#include "app/views/view_base.h"

namespace reef {

/// The redeem-code window's tab for typing or pasting a coupon code. The field keeps the code after a redemption
/// through the web API.
class SignInput : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "sign_input";

    SignInput();

private:
    void onCreate() override;
    void onExit() override;

    void updateClear();
    void record(int step) const;

    const std::shared_ptr<BuriedCtrl> steps_;
};

}  // namespace reef
