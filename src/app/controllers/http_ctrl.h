#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/controllers/ctrl_base.h"
#include "utils/json.h"

namespace reef {

/// The fields of a web-API call, each a text or a number; a null one is left out. "method" names the call, and "url"
/// sends it elsewhere than to `SHOP_URL`.
using HttpParams = std::map<std::string, Json>;

/// The base of every controller that calls the web API. It signs and posts the form, holds the request-wait overlay up
/// meanwhile, and deals with the reply codes that all features share. It keeps no state, so a screen without a
/// controller of its own may call `makeController<HttpCtrl>()->request(...)`.
class HttpCtrl : public CtrlBase {
public:
    /// Gets the reply's "data", which is null when there is none.
    using Callback = std::function<void(const Json& data)>;

    /// The percent-encoded form body.
    static std::string getHttpParam(const HttpParams& params);
    static std::string getSign(std::string_view method);

    /// Whether an HTTP status says that the call was answered.
    static bool gotThrough(int status);
    /// Nothing unless "errorCode" is a whole number: a code sent as text matches none.
    static std::optional<int> errorCodeOf(const Json& reply);
    /// Shows what the player should know about a code; most codes have nothing.
    static void showRefusal(int errorCode);

    /// Adds "sign", "pid" and "channelId" and posts the form. The controller lives until the reply has been handled.
    virtual void request(HttpParams params, Callback callback = {}, bool showRequest = true);
    using CtrlBase::request;

protected:
    /// Posts a finished form; the reply goes to `onHttpResponse`.
    void post(std::string url, std::string body, Callback callback, bool showRequest);

    /// Calls back on success only, and tells the player about the shared failures. An override starts with `readReply`.
    virtual void onHttpResponse(int status, const std::string& body, const Callback& callback, bool showRequest);

    /// Hides the overlay and decodes the body. Gives nothing when that is not JSON, or, after a toast, when the call
    /// did not get through.
    static std::optional<Json> readReply(int status, const std::string& body, bool showRequest);
};

}  // namespace reef
