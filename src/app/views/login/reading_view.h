#pragma once

#include <utility>

#include "app/utils/lang.h"
#include "app/views/common_view/popup_view.h"
#include "app/views/login/login_params.h"

namespace reef {

/// A large window of text over the login screen, which tells its opener when it has been closed.
class ReadingView : public PopupView {
public:
    ReadingView(ReadingParams params, std::string_view titleKey, std::string_view layoutName)
        : PopupView({.size = {800, 450}, .title = _LANG(titleKey), .isBlankClose = true}, layoutName),
          closeHandler_(std::move(params.closeHandler)) {}

    void onClose() override {
        if (const auto handler = std::exchange(closeHandler_, nullptr)) handler();
    }

private:
    std::function<void()> closeHandler_;
};

}  // namespace reef
