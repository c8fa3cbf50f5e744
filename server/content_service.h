#pragma once

#include <string>

#include "server/feature.h"

namespace reef::server {

/// The content server: the files of the content folder, under "/content/". It honours a `Range` of the form
/// "bytes=FIRST-" or "bytes=FIRST-LAST", so that a download can be resumed.
class ContentService : public Feature {
public:
    explicit ContentService(LocalServer& server);

    /// The address of the content folder, ending in "/".
    std::string url() const;

    HttpResponse serve(const HttpRequest& request) const;
};

}  // namespace reef::server
