#include "app/controllers/login_ctrl.h"
#include "app/utils/lang.h"
#include "app/views/common_view/html_label.h"
#include "app/views/common_view/popup_view.h"
#include "app/views/view_registry.h"

namespace reef {
namespace {

/// How to reach customer service, in the words that the operator sent at the login.
class CustomerView : public PopupView {
public:
    static constexpr std::string_view LAYOUT_NAME = "customer_view";

    CustomerView()
        : PopupView({.size = {800, 430}, .title = _LANG("CUSTOMER_TITLE"), .isBlankClose = true}, LAYOUT_NAME) {}

private:
    void onCreate() override {
        const auto& record = modelOf<LoginCtrl>().getCustomerData();
        child<HTMLLabel>("txtContent").setString(record ? record->content : _LANG("CUSTOMER_UNAVAILABLE"));
    }
};

const ViewRegistration<CustomerView> registration{CUSTOMER_VIEW};

}  // namespace
}  // namespace reef
