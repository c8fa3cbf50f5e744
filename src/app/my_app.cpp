/*
 * Builds, runs and takes down the application object. The constructor sets the search paths and
 * the error hook, creates the owned parts, publishes `app` and then runs the start-up, which loads
 * the texts and creates the view manager. After that, `run` opens the first view, or
 * `runAfterUpdate` sets up an empty root and hands over to the update script. The globals `app`,
 * `session` and `viewManager` are plain pointers into what the application owns, and are cleared
 * as it is destroyed.
 */
#include "app/my_app.h"

#include <malloc.h>

#include "app/controllers/controller_registry.h"
#include "app/error_code.h"
#include "app/error_hook.h"
#include "app/global.h"
#include "app/models/update/update_script.h"
#include "app/run_setup.h"
#include "app/search_paths.h"
#include "app/utils/lang.h"
#include "app/utils/pkg_mgr.h"
#include "app/views/common_view/html_label.h"
#include "app/views/view_manager.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/system/device.h"
#include "engine/system/files.h"
#include "engine/ui/layout/layout_library.h"
#include "engine/window/display.h"
#include "update_helper/update_helper.h"
#include "utils/animation_cache.h"
#include "utils/http/http.h"
#include "utils/session.h"
#include "utils/task_sch.h"
#include "utils/text_filter.h"

namespace reef {

MyApp* app = nullptr;
Session* session = nullptr;
ViewManager* viewManager = nullptr;

namespace {

constexpr std::string_view FIRST_VIEW = "anti_addiction_view";
constexpr double MEMORY_REPORT_INTERVAL = 5;

void logMemoryInUse() {
    // Large blocks that malloc maps separately are not part of `uordblks`, so both are added:
    // 3145728 + 1048576 bytes are logged as 4096 KiB.
    const auto heap = mallinfo2();
    logInfo("memory in use: {} KiB", (heap.uordblks + heap.hblkhd) / 1024);
}

}  // namespace

/// All that the application owns. It is taken down from the screen inwards, because a view that leaves may still call
/// its controller, and a controller the session or the web.
struct MyApp::Parts {
    ~Parts() {
        engine().runScene(nullptr);
        views.reset();
        engine().releaseKept();
        // Cleared only after the views are gone, so that a view being destroyed still finds the
        // global set. `session` below is cleared before its object goes.
        viewManager = nullptr;
        controllers.reset();
        session = nullptr;
        connection.reset();
        http.reset();
        engine().releaseKept();
        // Newest first. Each entry is popped before its value is destroyed at the end of the pass,
        // so a destructor that asks for another lasting value finds the list intact.
        while (!lasting.empty()) {
            const auto last = std::move(lasting.back());
            lasting.pop_back();
        }
        engine().releaseKept();
        // The members left over, from `timers` back to `pkgMgr`, are destroyed after this body and
        // see a null `app`.
        app = nullptr;
    }

    PkgMgr pkgMgr;
    TaskSch taskSch;
    AnimationCache animationCache;
    TextFilter textFilter;
    // In order of creation. A `shared_ptr<void>` made from a typed one still destroys the value as
    // its real type.
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> lasting;
    std::optional<Http> http{std::in_place};
    std::shared_ptr<Session> connection;
    ControllerRegistry controllers{device().platform(), registeredControllers()};
    // Empty until `startUp` fills it, after the texts and the translator are in place.
    std::optional<ViewManager> views;
    Scope timers;
};

MyApp::MyApp(const BuildSwitches& buildSwitches)
    : switches(buildSwitches), WRITABLE_PATH(writableRootOf(files().writablePath())) {
    if (app != nullptr) fail("an application is already running");
    files().setSearchPaths(searchPathsOf(WRITABLE_PATH, files().packagePath()));
    installErrorHook(switches.SHOW_DEBUG_MSG);
    parts_ = std::make_unique<Parts>();
    // Set before `startUp`, which may reach code that uses the global; the constructors of the
    // parts ran earlier and saw null. If `startUp` throws, destroying `parts_` clears it again.
    app = this;
    startUp();
}

MyApp::~MyApp() = default;

void MyApp::startUp() {
    loadTexts();
    files().setVariantPrefix(global().isEnglish() ? "English/" : "");
    registerRichTextTag(layouts());
    layouts().setTranslator(_LANG);
    viewManager = &parts_->views.emplace();

    // A rate of 60 gives an interval of 1/60 second; zero or less leaves the engine's own
    // interval.
    if (switches.frameRate > 0) engine().setFrameInterval(1.0 / switches.frameRate);
    // Before a release build's log falls silent, so that whoever starts the game sees it.
    if (global().updatesHeld()) {
        logInfo("updates are held: {} cannot be read, so nothing is installed until it can", global().UNREADABLE_FILE);
    } else if (global().UPDATE_PUBLIC_KEY.empty()) {
        logInfo("updates are unsigned: no update key is set, so only the manifest's digests vouch for the files");
    }
    if (switches.releaseBuild) diagnostics().logging = false;
    if (switches.DEBUG > 0) logInfo("version {} on {}", Global::VERSION, platformName(device().platform()));
    if (switches.DEBUG > 1) logInfo("writable root: {}, package: {}", WRITABLE_PATH, files().packagePath());
    display().setShowsStatistics(switches.showFrameRate);
    if (switches.reportMemory) parts_->timers.every(MEMORY_REPORT_INTERVAL, logMemoryInUse);
}

void MyApp::run() {
    if (switches.USE_ASSETS) {
        const UpdateHelper builder(UpdateHelper::workingRootOf(files().writablePath()));
        return engine().quit();
    }
    viewManager->init(enterScene(FIRST_VIEW));
}

void MyApp::runAfterUpdate() {
    // A key file that has become unreadable holds the game at its first screen, as at any other start.
    if (global().updatesHeld()) return run();
    // Only a client outside the review mode installs updates.
    cdnStatus = true;
    // The script shows its views through the view manager, so the root has to be there first.
    enterEmptyRoot();
    runUpdateScript();
}

void MyApp::enterEmptyRoot() {
    loadCommonSheets();
    setUpRun();
    viewManager->init(create<ViewBase>()->showWithScene());
}

void MyApp::loadCommonSheets() {
    spriteFrames().loadSheet("common/common.plist");
    spriteFrames().loadSheet("common/common2.plist");
}

void MyApp::restartAfterUpdate() {
    // Tells this quit from an ordinary one, through `isRestarting`.
    restarting_ = true;
    engine().quit();
}

Session& MyApp::newSession() {
    // The old session is handed to the engine instead of being destroyed here, since its own code
    // may be what is asking for a new one. On the first call the old pointer is null.
    engine().keepUntilFrameEnd(std::exchange(parts_->connection, std::make_shared<Session>(errmsg)));
    session = parts_->connection.get();
    return *session;
}

void* MyApp::lastingValue(const std::type_info& type, std::shared_ptr<void> (*make)()) {
    for (const auto& [heldType, value] : parts_->lasting) {
        if (heldType == type) return value.get();
    }
    // Made before it is added, because making it may ask for another lasting value. If A needs B,
    // B is stored first and so destroyed after A. Growth of the list moves only the pointers, so
    // references handed out stay valid.
    auto made = make();
    return parts_->lasting.emplace_back(type, std::move(made)).second.get();
}

ControllerRegistry& MyApp::controllers() {
    return parts_->controllers;
}

PkgMgr& MyApp::pkgMgr() {
    return parts_->pkgMgr;
}

Http& MyApp::http() {
    return *parts_->http;
}

TaskSch& MyApp::taskSch() {
    return parts_->taskSch;
}

AnimationCache& MyApp::animationCache() {
    return parts_->animationCache;
}

TextFilter& MyApp::textFilter() {
    return parts_->textFilter;
}

PkgMgr& pkgMgr() {
    if (app == nullptr) fail("no application is running");
    return app->pkgMgr();
}

}  // namespace reef
