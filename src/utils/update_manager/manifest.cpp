/*
 * Reads a manifest from JSON into a map of assets and writes it back with the journal's notes. The
 * parsed JSON is kept beside the map, so members that no `Asset` field mirrors survive from
 * `parse` to `dump`. Parsing tolerates odd values; paths are judged separately, by `isInstallable`
 * before a new version is journaled and by `addSearchPaths` on use.
 */
#include "utils/update_manager/manifest.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/system/files.h"

namespace reef {
namespace {

constexpr int FIRST_VERSION = 100;

// A negative count becomes 0 instead of wrapping round to a huge unsigned one.
std::uint64_t byteCount(const Json& number) {
    return static_cast<std::uint64_t>(std::max<std::int64_t>(0, number.asInt64()));
}

Asset readAsset(const std::string& key, const Json& entry) {
    // Without a "savePath" the file goes where its key says. The state is clamped to the enum's
    // range of 0 to 2, so a 7 reads as DECOMPRESS_FINISH.
    return {.md5 = entry["md5"].asString(),
            .size = byteCount(entry["size"]),
            .savePath = entry["savePath"].asString(key),
            .compressed = entry["compressed"].asBool(),
            .arch = entry["arch"].asString(),
            .state = static_cast<Asset::State>(std::clamp<int>(entry["state"].asInt(), 0, Asset::DECOMPRESS_FINISH)),
            .downloaded = byteCount(entry["downloaded"])};
}

}  // namespace

std::optional<Manifest> Manifest::parse(std::string_view text) {
    auto json = Json::parse(text);
    if (!json || !json->isObject()) return std::nullopt;
    Manifest manifest;
    manifest.json_ = std::move(*json);
    const Json& entries = manifest.json_["assets"];
    for (const std::string& key : entries.names()) manifest.assets[key] = readAsset(key, entries[key]);
    return manifest;
}

std::optional<Manifest> Manifest::installed() {
    return parse(files().read(MANIFEST_NAME).value_or(""));
}

std::string Manifest::dump() const {
    Json entries = Json::object();
    for (const auto& [key, asset] : assets) {
        Json entry = json_["assets"][key];
        entry.set("state", asset.state != Asset::TO_FETCH ? Json(static_cast<int>(asset.state)) : Json());
        entries.set(key, entry.set("downloaded", asset.downloaded));
    }
    return Json(json_).set("assets", std::move(entries)).dump();
}

bool Manifest::needsNewerPackageThan(const Manifest& installed) const {
    // Only the base versions are compared: 1.4.0 installed against 1.5.0 here gives 140 < 150, so
    // a newer package is needed.
    return versionTransformToNumber(installed.text("baseVersion")) < versionTransformToNumber(text("baseVersion"));
}

bool Manifest::isInstallable() const {
    // Some writers give an empty table as a list.
    const bool hasAssets = json_["assets"].isObject() || json_["assets"] == Json::array();
    const auto isSafeAsset = [](const auto& entry) {
        return isSafeRelativePath(entry.first) && isSafeRelativePath(entry.second.savePath);
    };
    const auto isSafeFolder = [](const Json& folder) { return isSafeRelativePath(folder.asString()); };
    return !version().empty() && hasAssets && std::ranges::all_of(assets, isSafeAsset) &&
           std::ranges::all_of(json_["searchPaths"], isSafeFolder);
}

bool Manifest::holds(const std::string& key, const Asset& asset) const {
    const auto mine = assets.find(key);
    // The same key with another digest counts as a different file.
    return mine != assets.end() && mine->second.md5 == asset.md5;
}

void Manifest::addSearchPaths(const std::string& root) const {
    for (const Json& folder : json_["searchPaths"]) {
        // Checked here as well, since an installed manifest is used without passing
        // `isInstallable`.
        if (isSafeRelativePath(folder.asString())) files().addSearchPath(root + folder.asString());
    }
}

int versionTransformToNumber(std::string_view version) {
    std::string digits;
    // Takes the characters at 0, 2 and 4 and skips those between without looking at them.
    for (std::size_t i = 0; i < std::min<std::size_t>(version.size(), 5); i += 2) digits += version[i];
    return parseNumber<int>(digits).value_or(FIRST_VERSION);
}

}  // namespace reef
