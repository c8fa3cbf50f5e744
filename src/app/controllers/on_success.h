#pragma once

#include <type_traits>
#include <utility>

#include "app/views/view_manager.h"

namespace reef {

/// The usual reply callback: a refusal is shown as a toast, and a success goes to `handler`, which takes the reply's
/// data or nothing.
template <class Handler>
auto onSuccess(Handler handler) {
    return [handler = std::move(handler)](const auto& result) {
        if (!result.ok()) {
            viewManager->showErrorMsg(result.errorCode);
        } else if constexpr (std::is_invocable_v<const Handler&>) {
            handler();
        } else {
            handler(result.data);
        }
    };
}

/// The usual push listener: `handler` takes the push's data, and a push without a body is ignored.
template <class Handler>
auto withBody(Handler handler) {
    return [handler = std::move(handler)](const auto& push) {
        if (push.data) handler(*push.data);
    };
}

/// The reply callback of a request whose success needs no answer.
inline const auto toastRefusal = onSuccess([] {});

}  // namespace reef
