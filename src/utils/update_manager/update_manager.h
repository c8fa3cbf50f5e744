#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/event_dispatcher.h"
#include "utils/update_manager/manifest.h"

namespace reef {

class Bundle;
class Http;
class TaskSch;

/// Brings the downloadable content up to the version that the version service names: check, download, verify, split,
/// install. With a publisher's key, only a manifest that it has signed is believed; without one, any manifest is, as
/// a version service that signs nothing needs. Either way only bytes that match the manifest's digests are installed.
/// Every step is noted in a journal, so an interrupted update goes on where it stopped.
class UpdateManager : public EventDispatcher {
public:
    enum Type {
        TYPE_VERSION,
        TYPE_BASE_VERSION,
        TYPE_DOWNLOAD,
        TYPE_RES,
        TYPE_CHECK,
        TYPE_DECOMPRESS,
        TYPE_INSTALL,
        TYPE_FINISH
    };

    struct Progress {
        Type type;
        std::string path;
        /// Bytes of this reply, file or bundle.
        std::uint64_t done = 0;
        std::uint64_t size = 0;
    };
    struct Failure {
        Type type;
        std::string path;
        std::vector<std::string> failedFiles;
    };

    static constexpr Event<Progress> EVENT_PROGRESS{"EVENT_PROGRESS"};
    /// `TYPE_VERSION` asks for a call of `update`; `TYPE_FINISH` says that the content is current.
    static constexpr Event<Type> EVENT_FINISH{"EVENT_FINISH"};
    static constexpr Event<Failure> EVENT_FAILURE{"EVENT_FAILURE"};

    struct Settings {
        /// Ends in "/".
        std::string writableRoot;
        std::string versionUrl;
        /// The publisher's Ed25519 key, in base64. Empty when the version service signs nothing.
        std::string publicKey;
        /// True while the key is unknown, as its file cannot be read: no manifest is believed, signed or not.
        bool held = false;
        /// The code packages that this device runs, and those that an installation puts in place.
        std::vector<std::string> registerList;
        std::vector<std::string> renameList;
    };

    UpdateManager(Settings settings, Http& http, TaskSch& tasks);

    /// Abandons any earlier run and starts a new one.
    void updateCheck();
    void update();
    /// Splits every bundle that is not yet split, and installs.
    void startDecompressFiles();

    /// The page of a whole new package; empty when none is known.
    std::string getDownlUrl() const;
    void setDownlUrl(std::string url) { downloadUrl_ = std::move(url); }
    const std::optional<Manifest>& getLocalVersion() const { return local_; }
    const std::optional<Manifest>& getServerVersion() const { return server_; }
    std::uint64_t getNeedUpdateSize() const { return bytesToFetch_; }
    std::uint64_t getHadUpdateSize() const { return bytesFetched_; }

    /// Removes what updates have installed, so that the next start finds only the package's own files.
    static void cleanDirectory(const std::string& writableRoot);

private:
    using Keys = std::vector<std::string>;

    void loadAllVersion();
    /// Moves an installed manifest that cannot be read out of the way of the package's own. False when there is none.
    bool setAsideDamagedManifest() const;
    std::string getTheUrl() const;
    void requestServerVersion();
    void responseDownloadVersion(const std::string& body, const std::string& signature);
    void getNeedUpdateFiles();
    void downloadOneFile(std::size_t position);
    void startCheckFiles();
    bool checkFile(const std::string& key);
    void onCheckComplete(const Keys& checked, const Keys& failed);
    void decompressOneFile(const std::string& key);
    void finishDecompressFiles();
    void finish();

    /// The assets for this device that differ from the installed ones.
    Keys changedAssets() const;
    /// Hands each item to `step` on the task runner, then calls `done`, unless the run was abandoned.
    template <class Item, class Step, class Done>
    void forEach(std::vector<Item> items, Step step, Done done);
    bool writeJournal() const;
    /// Without a publisher's key every manifest is, as the application says at its start.
    bool isBelieved(const std::string& body, const std::string& signature) const;
    std::string pathOf(const std::string& relative) const { return settings_.writableRoot + relative; }
    std::string journalPath() const { return pathOf(MANIFEST_NAME) + TEMP_NAME; }
    void failWith(Type type, std::string path = {}) { dispatchEvent(EVENT_FAILURE, {type, std::move(path)}); }

    Settings settings_;
    Http& http_;
    TaskSch& tasks_;
    std::optional<Manifest> local_;
    /// The service's manifest, or the journal that stands for it.
    std::optional<Manifest> server_;
    std::string downloadUrl_;
    Keys fetchList_;
    Keys removalList_;
    /// The save paths whose partial files passed this run's verification.
    std::set<std::string> verified_;
    std::uint64_t bytesToFetch_ = 0;
    std::uint64_t bytesFetched_ = 0;
    Lifetime run_;
};

}  // namespace reef
