/*
 * Takes content updates through their whole path: the builder packs files, the server offers them,
 * and a client checks, downloads, verifies, splits the bundles and restarts into the login view.
 * Tests publish first and then start the client's check, altering the served files, the replies or
 * the disk in between. A failed stage ends at a retry alert, and tapping it goes on from what is
 * already held. Journal and partly loaded files in the client's folder link one attempt to the
 * next, so wiping that folder is what makes a round independent. The last test runs the real
 * launcher as a process of its own.
 */
#include <cstdio>
#include <filesystem>
#include <future>

#include "app/controllers/update_ctrl.h"
#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/render/sprite_frame.h"
#include "engine/system/crypto.h"
#include "main/code_package.h"
#include "server/content_service.h"
#include "server/version_service.h"
#include "support/game_test.h"
#include "support/system_probes.h"
#include "update_helper/update_helper.h"

namespace reef::test {
namespace {

using Contents = std::map<std::string, std::string>;
using testing::ElementsAre;

constexpr const char* VERSION_PATH = "/cdnApi.php";
// A bundle and its index carry the version twice, with dots in the folder and underscores in the
// name.
constexpr const char* BUNDLE = "patch/1.0.3/patch_1_0_3.zip";
constexpr const char* INDEX = "patch/1.0.3/patch_config_1_0_3.json";
// The code package game.zip is served on its own and the other three files form the bundle. That
// bundle is 10, 6 and 0 bytes long, 16 in all, a number on which the ranges and index lengths
// below depend.
const Contents CHANGES{
    {"res/a.txt", "first file"}, {"res/deep/b.txt", "second"}, {"res/empty.txt", ""}, {"res/game.zip", "new code"}};

/// A publisher, with the builder's working folder, and a client that updates from what they serve.
class Update : public GameTest {
protected:
    /// Runs the builder over these files, and serves the result.
    void publish(const Contents& changes, const std::string& version = UpdateHelper::BUILD_VERSION) {
        const std::string work = UpdateHelper::workingRootOf(dataPath());
        // Clears the files of an earlier release, which would otherwise be packed into this one
        // too. The served content is not cleared, so several releases can stand side by side.
        disk.removeDirectory(work + "output/");
        for (const auto& [path, bytes] : changes) disk.write(work + "output/" + path, bytes);
        // The build's own version is packed through the application's normal run, any other by
        // calling the helper directly with that version.
        options.switches.USE_ASSETS = version == UpdateHelper::BUILD_VERSION;
        startApp();
        // The started app keeps its own switches, so the options can be reset here. The next start
        // is then an ordinary client and not a builder.
        options.switches.USE_ASSETS = false;
        // The constructor does all the work, so the object is thrown away. The cast to void also
        // gives both branches the same type.
        app->switches.USE_ASSETS ? app->run() : void(UpdateHelper(work, version));
        for (const std::string& file : disk.list(work + "update_files/"))
            serve(file, *readFile(work + "update_files/" + file));
    }

    void serve(const std::string& key, std::string_view bytes) { disk.write(contentPath() + key, bytes); }
    std::string served(const std::string& key) const { return readFile(contentPath() + key).value(); }

    /// Replaces a served file, and vouches for it in the manifest.
    void serveSigned(const std::string& key, const std::string& bytes) {
        Json manifest = *Json::parse(served(MANIFEST_NAME));
        Json assets = manifest["assets"];
        // Digest and size are brought in line with the new bytes. A doctored file then passes
        // verification, and the test reaches the stage behind it.
        assets.set(key, Json(assets[key]).set("md5", md5(bytes)).set("size", bytes.size()));
        serve(MANIFEST_NAME, manifest.set("assets", assets).dump());
        serve(key, bytes);
    }

    // Starts the client again, so the check begins from what lies on the disk and not from
    // anything held in memory.
    void check() {
        startEmpty();
        viewManager->showView(UPDATE_VIEW);
    }

    /// False when the retry alert comes instead of the login view.
    bool succeeds() {
        // Waits for either outcome, for at most 30 seconds. If neither comes, the result is false
        // as well.
        player.waitFor([] { return viewManager->isOpen(LOGIN_VIEW) || viewManager->isOpen("UPDATE_FAILURE"); }, 30);
        return viewManager->isOpen(LOGIN_VIEW);
    }

    void retryUntilDone() {
        for (int retries = 0; !succeeds(); ++retries) {
            // Four taps are allowed. A fifth failure ends the loop, so an update that can never
            // finish does not run for ever.
            ASSERT_LT(retries, 4);
            player.tap("btnOk");
        }
    }

    /// Those of the changed files that are in place, with their bytes.
    Contents installed() const {
        Contents found;
        for (const auto& [path, bytes] : CHANGES) {
            if (const auto held = readFile(root + path)) found[path] = *held;
        }
        return found;
    }

    void wipeClient() {
        // The app is stopped before its folder is deleted, so that it cannot write into it
        // afterwards. What the server offers is untouched.
        stop();
        disk.removeDirectory(root);
    }

    server::VersionService& versions = server.feature<server::VersionService>();
    const std::string root = dataPath() + "fishData/";
    // A file access of the test's own, usable while no app is running.
    Files disk{packagePath(), dataPath()};
};

TEST_F(Update, CurrentContentLeadsStraightToTheLoginView) {
    // The journal of an update with nothing left to do. The client finishes it, which is why it
    // asks with version 1.0.1 and the file is gone afterwards.
    installFile("version.manifest.upd", R"({"version": "1.0.1", "assets": {}})");
    launch();
    player.waitFor(LOGIN_VIEW);
    const auto asked = server.web().received(VERSION_PATH);
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked[0].text("version"), "1.0.1");
    EXPECT_EQ(asked[0].text("imei"), device().identifier());
    EXPECT_FALSE(readFile(root + "version.manifest.upd"));
}

TEST_F(Update, BundlesOfSeveralVersionsInstallInOrderAndAreNotFetchedAgain) {
    // Both releases contain res/a.txt. Only when 1.0.2 is installed before 1.0.3 does it end as
    // the newer text.
    publish({{"res/a.txt", "outdated"}, {"res/deep/b.txt", "second"}}, "1.0.2");
    publish({{"res/a.txt", "first file"}, {"res/empty.txt", ""}, {"res/game.zip", "new code"}});
    // A partial file that belongs to no release on offer. It must not be turned into a finished
    // one.
    installFile("res/game_arm64.zip.upd", "left by an abandoned update");
    check();
    ASSERT_TRUE(succeeds());
    EXPECT_EQ(installed(), CHANGES);
    EXPECT_FALSE(readFile(root + "res/game_arm64.zip"));
    EXPECT_FALSE(readFile(root + "patch_1_0_3.zip"));

    publish({{"res/c.txt", "third"}}, "1.0.4");
    // Forgets the requests of the first update, so the last check sees only whether the second one
    // fetched the old bundle again.
    server.web().forgetReceived();
    check();
    ASSERT_TRUE(succeeds());
    EXPECT_EQ(readFile(root + "res/c.txt"), "third");
    EXPECT_EQ(installed(), CHANGES);
    EXPECT_TRUE(server.web().received(std::string("/content/") + BUNDLE).empty());
}

TEST_F(Update, ABundleLeftBehindIsSplitAgainAfterAnEarlierOneThatHadToBe) {
    publish({{"res/a.txt", "outdated"}}, "1.0.2");
    publish({{"res/a.txt", "first file"}});
    Manifest journal = *Manifest::parse(served(MANIFEST_NAME));
    for (auto& [key, asset] : journal.assets) {
        // The journal claims that every asset is finished, while on the disk only the newer bundle
        // lies unsplit and res/a.txt is missing.
        asset.state = asset.compressed ? Asset::DECOMPRESS_FINISH : Asset::DOWNLOAD_FINISH;
    }
    const Json text = Json::parse(journal.dump())->set("packageUrl", server.feature<server::ContentService>().url());
    installFile("version.manifest.upd", text.dump());
    installFile("patch_1_0_3.zip", served(BUNDLE));
    check();
    retryUntilDone();
    // The older bundle has to be fetched and split first. Had the newer one been split before it
    // and not again, the file would read as outdated.
    EXPECT_EQ(readFile(root + "res/a.txt"), "first file");
}

TEST_F(Update, ACutDownloadResumesFromTheBytesHeld) {
    publish(CHANGES);
    const std::string path = std::string("/content/") + BUNDLE;
    server.web().replyTo(path).cut(6).once();
    check();
    ASSERT_FALSE(succeeds());
    // The server error on the retry must not cost the six bytes already held.
    server.web().replyTo(path).failWithStatus(500).once();
    player.tap("btnOk");
    retryUntilDone();
    // Six bytes are held, at positions 0 to 5, so the request begins at 6. Its end is the bundle's
    // size of 16.
    EXPECT_EQ(server.web().received(path).back().header("range"), "bytes=6-16");
    EXPECT_EQ(installed(), CHANGES);
}

TEST_F(Update, HostileRepliesInstallNothing) {
    // The altered index gets a matching digest, so the failure comes from reading it and not from
    // verification. The returned lambda keeps its own copy of the pointer, as it runs later.
    const auto withIndex = [this](const char* index) { return [=, this] { serveSigned(INDEX, index); }; };
    const auto withSavePath = [this](std::string path) {
        return [=, this] { serve(MANIFEST_NAME, replaceAll(served(MANIFEST_NAME), "res/game.zip", path)); };
    };
    // This lies beside the client's folder, exactly where ../escaped leads from inside it. One
    // path can thus serve the climbing and the absolute cases.
    const std::string escaped = dataPath() + "escaped";
    // Doubled braces stand for single ones in the format, so the result is a list with one entry.
    const std::string absoluteIndex = fmt::format(R"([{{"path": "{}", "length": 16}}])", escaped);
    const std::string bundlePath = std::string("/content/") + BUNDLE;
    const struct {
        const char* what;
        std::function<void()> arrange;
        const char* text;
    } cases[] = {
        {"another publisher's key", [&] { options.keys.set("updatePublicKey", toBase64(std::string(32, 'k'))); },
         "UPDATE_VERSION_FAIL"},
        {"no signature",
         [&] {
             server.web().route(VERSION_PATH,
                                [&](const auto&) { return server::HttpResponse{.body = served(MANIFEST_NAME)}; });
         },
         "UPDATE_VERSION_FAIL"},
        {"no version", [&] { serve(MANIFEST_NAME, R"({"assets": {}})"); }, "UPDATE_VERSION_FAIL"},
        {"a save path that climbs", withSavePath("../escaped"), "UPDATE_VERSION_FAIL"},
        {"an absolute save path", withSavePath(escaped), "UPDATE_VERSION_FAIL"},
        {"a wrong digest", [&] { serve(BUNDLE, "forged, same len"); }, "UPDATE_VERIFY_FAIL"},
        {"a cut body", [&] { server.web().replyTo(bundlePath).cut(3).once(); }, "UPDATE_ASSETS_FAIL"},
        {"an error page", [&] { server.web().replyTo(bundlePath).failWithStatus(503).once(); }, "UPDATE_ASSETS_FAIL"},
        {"an ignored range",
         [&] {
             // Five bytes are held, but the reply is the whole bundle from its beginning.
             // Appending it would give 21 bytes in place of 16.
             installFile("patch_1_0_3.zip.upd", "first");
             server.web().replyTo(bundlePath).replaceBytes(served(BUNDLE)).once();
         },
         "UPDATE_ASSETS_FAIL"},
        {"an index path that climbs", withIndex(R"([{"path": "../escaped", "length": 16}])"), "UPDATE_DECOMPRESS_FAIL"},
        {"an absolute index path", withIndex(absoluteIndex.c_str()), "UPDATE_DECOMPRESS_FAIL"},
        {"an index longer than its bundle", withIndex(R"([{"path": "res/a.txt", "length": 17}])"),
         "UPDATE_DECOMPRESS_FAIL"},
        {"a short index", withIndex(R"([{"path": "res/a.txt", "length": 10}])"), "UPDATE_DECOMPRESS_FAIL"},
        {"an index that is no list", withIndex("{}"), "UPDATE_DECOMPRESS_FAIL"},
    };
    for (const auto& [what, arrange, text] : cases) {
        SCOPED_TRACE(what);
        wipeClient();
        options.keys = {};
        // Undoes the route that the unsigned case leaves behind.
        server.web().route(VERSION_PATH, [&](const auto& request) { return versions.serve(request); });
        publish(CHANGES);
        // Comes after publishing, which would otherwise overwrite the altered files, and before
        // the check that is to meet them.
        arrange();
        check();
        ASSERT_FALSE(succeeds());
        EXPECT_TRUE(player.sees(_LANG(text)));
        EXPECT_EQ(installed(), Contents());
        // Neither the file nor its temporary form may appear outside, so the path has to be
        // refused before the first write.
        EXPECT_FALSE(readFile(escaped) || readFile(escaped + TEMP_NAME));
    }
}

TEST_F(Update, AnInstalledManifestThatCannotBeReadIsSetAsideAndThePackagesOwnCounts) {
    publish(CHANGES);
    // The text breaks off inside a digest, as after an interrupted write.
    const std::string cut = R"({"version": "1.0.2", "assets": {"res/a.txt": {"md5": "0a1)";
    for (const std::string& damaged : {cut, std::string()}) {
        SCOPED_TRACE(damaged.empty() ? "an empty one" : "a cut one");
        wipeClient();
        installFile(MANIFEST_NAME, damaged);
        server.web().forgetReceived();
        check();
        ASSERT_TRUE(succeeds());
        EXPECT_EQ(installed(), CHANGES);
        EXPECT_EQ(server.web().received(VERSION_PATH).at(0).text("version"), "1.0.1") << "the package's version";
        EXPECT_EQ(Manifest::installed()->version(), "1.0.3");
        // The damaged file is kept under another name with its bytes unchanged, even when it is
        // empty.
        EXPECT_EQ(readFile(root + MANIFEST_NAME + ".damaged"), damaged);
    }
}

TEST_F(Update, WithoutAKeyAnUnsignedManifestIsBelievedButEveryFileIsStillChecked) {
    // Passes on only the body of the service's reply, and the signature is lost with the rest.
    const auto unsigned_ = [&](const auto& request) {
        return server::HttpResponse{.body = versions.serve(request).body};
    };
    const auto toldUnsigned = [this] {
        return std::ranges::count_if(log(), [](const auto& line) { return line.find("updates are unsigned") == 0; });
    };
    // As in the play build, whose log falls silent after the start.
    options.switches.releaseBuild = true;
    for (const bool isForged : {false, true}) {
        SCOPED_TRACE(isForged ? "a forged bundle" : "a sound one");
        wipeClient();
        options.keys.set("updatePublicKey", "");
        server.web().route(VERSION_PATH, unsigned_);
        publish(CHANGES);
        if (isForged) serve(BUNDLE, "forged, same len");
        // The log goes on through both rounds, so only the difference belongs to this one.
        const auto toldBefore = toldUnsigned();
        check();
        EXPECT_EQ(succeeds(), !isForged);
        EXPECT_EQ(installed(), isForged ? Contents() : CHANGES);
        if (isForged) {
            EXPECT_TRUE(player.sees(_LANG("UPDATE_VERIFY_FAIL")));
            player.tap("btnOk");
            // The retry must not accept the bundle that was refused a moment ago.
            ASSERT_FALSE(succeeds());
        }
        EXPECT_EQ(toldUnsigned() - toldBefore, isForged ? 1 : 2)
            << "once at each start, the one after the installation too";
    }
}

TEST_F(Update, AKeysFileThatCannotBeReadHoldsEveryUpdateEvenWhereTheStatusIsAnswered) {
    expectWarning("keys.json cannot be read");
    const std::string key = versions.publicKey();
    const struct {
        const char* what;
        std::function<void()> damage;
    } cases[] = {
        {"no closing brace",
         [this] {
             options.beforeStart = [this] {
                 // Runs after the regular keys file has been written and cuts it just before its
                 // last brace.
                 const std::string keys = readFile(root + "keys.json").value();
                 installFile("keys.json", keys.substr(0, keys.rfind('}')));
             };
         }},
        {"no file at all", [this] { options.beforeStart = [this] { files().remove(root + "keys.json"); }; }},
        {"the key in a list", [&] { options.keys.set("updatePublicKey", Json::array({key})); }},
        {"a key that is no text", [&] { options.keys.set("updatePublicKey", true); }},
    };
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        wipeClient();
        server.web().forgetReceived();
        options.keys = {};
        // Cleared before publishing, because the builder starts the app as well and would meet the
        // damage of the previous round. For the same reason the new damage is done only after
        // publishing.
        options.beforeStart = {};
        server.web().route(VERSION_PATH, [&](const auto& request) {
            return server::HttpResponse{.body = versions.serve(request).body};
        });
        publish(CHANGES);
        // Whoever answers in the server's place answers the version status, signed or not.
        server.web().replaceReply("getCdnStatus", Json::object({{"cdnStatus", true}, {"version", "1.0.3"}}));
        damage();
        launch();
        // The long wait shows that the message holds the game and does not give way to an update
        // after a while.
        player.waitForText(_LANG("LOGIN_KEYS_UNREADABLE_TITLE")).wait(30);
        EXPECT_TRUE(player.sees(_LANG("LOGIN_KEYS_UNREADABLE_TITLE")));
        EXPECT_FALSE(viewManager->isOpen(UPDATE_VIEW));
        EXPECT_TRUE(server.web().received(VERSION_PATH).empty()) << "no version is asked for";
        EXPECT_TRUE(
            std::ranges::none_of(log(), [](const auto& line) { return line.starts_with("updates are unsigned"); }));

        // And should the update screen open all the same, it believes no manifest.
        check();
        EXPECT_FALSE(succeeds());
        EXPECT_EQ(installed(), Contents());
    }
}

TEST_F(Update, WhenSplittingFailsTwiceTheNextRetryChecksAgain) {
    publish(CHANGES);
    // The index passes its digest but is no list, so splitting fails each time, whatever is
    // fetched.
    serveSigned(INDEX, "{}");
    check();
    // The count of version requests at each failure. The first retry only splits again and leaves
    // it at 1, while the second starts over with a new check and makes it 2.
    for (const std::size_t checks : {1, 1, 2}) {
        ASSERT_FALSE(succeeds());
        EXPECT_EQ(server.web().received(VERSION_PATH).size(), checks);
        player.tap("btnOk");
    }
}

class TroubledUpdate : public Update, public testing::WithParamInterface<DiskTrouble> {};

TEST_P(TroubledUpdate, EndsWhollyOnTheNewVersionWhicheverFileOperationIsStruck) {
    publish(CHANGES);
    int operation = 0;
    // Each round lets the next file operation fail, beginning with number 0. The loop ends with
    // the first round that finishes before its number is reached, so by then each operation of the
    // update has been struck once.
    for (bool wasStruck = true; wasStruck; ++operation) {
        SCOPED_TRACE(operation);
        wipeClient();
        // The client is started before the trouble is arranged, so the counting begins with the
        // update and not with the start.
        startEmpty();
        const auto struck = causeDiskTrouble(GetParam(), operation);
        controller<UpdateCtrl>()->checkUpdate();
        // Either outcome is fine here, as some operations can fail without stopping the update.
        // The call only waits for the end.
        succeeds();
        wasStruck = *struck;
        // Even right after the failure, a file that is in place must be complete. A half-written
        // one would show here.
        for (const auto& [path, bytes] : installed()) ASSERT_EQ(bytes, CHANGES.at(path));

        // After a power cut the client has to start again from the disk. With a full disk it is
        // still running and only needs its retry.
        if (GetParam() == DiskTrouble::PowerCut) check();
        retryUntilDone();
        ASSERT_EQ(installed(), CHANGES);
        ASSERT_EQ(Manifest::installed()->version(), "1.0.3");
    }
    // Were no operation ever struck, the loop would end after one round and prove nothing.
    EXPECT_GT(operation, 20);
}

INSTANTIATE_TEST_SUITE_P(, TroubledUpdate, testing::Values(DiskTrouble::FullDisk, DiskTrouble::PowerCut),
                         [](const auto& test) {
                             return test.param == DiskTrouble::FullDisk ? "FullDisk" : "PowerCut";
                         });

TEST_F(Update, ContentForANewerPackageLeadsToItsPageButNeverToAnythingElse) {
    // Only the web address may be opened. The file address and the empty one open nothing, yet the
    // game quits in all three cases.
    for (const std::string address : {"https://example.org/get", "file:///etc/passwd", ""}) {
        versions.additions.set("baseVersion", "1.2.0").set("downloadUrl", address);
        installFile("res/a.txt", "from an earlier update");
        check();
        player.waitFor(UPDATE_NEW_VIEW).tap("btnReplace");
        EXPECT_EQ(virtualDevice().openedUrls().size(), address.starts_with("https") ? 1U : 0U);
        // The file installed above is gone: content of an earlier update does not stay for the
        // newer package.
        EXPECT_EQ(installed(), Contents());
        EXPECT_TRUE(engine().isQuitting());
    }
}

TEST_F(Update, AnOutdatedLastVersionCoversTheLoginViewAfterTheInstallation) {
    publish(CHANGES);
    // Unlike baseVersion, this does not prevent the update. The files are installed first, and the
    // notice then lies over the login view.
    versions.additions.set("lastVersion", "1.1.9");
    check();
    ASSERT_TRUE(succeeds());
    player.tap("btnReplace");
    EXPECT_TRUE(engine().isQuitting());
}

TEST_F(Update, TheBuilderNamesTheFolderThatItMisses) {
    options.switches.USE_ASSETS = true;
    startApp();
    EXPECT_THAT([] { app->run(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("runtime/ios/assets/output/")));
}

TEST_F(Update, TheBuilderKeepsTheRecordsThatExistAndNamesOneThatItCannotCopy) {
    const std::string work = UpdateHelper::workingRootOf(dataPath());
    disk.write(work + "version_base.manifest", "before");
    publish({{"res/game.zip", "new code"}, {"res/.DS_Store", "notes"}});
    // Only the code package changed, so there is no bundle, and the .DS_Store file is left out.
    EXPECT_THAT(disk.list(work + "update_files/"), testing::UnorderedElementsAre("code/1.0.3/game.zip", MANIFEST_NAME));
    EXPECT_THAT(disk.list(work + "ver_files/"),
                testing::UnorderedElementsAre("ver_diff1.0.3.manifest", "ver_base1.0.3.manifest"));
    EXPECT_EQ(readFile(work + "ver_files/ver_base1.0.3.manifest"), "before");

    // A directory under the name of the record makes the copy fail, and the message has to name
    // that path.
    disk.createDirectory(work + "ver_files/ver_base1.0.4.manifest");
    EXPECT_THAT([&] { void(UpdateHelper(work, "1.0.4")); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("ver_base1.0.4.manifest")));
}

TEST_F(Update, TheBarFollowsEachStageAndWithinOneNeverGoesBack) {
    // The client's own check never gets an answer and so cannot change the progress while the test
    // sets it by hand.
    server.web().replyTo(VERSION_PATH).withhold();
    check();
    const auto show = [](UpdateModel::Type stage, std::uint64_t done, std::uint64_t total) {
        UpdateModel& progress = modelOf<UpdateCtrl>();
        progress.setUpdateType(stage);
        progress.setTotalSize(total);
        progress.setCurrentSize(done);
        return Player::textOf("txtTitle");
    };
    // 2,000,000 bytes are 1.9 MB of 1,048,576 bytes and 4,000,000 are 3.8, and both are cut to
    // whole numbers.
    EXPECT_EQ(show(UpdateModel::Type::assets, 2'000'000, 4'000'000), "Downloading 1 MB of 3 MB");
    EXPECT_EQ(show(UpdateModel::Type::decompress, 999, 1000), "Installing 99%");
    // 10 of 1000 would be 1%, but within the same stage the bar stays at the 99% it has reached.
    EXPECT_EQ(show(UpdateModel::Type::decompress, 10, 1000), "Installing 99%");
    // A total of 0 gives no text, so nothing is divided by it.
    EXPECT_EQ(show(UpdateModel::Type::check, 0, 0), "");
}

TEST_F(Update, TheRealLauncherRunsNewCodeTextAndImageAtOnceAndAtTheNextStart) {
    Json texts = *Json::parse(*readFile(packagePath() + "src/config/lang_English.json"));
    publish({{"src/config/lang_English.json", texts.set("LOGIN_START_GAME", "Dive in").dump()},
             {"res/icon/gold.png", *readFile(packagePath() + "res/mail/post.png")},
             {std::string("res/") + CODE_PACKAGE_NAME, readFile(packagePath() + "../probes/witness.zip").value()}});
    // The launcher is a separate process working in the same data folder, so the client in this
    // process must be gone first.
    stop();

    const auto runLauncher = [this] {
        const std::string command = fmt::format(
            "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 300 '{0}../reefshot' --data-dir "
            "'{1}' >'{1}out'",
            packagePath(), dataPath());
        // The command blocks until the launcher ends, so it runs on another thread. This one keeps
        // stepping the server meanwhile, without which the launcher would get no replies and run
        // into its time limit.
        auto status = std::async(std::launch::async, [&] { return std::system(command.c_str()); });
        while (status.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) server.step(0.001);
        EXPECT_EQ(status.get(), 0);
        return readFile(dataPath() + "out").value();
    };
    EXPECT_EQ(runLauncher(), "new code, afterUpdate 1, new text 1, gold is 240 wide\n");
    // The second start finds the update installed. It shows the same code, text and picture, but
    // no longer counts as the start after an update.
    EXPECT_EQ(runLauncher(), "new code, afterUpdate 0, new text 1, gold is 240 wide\n");
}

}  // namespace
}  // namespace reef::test
