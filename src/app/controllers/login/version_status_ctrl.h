#pragma once

#include <functional>
#include <optional>

#include "app/controllers/http_ctrl.h"

namespace reef {

/// One question to the account service: does this client run in the normal mode, or in the one for store review?
class VersionStatusCtrl : public HttpCtrl {
public:
    /// Gets the application's `cdnStatus`, or nothing when the request failed or was refused.
    using Handler = std::function<void(std::optional<bool> cdnStatus)>;

    void getCdnStatus(Handler handler);

private:
    void onHttpResponse(int status, const std::string& body, const Callback& callback, bool showRequest) override;

    Handler handler_;
    std::optional<bool> cdnStatus_;
};

}  // namespace reef
