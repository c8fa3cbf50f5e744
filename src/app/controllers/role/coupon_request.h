#pragma once

#include <string>

#include "app/controllers/http_ctrl.h"

namespace reef {

/// Redeems a coupon code over the web API, which has reply codes of its own for that, and shows the outcome.
class CouponRequest : public HttpCtrl {
public:
    void redeem(const std::string& code, int roleId);

private:
    void onHttpResponse(int status, const std::string& body, const Callback& callback, bool showRequest) override;
};

}  // namespace reef
