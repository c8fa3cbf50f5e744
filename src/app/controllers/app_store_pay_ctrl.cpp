/*
 * Sends App Store receipts to the payment server and keeps each one in the protected store until
 * it has been answered. `appstoreCallback` stores a receipt and then posts it; `request` removes
 * it through `forget` when a reply with an error code arrives. `postKeptReceipts` sends whatever
 * is still kept.
 */
#include "app/controllers/app_store_pay_ctrl.h"

#include <algorithm>

#include "app/controllers/role_ctrl.h"
#include "app/global.h"
#include "app/my_app.h"
#include "app/views/view_manager.h"
#include "engine/system/protected_store.h"
#include "utils/http/http.h"

namespace reef {
namespace {

constexpr const char* RECEIPTS_KEY = "appStoreReceipts";

const ControllerRegistration<AppStorePayCtrl> registration;

Json formJson(const HttpParams& form) {
    Json record = Json::object();
    for (const auto& [name, value] : form) record.set(name, value);
    return record;
}

void storeReceipts(const std::vector<HttpParams>& forms) {
    // An empty list removes the key instead of storing an empty array.
    if (forms.empty()) {
        protectedStore().remove(RECEIPTS_KEY);
        return;
    }
    Json list = Json::array();
    for (const HttpParams& form : forms) list.push(formJson(form));
    protectedStore().set(RECEIPTS_KEY, list.dump());
}

void forget(const HttpParams& form) {
    std::vector<HttpParams> forms = keptReceipts();
    // The whole form is compared, so all its fields must match the kept one. One match at most is
    // erased, and none is needed.
    if (const auto kept = std::ranges::find(forms, form); kept != forms.end()) forms.erase(kept);
    storeReceipts(forms);
}

}  // namespace

std::vector<HttpParams> keptReceipts() {
    std::vector<HttpParams> forms;
    // A missing or unreadable entry ends up as an empty `Json`, so the caller gets no receipts
    // instead of an error.
    const Json list = Json::parse(protectedStore().get(RECEIPTS_KEY).value_or("")).value_or(Json());
    for (const Json& record : list) {
        HttpParams form;
        for (const std::string& name : record.names()) form[name] = record[name];
        forms.push_back(std::move(form));
    }
    return forms;
}

void AppStorePayCtrl::appstoreCallback(const AppStoreReceipt& params) {
    const std::string url = global().AUTH_API + "pay/kmplios/payCallback.php";
    const HttpParams form{{"itemId", params.itemId},
                          {"roleId", modelOf<RoleCtrl>().getRoleId()},
                          {"receiptData", params.receiptData},
                          {"cpOrderId", params.cpOrderId},
                          {"url", url}};
    std::vector<HttpParams> forms = keptReceipts();
    forms.push_back(form);
    // Stored before it is posted, so a receipt survives if the app ends before the reply.
    storeReceipts(forms);
    post(form);
}

void AppStorePayCtrl::postKeptReceipts() {
    // The loop walks its own copy of the list, so `forget` can rewrite the store without
    // disturbing it.
    for (const HttpParams& form : keptReceipts()) post(form);
}

void AppStorePayCtrl::post(const HttpParams& form) {
    request(form);
}

void AppStorePayCtrl::request(HttpParams params, Callback callback, bool showRequest) {
    std::string url = params["url"].asString();
    // The body is built before `params` is moved into the callback, which needs the same form for
    // `forget`.
    std::string body = getHttpParam(params);
    if (showRequest) viewManager->showRequest();
    app->http().post(std::move(url), std::move(body),
                     [this, alive = keepAlive(), form = std::move(params), callback = std::move(callback), showRequest](
                         int status, const std::string& reply) {
                         // A failed status or a reply that is not JSON gives no answer, and the
                         // receipt stays kept for a later attempt.
                         const auto answer = gotThrough(status) ? Json::parse(reply) : std::nullopt;
                         if (answer && errorCodeOf(*answer)) forget(form);
                         onHttpResponse(status, reply, callback, showRequest);
                     });
}

}  // namespace reef
