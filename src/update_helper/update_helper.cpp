#include "update_helper/update_helper.h"

#include <map>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/system/crypto.h"
#include "engine/system/files.h"
#include "utils/update_manager/bundle.h"
#include "utils/update_manager/manifest.h"

namespace reef {
namespace {

/// The architecture of each code package.
const std::map<std::string, std::string> CODE_PACKAGES{{"game.zip", "arm"}, {"game_arm64.zip", "arm64"}};
constexpr std::string_view FOLDER_NOTES = ".DS_Store";

std::string nameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

std::string read(const std::string& path) {
    auto bytes = files().read(path);
    if (!bytes) fail("cannot read {}", path);
    return std::move(*bytes);
}

void write(const std::string& path, std::string_view bytes) {
    if (!files().write(path, bytes)) fail("cannot write {}", path);
}

}  // namespace

UpdateHelper::UpdateHelper(std::string workingRoot, std::string version)
    : root_(std::move(workingRoot)),
      version_(std::move(version)),
      input_(root_ + "output/"),
      served_(root_ + "update_files/") {
    if (!files().isDirectory(input_)) fail("the folder {} does not exist", input_);
    compressResAssets();
    generateManifest();
    keepRecords();
}

void UpdateHelper::compressResAssets() const {
    const std::string folder = served_ + "patch/" + version_ + "/";
    const std::string bundleName = "patch_" + replaceAll(version_, ".", "_") + ".zip";
    const std::string indexName = Bundle::indexNameOf(bundleName);
    for (const std::string& name : {bundleName, indexName}) {
        if (!files().remove(folder + name)) fail("cannot remove {}", folder + name);
    }

    std::string bundle;
    Json index = Json::array();
    for (const std::string& path : files().list(input_)) {
        if (nameOf(path) == FOLDER_NOTES || CODE_PACKAGES.contains(nameOf(path))) continue;
        const std::string bytes = read(input_ + path);
        index.push(Json::object({{"path", path}, {"length", bytes.size()}}));
        bundle += bytes;
    }
    if (index.empty()) return;
    write(folder + bundleName, bundle);
    write(folder + indexName, index.dump());
}

void UpdateHelper::generateManifest() const {
    for (const auto& [name, arch] : CODE_PACKAGES) {
        const std::string package = input_ + "res/" + name;
        if (files().exists(package)) write(fmt::format("{}code/{}/{}", served_, version_, name), read(package));
    }

    Json assets = Json::object();
    for (const std::string& key : files().list(served_)) {
        const std::string name = nameOf(key);
        const bool isCode = CODE_PACKAGES.contains(name);
        if (name == MANIFEST_NAME || name == FOLDER_NOTES || (isCode && key.find(version_) == std::string::npos))
            continue;
        const std::string bytes = read(served_ + key);
        Json entry = Json::object({{"md5", md5(bytes)},
                                   {"size", bytes.size()},
                                   {"compressed", !isCode && name.find(".zip") != std::string::npos},
                                   {"savePath", isCode ? "res/" + name : name}});
        assets.set(key, isCode ? entry.set("arch", CODE_PACKAGES.at(name)) : entry);
    }
    const Json manifest = Json::object({{"searchPaths", Json::array()},
                                        {"assets", assets},
                                        {"version", version_},
                                        {"luaModules", Json::array({"app.models.update.update_script"})}});
    write(served_ + MANIFEST_NAME, manifest.dump());
}

void UpdateHelper::keepRecords() const {
    const auto keep = [this](const std::string& path, std::string_view record) {
        write(fmt::format("{}ver_files/{}{}.manifest", root_, record, version_), read(path));
    };
    keep(served_ + MANIFEST_NAME, "ver_diff");
    for (const auto& [name, record] :
         {std::pair{"version_base.manifest", "ver_base"}, {"versionlist.manifest", "ver_list"}}) {
        if (files().exists(root_ + name)) {
            keep(root_ + name, record);
        } else {
            logInfo("{}{} is missing, so it is not kept", root_, name);
        }
    }
}

}  // namespace reef
