#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/my_app.h"
#include "app/utils/lang.h"
#include "app/views/view_manager.h"
#include "engine/system/platform.h"
#include "engine/system/temporary_directory.h"
#include "server/local_server.h"
#include "support/player.h"
#include "support/problem_watch.h"
#include "utils/json.h"

namespace reef {
class Engine;
class VirtualDevice;
}  // namespace reef

namespace reef::test {

/// How the next start of the client is set up.
struct GameOptions {
    GameOptions();

    Platform platform = Platform::Android;
    /// Those of a plain build, but with the log on.
    BuildSwitches switches;
    /// Members that replace those of the packaged "global.json" and "platform_config.json", and of "keys.json".
    Json global;
    Json platformConfig;
    Json keys;
    /// Runs once the engine exists and before the application does: the moment to set up the device or the stores.
    std::function<void()> beforeStart;
};

/// The real client and the local server in one process, talking over real sockets, on one hand-driven clock and with
/// repeatable luck. The server runs from the beginning, so that a test can seed it; the client runs from one of the
/// `start` calls. Nothing is rasterised unless a picture is asked for.
class Game {
    // First, so that the folder and the watch outlast the server and the client.
    TemporaryDirectory folder_;
    ProblemWatch problems_;

public:
    /// Wednesday, 11 June 2025, noon in the tests' time zone.
    static constexpr std::int64_t START_TIME = 1749614400;
    static constexpr int UTC_OFFSET = 8 * 3600;
    static constexpr std::string_view API_KEY = "246810";
    static constexpr const char* PLATFORM_KEY = "00112233445566778899aabbccddeeff";
    static constexpr const char* WAP_PAY_KEY = "6F1D2C3B4A5968778695A4B3C2D1E0F0";
    static constexpr const char* QQ_PAY_KEY = "0A1B2C3D4E5F60718293A4B5C6D7E8F9";
    /// Of the account that `role()` belongs to.
    static constexpr std::string_view PASSWORD = "Coral-reef-7";

    Game();
    ~Game();

    /// Each of these ends a running client first, and keeps its data folder: calling one again is a restart.
    /// As a player starts it, at the health notice.
    void launch();
    /// On an empty root, with no connection.
    void startEmpty();
    /// On an empty root, with a session on which `role()` is logged in. The login model knows the account, the
    /// server, its time and the switches, but no screen has been shown and no request sent.
    void startConnected();
    /// At the login view, with the notices already seen.
    void startAtLoginView();
    /// Taps the login view's start button as `role()`, and waits for no outcome.
    void submitLogin();
    /// Both play through the login screens until the game flow has the role's record: as `role()`, and as a guest who
    /// creates a role, which is `role()` from then on.
    void logIn();
    void logInAsNewRole(std::string_view nickname = "Finn");
    /// Both end in the lobby with the game's resources loaded and the opening fade over. The first plays through the
    /// login screens; the second only sends the start-up requests on a ready connection, which is much quicker.
    void logInToLobby();
    void startInLobby();
    /// Until the lobby stands and takes touches.
    void waitForLobby();
    /// Builds the application and does not run it.
    void startApp();
    void stop();

    /// The client's language ("English" at first) and its server's, since a server speaks its players' language. Set
    /// it before seeding the server with what it names.
    void setLanguage(const std::string& language) { server.setLanguage(language); }
    /// What a server of that language would send.
    std::string say(const server::Words& words) const { return std::string(server.say(words)); }

    /// The player's role on the server, made on first use.
    server::Role& role();

    /// Sets both clocks forward without running a frame, as a night's sleep does.
    void skipTime(double seconds);

    /// Puts a file below the client's writable root, where it wins over the packaged one.
    void installFile(const std::string& name, std::string_view bytes) const;
    /// The client's writable directory, and the folder that the server offers for download. Both end in "/".
    std::string dataPath() const { return folder_.path() + "client/"; }
    std::string contentPath() const { return folder_.path() + "content/"; }
    /// The running client's device: its network, clipboard and opened addresses.
    static VirtualDevice& virtualDevice();

    /// Any error that reaches the hook, and any warning, fails the test unless it was announced with a part of its
    /// message. An announced one must come.
    void expectError(std::string part) { problems_.expectError(std::move(part)); }
    void expectWarning(std::string part) { problems_.expectWarning(std::move(part)); }
    /// For a test that wanders: a key whose view is not part of this build may be asked for.
    void tolerateUnbuiltViews() { problems_.tolerateError("there is no view module"); }
    void tolerateWarning(std::string part) { problems_.tolerateWarning(std::move(part)); }
    const std::vector<std::string>& log() const { return problems_.log(); }

    GameOptions options;
    /// The next-day gift's pop-up would cover the first lobby of every new role, so the tests' roles have taken it
    /// unless this is false. Its own tests give the gift back.
    bool rolesHaveTakenTheNextDayGift = true;
    server::LocalServer server;
    Player player;

private:
    server::ServerOptions serverOptions() const;
    void fillLoginModel();
    void writeSettings();
    void writeSettings(const std::string& name, Json settings, const Json& changes) const;
    void runFrame(double seconds);

    DeviceClock clock_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<MyApp> app_;
    server::Role* role_ = nullptr;
};

/// The built package beside the test program; ends in "/".
std::string packagePath();

}  // namespace reef::test
