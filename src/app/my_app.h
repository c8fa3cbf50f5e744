#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "app/app_base.h"
#include "app/build_switches.h"

namespace reef {

class AnimationCache;
class ControllerRegistry;
class Http;
class PkgMgr;
class Session;
class TaskSch;
class TextFilter;

/// The running game. It owns all state above the engine, the globals `session` and `viewManager` included, so it can be
/// destroyed and built again in one process. Building it is the start-up: search paths, error hook, configuration and
/// texts. One exists at a time, on a running engine, and is the global `app`.
class MyApp : public AppBase {
public:
    explicit MyApp(const BuildSwitches& buildSwitches = BuildSwitches::ofThisBuild());
    ~MyApp();
    MyApp(const MyApp&) = delete;
    MyApp& operator=(const MyApp&) = delete;

    /// Opens the first view, the health notice, as the root of the view manager's layers.
    void run();
    /// What the launcher enters instead of `run` when an update has just been installed.
    void runAfterUpdate();
    /// Gives the view manager an empty root, and loads the common sheets.
    void enterEmptyRoot();
    /// Loads the two sheets that every screen draws from.
    static void loadCommonSheets();

    /// Ends this application after the frame, to be followed by a new one from the files just installed.
    void restartAfterUpdate();
    bool isRestarting() const { return restarting_; }

    /// Makes a fresh, unconnected session the global `session`. The previous one lives to the end of the frame.
    Session& newSession();

    ControllerRegistry& controllers();
    PkgMgr& pkgMgr();
    Http& http();
    TaskSch& taskSch();
    AnimationCache& animationCache();
    TextFilter& textFilter();

    /// The one `T` that lasts for this run, outliving any reset of the controllers. It is made on first use.
    template <class T>
    T& lasting() {
        return *static_cast<T*>(lastingValue(typeid(T), [] { return std::shared_ptr<void>(std::make_shared<T>()); }));
    }

    const BuildSwitches switches;
    /// Where updates are installed; ends in "/".
    const std::string WRITABLE_PATH;
    /// False selects the review mode. The login scene sets it from the version status.
    bool cdnStatus = false;
    /// The new-player intro has been closed in this run.
    bool hasShowNewGuide = false;

private:
    struct Parts;

    void* lastingValue(const std::type_info& type, std::shared_ptr<void> (*make)());
    void startUp();

    std::unique_ptr<Parts> parts_;
    bool restarting_ = false;
};

extern MyApp* app;
/// The current game-server connection; null before the first one.
extern Session* session;

}  // namespace reef
