#include "app/models/fund/fund_records.h"
#include "app/utils/lang.h"
#include "app/views/common_view/html_label.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

constexpr float TEXT_WIDTH = 500;

/// Reminds a winner of a treasure-hunt round who has no phone bound to bind one, so that the prize can be delivered.
class RemindView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "remind_view";

    explicit RemindView(FundJoinRecord round) : ViewBase(LAYOUT_NAME), round_(std::move(round)) {}

private:
    void onCreate() override {
        // The time is the web API's; it is shown as it came, but never read as markup.
        const std::string text = formatText(_LANG("REMIND_TEXT"), escapeMarkup(round_.endTime));
        enableMask(true);
        child<Text>("title").setText(_LANG("REMIND_TITLE"));
        child<Text>("font").setText(_LANG("REMIND_BINDING"));
        auto& label = child<HTMLLabel>("richTxt");
        label.setTextWidth(TEXT_WIDTH);
        label.setString(text);
        child<Text>("txt").setText(text);
        child("txt").setVisible(false);
        child<Button>("btn_binding").onTap([this] {
            close();
            viewManager->showView(ROLE_BIND_PHONE);
        });
        child<Button>("closeBtn").onTap([this] { close(); });
    }

    FundJoinRecord round_;
};

const ViewRegistration<RemindView, FundJoinRecord> registration{REMIND_VIEW};

}  // namespace
}  // namespace reef
