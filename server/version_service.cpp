/*
 * Answers "/cdnApi.php" with a manifest in JSON, read anew from the content folder for each
 * request or else built from the client's own version, and signs it with the service's key.
 */
#include "server/version_service.h"

#include "engine/system/crypto.h"
#include "engine/system/files.h"
#include "server/content_service.h"
#include "utils/update_manager/manifest.h"

namespace reef::server {
namespace {

const FeatureRegistration<VersionService> registration;

}  // namespace

VersionService::VersionService(LocalServer& server)
    : Feature(server), privateKey(secureRandomBytes(ed25519::KEY_SIZE)) {
    route("/cdnApi.php", [this](const HttpRequest& request) { return serve(request); });
}

std::string VersionService::publicKey() const {
    return toBase64(ed25519::publicKeyOf(privateKey).value());
}

HttpResponse VersionService::serve(const HttpRequest& request) const {
    const std::string& folder = options().contentPath;
    const auto published = folder.empty() ? std::nullopt : readFile(folder + "/" + MANIFEST_NAME);
    Json manifest = published ? Json::parse(*published).value()
                              : Json::object({{"version", request.text("version")}, {"assets", Json::object()}});
    manifest.set("packageUrl", feature<ContentService>().url());
    // Fills gaps only: a manifest with its own `baseVersion` keeps it, whereas `packageUrl` above
    // is replaced in any case.
    for (const std::string& key : additions.names()) {
        if (!manifest.has(key)) manifest.set(key, additions[key]);
    }
    // Dumped once, because the signature covers exactly these bytes: the manifest must be complete
    // by now.
    const std::string body = manifest.dump();
    return {.body = body, .headers = {{"X-Signature", toBase64(ed25519::sign(privateKey, body).value())}}};
}

}  // namespace reef::server
