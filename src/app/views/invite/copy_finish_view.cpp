#include "app/utils/lang.h"
#include "app/views/common_view/popup_view.h"
#include "app/views/view_registry.h"
#include "engine/ui/button.h"

namespace reef {
namespace {

/// Tells that the invitation text is on the clipboard, ready to be sent.
class CopyFinishView : public PopupView {
public:
    static constexpr std::string_view LAYOUT_NAME = "copy_tip_view";

    CopyFinishView() : PopupView({.size = {450, 290}, .title = _LANG("INVITE_COPY_TITLE")}, LAYOUT_NAME) {}

private:
    void onCreate() override {
        child<Button>("confirm_btn").onTap([this] { close(); });
    }
};

const ViewRegistration<CopyFinishView> registration{INVITE_COPY_TIPS_VIEW};

}  // namespace
}  // namespace reef
