/*
 * Registers a popup of 680 by 330 that adds no handlers of its own; besides size and title it sets
 * only isBlankClose and names its layout.
 */
#include "app/utils/lang.h"
#include "app/views/common_view/popup_view.h"
#include "app/views/view_registry.h"

namespace reef {
namespace {

/// A picture of how inviting pays.
class IllustrationView : public PopupView {
public:
    static constexpr std::string_view LAYOUT_NAME = "illustration_view";

    IllustrationView()
        : PopupView({.size = {680, 330}, .title = _LANG("INVITE_ILLUSTRATION_TITLE"), .isBlankClose = true},
                    LAYOUT_NAME) {}
};

const ViewRegistration<IllustrationView> registration{ILLUSTRATION_VIEW};

}  // namespace
}  // namespace reef
