#include "app/controllers/login/version_status_ctrl.h"

#include "app/global.h"
#include "app/models/login/login_records.h"
#include "app/my_app.h"
#include "engine/system/device.h"

namespace reef {

void VersionStatusCtrl::getCdnStatus(Handler handler) {
    handler_ = std::move(handler);
    request({{"method", "getCdnStatus"}, {"url", global().AUTH_URL}, {"os", platformName(device().platform())}},
            [this](const Json& data) {
                const bool isReviewed = !isSet(data["cdnStatus"]) && data["version"].asString() == Global::VERSION;
                cdnStatus_ = !app->switches.IS_SUBMIT && !isReviewed;
            });
}

void VersionStatusCtrl::onHttpResponse(int status, const std::string& body, const Callback& callback,
                                       bool showRequest) {
    HttpCtrl::onHttpResponse(status, body, callback, showRequest);
    handler_(cdnStatus_);
}

}  // namespace reef
