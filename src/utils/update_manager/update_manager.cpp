/*
 * Runs an update as a chain of steps, each started when the one before has ended. `updateCheck`
 * loads the installed manifest and the journal, asks the service and fills the fetch and removal
 * lists; the chain then waits for `update`, which downloads, verifies, splits bundles and
 * installs. `server_` carries the state of the assets through these steps and is what the journal
 * stores, while `fetchList_` and `verified_` last for one run. Callbacks are tied to `run_`, so
 * ending it cuts off an earlier chain. Near the end a rename turns the journal into the installed
 * manifest.
 */
#include "utils/update_manager/update_manager.h"

#include <algorithm>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/system/crypto.h"
#include "engine/system/device.h"
#include "engine/system/files.h"
#include "utils/http/http.h"
#include "utils/task_sch.h"
#include "utils/update_manager/bundle.h"
#include "utils/update_manager/download.h"

namespace reef {
namespace {

constexpr std::string_view VALUE_CHARACTERS = "-abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// The same set without its leading "-", which may stand in a value but not in a key.
constexpr std::string_view KEY_CHARACTERS = VALUE_CHARACTERS.substr(1);
constexpr const char* SIGNATURE_HEADER = "x-signature";
/// Far more than any manifest; a reply is held in memory before its signature can be checked.
constexpr std::size_t MAX_MANIFEST_BYTES = 16 << 20;
/// Ends the name under which an installed manifest that cannot be read is kept.
constexpr const char* DAMAGED_NAME = ".damaged";

// The architecture matters on iOS only, and there an asset that names none suits every device.
bool isSameArch(const Asset& asset) {
    if (device().platform() != Platform::Ios || asset.arch.empty()) return true;
    return asset.arch == (device().isArm64() ? "arm64" : "arm");
}

// The signature covers the body exactly as received, so it has to be checked on the raw text and
// not on a manifest that was parsed and dumped again.
bool isSigned(const std::string& body, const std::string& signature, const std::string& publicKey) {
    return ed25519::verify(fromBase64(publicKey).value_or(""), body, fromBase64(signature).value_or(""));
}

}  // namespace

// `http` and `tasks` are kept by reference and must outlive this object.
UpdateManager::UpdateManager(Settings settings, Http& http, TaskSch& tasks)
    : settings_(std::move(settings)), http_(http), tasks_(tasks) {}

template <class Item, class Step, class Done>
void UpdateManager::forEach(std::vector<Item> items, Step step, Done done) {
    // Both callbacks are guarded by the run, so an abandoned list neither touches members that the
    // next run has refilled nor reports its end.
    tasks_.addTask(std::move(items), run_.guard(std::move(step)), TaskSch::MAX_TIME_PER_FRAME, 0,
                   run_.guard(std::move(done)));
    tasks_.start();
}

void UpdateManager::updateCheck() {
    // Ends the old run before anything is cleared: its download callbacks hold references into
    // `fetchList_` and `server_`, and must not be called once these change.
    run_.end();
    fetchList_.clear();
    removalList_.clear();
    verified_.clear();
    bytesToFetch_ = bytesFetched_ = 0;
    loadAllVersion();
}

void UpdateManager::loadAllVersion() {
    files().createDirectory(settings_.writableRoot);
    local_ = Manifest::installed();
    // An installed manifest that cannot be read counts as none, as a damaged journal does: the package's own stands
    // for what is installed, and the service is asked afresh.
    if (!local_ && setAsideDamagedManifest()) local_ = Manifest::installed();
    if (!local_) return failWith(TYPE_VERSION, MANIFEST_NAME);

    const auto journal = files().read(journalPath());
    server_ = Manifest::parse(journal.value_or(""));
    // The journal alone can show that a newer package is needed, and then the service is not
    // asked. `getDownlUrl` can still take the page from `server_`.
    if (server_ && server_->needsNewerPackageThan(*local_)) return failWith(TYPE_BASE_VERSION);
    // A journal is of use only for a version other than the installed one. A usable one stays in
    // `server_`, to be compared with the service's reply.
    if (journal && (!server_ || !server_->isInstallable() || server_->version() == local_->version())) {
        server_.reset();
        files().remove(journalPath());
    }
    requestServerVersion();
}

bool UpdateManager::setAsideDamagedManifest() const {
    const std::string installed = pathOf(MANIFEST_NAME);
    // When the writable root has no such file, the unreadable manifest was found elsewhere. There
    // is nothing to move, and the check fails.
    if (!files().exists(installed)) return false;
    logInfo("{} cannot be read, so it is set aside as {}{}", installed, MANIFEST_NAME, DAMAGED_NAME);
    return files().rename(installed, installed + DAMAGED_NAME);
}

// Rebuilds the query from the pairs that can be read plainly. From "a=1&b=x%20y&=3" it keeps a=1
// and b=x, as a value ends at the first character outside its set and a pair without a key is
// dropped. The map sorts the keys and lets the last of several equal ones win. Needs `local_` to
// be loaded.
std::string UpdateManager::getTheUrl() const {
    const std::string_view url = settings_.versionUrl;
    // Without a "?" the mark is the end of the address, and the query taken after it is empty.
    const std::size_t mark = std::min(url.find('?'), url.size());
    std::map<std::string, std::string> query;
    for (const std::string_view pair : split(url.substr(std::min(mark + 1, url.size())), '&')) {
        const std::size_t equals = pair.find_first_not_of(KEY_CHARACTERS);
        if (equals == 0 || equals == std::string_view::npos || pair[equals] != '=') continue;
        const std::string_view rest = pair.substr(equals + 1);
        const std::string_view value = rest.substr(0, rest.find_first_not_of(VALUE_CHARACTERS));
        if (!value.empty()) query[std::string(pair.substr(0, equals))] = value;
    }
    // Set after the loop, so that these replace pairs of the same name in the configured address.
    query["version"] = local_->version();
    query["os"] = "android";

    std::string address(url.substr(0, mark));
    for (const auto& [key, value] : query)
        address += fmt::format("{}{}={}", address.size() == mark ? '?' : '&', key, value);
    return address;
}

void UpdateManager::requestServerVersion() {
    struct Reply {
        std::string body;
        std::string signature;
    };
    const auto reply = std::make_shared<Reply>();
    const std::string url = getTheUrl();
    auto report = run_.guard([this, url](std::uint64_t bytes) {
        dispatchEvent(EVENT_PROGRESS, {TYPE_VERSION, url, bytes});
    });
    const auto collect = [reply, report](std::optional<std::string_view> piece) mutable {
        // The append happens while the argument is evaluated, so the body grows even if the
        // guarded `report` does nothing any more.
        if (piece) report(reply->body.append(*piece).size());
        // The size is tested after the append, so the body can pass the limit of 16 << 20 =
        // 16,777,216 bytes by one piece before the sink answers false.
        return reply->body.size() <= MAX_MANIFEST_BYTES;
    };
    const auto noteSignature = [reply](int, const HttpHeaders& headers) {
        if (headers.contains(SIGNATURE_HEADER)) reply->signature = headers.at(SIGNATURE_HEADER);
    };
    http_.request(
        {.url = url, .sink = collect, .onHeaders = noteSignature, .callback = run_.guard([this, reply](int status) {
             if (status != HTTP_OK && status != HTTP_PARTIAL_CONTENT) return failWith(TYPE_VERSION, MANIFEST_NAME);
             responseDownloadVersion(reply->body, reply->signature);
         })});
}

bool UpdateManager::isBelieved(const std::string& body, const std::string& signature) const {
    // Has to come first: an empty key means that any manifest is believed, and a key that could
    // not be read must not be taken for that.
    if (settings_.held) return false;
    return settings_.publicKey.empty() || isSigned(body, signature, settings_.publicKey);
}

void UpdateManager::responseDownloadVersion(const std::string& body, const std::string& signature) {
    auto reply = isBelieved(body, signature) ? Manifest::parse(body) : std::nullopt;
    if (!reply) return failWith(TYPE_VERSION, MANIFEST_NAME);
    // Stored before the next test, so that a listener told of TYPE_BASE_VERSION can already ask
    // `getDownlUrl` for the page.
    downloadUrl_ = reply->text("downloadUrl");
    if (reply->needsNewerPackageThan(*local_)) return failWith(TYPE_BASE_VERSION);
    if (reply->version() == local_->version()) {
        server_ = std::move(reply);
        return finish();
    }
    // A journal of the same version is preferred to the reply, because its notes tell which files
    // are done. For another version the reply is saved as the new journal first, and `server_`
    // changes only if that worked.
    if (!server_ || server_->version() != reply->version()) {
        if (!reply->isInstallable()) return failWith(TYPE_VERSION, MANIFEST_NAME);
        if (!files().save(journalPath(), body)) return failWith(TYPE_VERSION);
        server_ = std::move(reply);
    }
    getNeedUpdateFiles();
}

void UpdateManager::getNeedUpdateFiles() {
    Keys keys;
    for (const auto& [key, asset] : server_->assets) {
        if (isSameArch(asset)) keys.push_back(key);
    }
    const auto compare = [this](const std::string& key) {
        Asset& asset = server_->assets.at(key);
        // A file that is installed already needs no download. Taking the larger state keeps a
        // DECOMPRESS_FINISH from the journal.
        if (local_->holds(key, asset)) asset.state = std::max(asset.state, Asset::DOWNLOAD_FINISH);
        if (asset.state != Asset::TO_FETCH) return;
        fetchList_.push_back(key);
        // With 400 of 1000 bytes noted, 600 are added. A note above the size adds 0 instead of
        // wrapping round. This is only the figure to show; `startDownload` measures the file
        // itself.
        bytesToFetch_ += asset.size - std::min(asset.downloaded, asset.size);
    };
    forEach(keys, compare, [this](bool finished) {
        if (!finished) return failWith(TYPE_VERSION, MANIFEST_NAME);
        for (const auto& [key, asset] : local_->assets) {
            // A new version brings its files under new keys, to the places of the old ones.
            const auto takesItsPlace = [&old = asset](const auto& entry) {
                return entry.second.savePath == old.savePath;
            };
            const auto isItsName = [&old = asset](const std::string& package) {
                return old.savePath.find(package) != std::string::npos;
            };
            const bool isNeeded = std::ranges::any_of(server_->assets, takesItsPlace) ||
                                  std::ranges::any_of(settings_.registerList, isItsName);
            // The installed manifest did not pass `isInstallable`, so its path is tested before it
            // can be deleted. The files are only listed here and go after the new manifest is in
            // place.
            if (!isNeeded && isSameArch(asset) && !server_->assets.contains(key) && isSafeRelativePath(asset.savePath))
                removalList_.push_back(asset.savePath);
        }
        dispatchEvent(EVENT_FINISH, TYPE_VERSION);
    });
}

void UpdateManager::update() {
    if (!local_) fail("please call check before update");
    // Without a manifest from the service, or with one of the installed version, there is nothing
    // to install and only the search paths are added.
    if (!server_ || server_->version() == local_->version()) return finish();
    if (!fetchList_.empty()) dispatchEvent(EVENT_FINISH, TYPE_DOWNLOAD);
    downloadOneFile(0);
}

void UpdateManager::downloadOneFile(std::size_t position) {
    // An empty list arrives here at once, so files that an earlier run downloaded are still
    // verified.
    if (position == fetchList_.size()) return startCheckFiles();
    const std::string& key = fetchList_[position];
    Asset& asset = server_->assets.at(key);
    const auto onProgress = [this, &key, &asset](std::uint64_t held, std::uint64_t added) {
        asset.downloaded = held;
        bytesFetched_ += added;
        dispatchEvent(EVENT_PROGRESS, {TYPE_RES, key, held, asset.size});
    };
    const auto onEnd = [this, position, &key, &asset](bool succeeded) {
        if (!succeeded) return failWith(TYPE_RES, key);
        asset.state = Asset::DOWNLOAD_FINISH;
        // Noted after each file, before the next one starts, so that an interruption does not lose
        // the files already finished.
        if (!writeJournal()) return failWith(TYPE_RES, key);
        downloadOneFile(position + 1);
    };
    startDownload(
        http_, {server_->text("packageUrl") + key, pathOf(asset.savePath) + TEMP_NAME, asset.size, onProgress, onEnd},
        run_.watch());
}

void UpdateManager::startCheckFiles() {
    // Takes all changed assets and not just `fetchList_`, since files that the journal calls
    // finished are not trusted without a digest either.
    const Keys changed = changedAssets();
    const auto failed = std::make_shared<Keys>();
    const auto check = [this, failed](const std::string& key) {
        if (!checkFile(key)) failed->push_back(key);
    };
    // If the task did not finish, all of them count as failed, as some may not have been looked
    // at.
    forEach(changed, check,
            [this, changed, failed](bool finished) { onCheckComplete(changed, finished ? *failed : changed); });
}

bool UpdateManager::checkFile(const std::string& key) {
    Asset& asset = server_->assets.at(key);
    const std::string path = pathOf(asset.savePath);
    // A partial file is the newer one and goes first. Without it, the file in its final place is
    // tested, such as a bundle that an earlier run had already renamed.
    const bool isPartial = files().exists(path + TEMP_NAME);
    const auto bytes = files().read(isPartial ? path + TEMP_NAME : path);
    if (!bytes || md5(*bytes) != asset.md5) {
        // Clearing the notes and removing the partial file makes the next run fetch from the first
        // byte. A file in the final place is left alone.
        asset.state = Asset::TO_FETCH;
        asset.downloaded = 0;
        files().remove(path + TEMP_NAME);
        return false;
    }
    // An earlier bundle may have to be split again, so no later one may count as split.
    asset.state = Asset::DOWNLOAD_FINISH;
    // Only a partial file still has to be renamed, so one that was verified in its final place is
    // not entered.
    if (isPartial) verified_.insert(asset.savePath);
    dispatchEvent(EVENT_PROGRESS, {TYPE_CHECK, key});
    return true;
}

void UpdateManager::onCheckComplete(const Keys& checked, const Keys& failed) {
    // The journal is written first even when files have failed, as it must record that they are to
    // be fetched again. Dropping both manifests then forces a new `updateCheck` before the next
    // `update`.
    if (!writeJournal() || !failed.empty()) {
        local_.reset();
        server_.reset();
        return dispatchEvent(EVENT_FAILURE, {.type = TYPE_CHECK, .failedFiles = failed});
    }
    dispatchEvent(EVENT_FINISH, TYPE_CHECK);
    for (const std::string& key : checked) {
        const std::string& savePath = server_->assets.at(key).savePath;
        // Bundles are moved now because `Bundle::open` reads them under their final name. The
        // other verified files keep their temporary names until the installation.
        if (key.find("patch_") == std::string::npos || !verified_.contains(savePath)) continue;
        // Not a failure of the splitting, whose retry would take an older, unverified file of that name.
        if (!files().rename(pathOf(savePath) + TEMP_NAME, pathOf(savePath))) return failWith(TYPE_RES, key);
    }
    startDecompressFiles();
}

void UpdateManager::startDecompressFiles() {
    if (!local_ || !server_) fail("please call check before update");
    // Worked out afresh on each call. `decompressOneFile` comes back here after marking its bundle
    // as split, so the list shrinks until it is empty. A call after a failed split goes on with
    // the bundles that are left.
    Keys bundles = changedAssets();
    std::erase_if(bundles, [this](const std::string& key) {
        const Asset& asset = server_->assets.at(key);
        return !asset.compressed || asset.state == Asset::DECOMPRESS_FINISH;
    });
    if (bundles.empty()) return finishDecompressFiles();
    // The lowest save path in text order goes first: patch_1_0_2.zip before patch_1_0_3.zip. Where
    // both carry the same path, the file of the later one stays.
    decompressOneFile(
        std::ranges::min(bundles, {}, [this](const std::string& key) { return server_->assets.at(key).savePath; }));
}

void UpdateManager::decompressOneFile(const std::string& key) {
    Asset& asset = server_->assets.at(key);
    auto opened = Bundle::open(settings_.writableRoot, asset.savePath);
    if (!opened) return failWith(TYPE_DECOMPRESS, asset.savePath);

    const auto bundle = std::make_shared<const Bundle>(std::move(*opened));
    // Shared by all steps and the end of the task. After the first failed entry the rest are
    // skipped, and `install` is not called, so the bundle remains for another try.
    const auto isWhole = std::make_shared<bool>(true);
    const auto extract = [this, &asset, bundle, isWhole](const Bundle::Entry& entry) {
        *isWhole = *isWhole && bundle->extract(entry);
        if (*isWhole)
            dispatchEvent(EVENT_PROGRESS,
                          {TYPE_DECOMPRESS, asset.savePath, entry.offset + entry.length, bundle->size()});
    };
    forEach(bundle->entries(), extract, [this, &asset, bundle, isWhole](bool finished) {
        if (!finished || !*isWhole || !bundle->install()) return failWith(TYPE_DECOMPRESS, asset.savePath);
        // Marked only after `install` has worked, since a bundle with this state is not split
        // again.
        asset.state = Asset::DECOMPRESS_FINISH;
        if (!writeJournal()) return failWith(TYPE_DECOMPRESS, asset.savePath);
        startDecompressFiles();
    });
}

void UpdateManager::finishDecompressFiles() {
    dispatchEvent(EVENT_FINISH, TYPE_INSTALL);
    for (const std::string& name : settings_.renameList) {
        const std::string savePath = "res/" + name;
        if (!verified_.contains(savePath)) continue;
        if (!files().rename(pathOf(savePath) + TEMP_NAME, pathOf(savePath))) return failWith(TYPE_DECOMPRESS, savePath);
        // Forgotten once renamed: a retry through `startDecompressFiles` would otherwise look for
        // a temporary file that is gone.
        verified_.erase(savePath);
    }
    // This rename is the moment at which the new version counts as installed.
    if (!files().rename(journalPath(), pathOf(MANIFEST_NAME))) return failWith(TYPE_DECOMPRESS, MANIFEST_NAME);
    // Old files go last, because until the rename above the installed manifest still refers to
    // them. Whether a removal works does not change the result.
    for (const std::string& savePath : removalList_) files().remove(pathOf(savePath));
    finish();
}

void UpdateManager::finish() {
    (server_ ? server_ : local_)->addSearchPaths(settings_.writableRoot);
    dispatchEvent(EVENT_FINISH, TYPE_FINISH);
}

std::string UpdateManager::getDownlUrl() const {
    // The page from the latest reply or from `setDownlUrl` wins; the manifest in `server_`, which
    // may be the journal's, is asked only when there is none.
    return downloadUrl_.empty() && server_ ? server_->text("downloadUrl") : downloadUrl_;
}

void UpdateManager::cleanDirectory(const std::string& writableRoot) {
    for (const char* folder : {"src/", "res/", "pb/"}) files().removeDirectory(writableRoot + folder);
    files().remove(writableRoot + MANIFEST_NAME);
}

// Needs both manifests. The assets come in the order of their keys, whatever their state, so split
// bundles are among them.
UpdateManager::Keys UpdateManager::changedAssets() const {
    Keys keys;
    for (const auto& [key, asset] : server_->assets) {
        if (isSameArch(asset) && !local_->holds(key, asset)) keys.push_back(key);
    }
    return keys;
}

bool UpdateManager::writeJournal() const {
    return files().save(journalPath(), server_->dump());
}

}  // namespace reef
