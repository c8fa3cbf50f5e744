#include "app/controllers/pay_shou_q_ctrl.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/ui/button.h"

namespace reef {
namespace {

/// Asks the player back from the browser. Either answer closes it and asks the server whether the order is paid.
class PayConfirmView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "pay_confirm";

    PayConfirmView() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        enableMask(true);
        for (const char* button : {"btn_fail", "btn_succeed"}) {
            child<Button>(button).onTap([this] {
                close();
                controller<PayShouQCtrl>()->checkPayStatus();
            });
        }
    }
};

const ViewRegistration<PayConfirmView> registration{PAY_CONFIRM_VIEW};

}  // namespace
}  // namespace reef
