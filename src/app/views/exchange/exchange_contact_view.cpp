#include "app/utils/lang.h"
#include "app/views/common_view/popup_view.h"
#include "app/views/fund/fund_pages.h"
#include "app/views/view_registry.h"
#include "engine/ui/panel.h"

namespace reef {
namespace {

/// The delivery-address form in a pop-up of its own, for the exchange shop and the draws.
class ExchangeContactView : public PopupView {
public:
    ExchangeContactView()
        : PopupView({.size = {820, 430}, .title = _LANG("EXCHANGE_CONTACT_TITLE"), .isBlankClose = true}) {}

private:
    void createContent() override {
        Panel& content = getContentPanel();
        auto& form = content.addChild(create<FundContactView>());
        form.setPosition(Vec2{content.size().width, content.size().height} / 2);
    }
};

const ViewRegistration<ExchangeContactView> registration{EXCHANGE_CONTACT_VIEW};

}  // namespace
}  // namespace reef
