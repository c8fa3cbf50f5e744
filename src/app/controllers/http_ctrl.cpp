/*
 * Builds a signed form from a map of fields, posts it and sorts the reply into a success, a
 * refusal worth showing, or silence. `request` adds the shared fields and passes the encoded body
 * to `post`, whose completion goes to the virtual `onHttpResponse`, so a subclass can read replies
 * its own way and still share the signing and sending. The static helpers need no instance and
 * also serve code that posts forms by itself.
 */
#include "app/controllers/http_ctrl.h"

#include "app/global.h"
#include "app/models/login/login_const.h"
#include "app/my_app.h"
#include "app/utils/lang.h"
#include "app/views/view_manager.h"
#include "engine/system/crypto.h"
#include "engine/system/url.h"
#include "utils/http/http.h"

namespace reef {

std::string HttpCtrl::getHttpParam(const HttpParams& params) {
    FormFields fields;
    for (const auto& [name, value] : params) {
        if (!value.isNull()) fields.emplace_back(name, value.asString(value.dump()));
    }
    return encodeForm(fields);
}

std::string HttpCtrl::getSign(std::string_view method) {
    // The digest depends on this order, pid, method, key, with nothing between them.
    return md5(Json(global().PID).asString() + std::string(method) + global().API_KEY);
}

bool HttpCtrl::gotThrough(int status) {
    return status == HTTP_OK || status == HTTP_PARTIAL_CONTENT;
}

void HttpCtrl::request(HttpParams params, Callback callback, bool showRequest) {
    params["sign"] = getSign(params["method"].asString());
    params["pid"] = global().PID;
    params["channelId"] = global().CHANNEL_ID;
    // Looking up a missing "url" inserts a null entry into the map, which `getHttpParam` then
    // leaves out of the body.
    std::string url = params["url"].asString(global().SHOP_URL);
    post(std::move(url), getHttpParam(params), std::move(callback), showRequest);
}

void HttpCtrl::post(std::string url, std::string body, Callback callback, bool showRequest) {
    // `alive` is never read: holding it keeps `this` valid until the reply comes, even for a
    // controller that was made for this one call.
    auto onReply = [this, alive = keepAlive(), callback = std::move(callback), showRequest](
                       int status, const std::string& reply) { onHttpResponse(status, reply, callback, showRequest); };
    if (showRequest) viewManager->showRequest();
    app->http().post(std::move(url), std::move(body), std::move(onReply));
}

void HttpCtrl::onHttpResponse(int status, const std::string& body, const Callback& callback, bool showRequest) {
    // Runs first on every path, because it also takes the overlay down; a reply without a usable
    // code ends silently after that.
    const auto reply = readReply(status, body, showRequest);
    const auto errorCode = reply ? errorCodeOf(*reply) : std::nullopt;
    if (!errorCode) return;
    if (*errorCode != LoginConst::ErrorCode::EC_SUCCESS) return showRefusal(*errorCode);
    if (callback) callback((*reply)["data"]);
}

std::optional<Json> HttpCtrl::readReply(int status, const std::string& body, bool showRequest) {
    if (showRequest) viewManager->hideRequest();
    if (gotThrough(status)) return Json::parse(body);
    viewManager->showTip(_LANG("REQUEST_SERVER_DATA_FAILURE"));
    return std::nullopt;
}

std::optional<int> HttpCtrl::errorCodeOf(const Json& reply) {
    const Json& code = reply["errorCode"];
    // The round trip is the test: the code must equal a Json built from its own integer reading,
    // so 1.5 cannot pass as 1.
    return code == Json(code.asInt()) ? std::optional(code.asInt()) : std::nullopt;
}

void HttpCtrl::showRefusal(int errorCode) {
    using namespace LoginConst::ErrorCode;
    switch (errorCode) {
        case EC_PARAM_INVILD: return viewManager->showTip(_LANG("INVALID_ARG"));
        case EC_HTTP_METHOD_ERROR: return viewManager->showTip(_LANG("HTTP_METHOD_ERROR"));
        case EC_USERNAME_IS_NULL: return viewManager->showTip(_LANG("USERNAME_IS_NULL"));
        case EC_PWD_IS_NULL: return viewManager->showTip(_LANG("PWD_IS_NULL"));
        case EC_PWD_IS_ERROR: viewManager->showView(LOGIN_INFO_FAIL_VIEW); return;
        default: return;
    }
}

}  // namespace reef
