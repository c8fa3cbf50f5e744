#pragma once

#include <optional>
#include <string>

#include "engine/system/url.h"
#include "utils/http/http_request.h"

namespace reef {

/// The request as it goes on the wire, with the body drawn from its source. Nothing if a line break in the method or
/// a header would let it smuggle in lines of its own.
std::optional<std::string> writeHttpRequest(const HttpRequest& request, const Url& url);

}  // namespace reef
