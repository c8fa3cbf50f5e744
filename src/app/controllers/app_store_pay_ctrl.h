#pragma once

#include <string>
#include <vector>

#include "app/controllers/http_ctrl.h"

namespace reef {

/// A paid App Store purchase, as the server's iOS pay callback takes it.
struct AppStoreReceipt {
    int itemId = 0;
    std::string receiptData;
    std::string cpOrderId;
};

/// Posts the receipts of App Store purchases. A receipt is the only proof of a payment, so it is kept in the protected
/// store from the moment it arrives until the web API has answered it, whatever the answer; those that a failed
/// connection left behind go again after the next login.
class AppStorePayCtrl : public HttpCtrl {
public:
    static constexpr std::string_view KEY = "appStorePay";

    void appstoreCallback(const AppStoreReceipt& params);
    /// Each kept receipt once, oldest first.
    void postKeptReceipts();

    /// Posts the form as it stands, with nothing added, to its `url`.
    void request(HttpParams params, Callback callback = {}, bool showRequest = true) override;

private:
    void post(const HttpParams& form);
};

/// The receipts that wait for an answer, oldest first.
std::vector<HttpParams> keptReceipts();

}  // namespace reef
