#pragma once

#include <string>

#include "server/feature.h"

namespace reef::server {

/// The version service. It serves the content folder's "version.manifest", completed and signed; while there is none,
/// it tells each client that its own version is the current one.
class VersionService : public Feature {
public:
    explicit VersionService(LocalServer& server);

    /// In base64, for a client's settings.
    std::string publicKey() const;
    HttpResponse serve(const HttpRequest& request) const;

    /// The publisher's raw Ed25519 key. The program reads it from its environment; otherwise it is made up.
    std::string privateKey;
    /// What the service adds to the builder's manifest, where that does not say so itself.
    Json additions = Json::object({{"baseVersion", "1.0.0"}, {"downloadUrl", ""}});
};

}  // namespace reef::server
