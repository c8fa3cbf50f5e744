/*
 * Runs the server and the client in one process and moves both by hand. `Player` calls `runFrame`
 * for each frame, which steps the server and then the engine, if one runs. The `start` functions
 * all pass through `startApp`, which ends the running client, writes its settings and builds a new
 * engine and application. The server, the data folder and the client's clock live on across such
 * restarts.
 */
#include "support/game.h"

#include <filesystem>
#include <fstream>

#include "app/global.h"
#include "app/protocol/protocol_map.h"
#include "app/search_paths.h"
#include "app/views/common_view/request_view.h"
#include "engine/base/error.h"
#include "engine/engine.h"
#include "engine/render/texture_cache.h"
#include "engine/system/files.h"
#include "engine/system/virtual_device.h"
#include "server/account_store.h"
#include "server/version_service.h"
#include "server/welfare_service.h"
#include "utils/session.h"

namespace reef::test {
namespace {

// Applied at each start of the client, so a restarted client draws the same random numbers again.
constexpr std::uint64_t CLIENT_SEED = 1;
constexpr std::uint64_t SERVER_SEED = 2;
/// How long the server waits for something to answer in each frame: no longer than takes it to look.
constexpr double SERVER_WAIT = 1e-6;

DeviceClock clockAtStart() {
    DeviceClock clock;
    clock.set(Game::START_TIME);
    clock.setUtcOffset(Game::UTC_OFFSET);
    return clock;
}

Json packagedSettings(const std::string& name) {
    return Json::parse(readFile(packagePath() + "res/" + name).value()).value();
}

}  // namespace

std::string packagePath() {
    // Resolves the running program's own path on Linux, so the working directory does not matter.
    // The slash at the end is needed, as callers append names directly.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "package/";
}

GameOptions::GameOptions() : switches{.DEBUG = 2, .frameRate = 60} {}

Game::Game() : server(serverOptions()), player([this](double seconds) { runFrame(seconds); }), clock_(clockAtStart()) {
    server.feature<server::AccountStore>().hashRounds = 1;
    // Runs as each role is made and reads the flag at that moment, so a test that wants the gift
    // must clear the flag before its first call of `role()`.
    server.roles().created.add([this](server::Role& made) {
        if (rolesHaveTakenTheNextDayGift)
            server.feature<server::WelfareService>().welfareOf(made.id).morrowGift = {.day = 1, .lastDay = 1};
    });
}

// Defined here because the header only declares `Engine`, and deleting it through `unique_ptr`
// needs the whole type.
Game::~Game() {
    stop();
}

// Called while `server` is being constructed, when `clock_` does not exist yet, which is why it
// makes a clock of its own. It may use `folder_`, which is declared earlier.
server::ServerOptions Game::serverOptions() const {
    return {.packagePath = packagePath(),
            .contentPath = contentPath(),
            .apiKey = std::string(API_KEY),
            .platformKey = PLATFORM_KEY,
            .wapPayKey = WAP_PAY_KEY,
            .qqPayKey = QQ_PAY_KEY,
            .seed = SERVER_SEED,
            .clock = clockAtStart()};
}

void Game::startApp() {
    stop();
    // Comes before the engine and the application, so that both start with the files in place.
    writeSettings();
    engine_ = std::make_unique<Engine>(EngineOptions{
        .system = {.packagePath = packagePath(), .writablePath = dataPath(), .platform = options.platform}});
    problems_.attach();
    // Takes up the time saved by `stop`, so a restart does not throw the client back to the start
    // time while the server's clock has moved on.
    deviceClock() = clock_;
    rng().seed(CLIENT_SEED);
    if (options.beforeStart) options.beforeStart();
    app_ = std::make_unique<MyApp>(options.switches);
}

void Game::launch() {
    startApp();
    app->run();
}

void Game::startEmpty() {
    startApp();
    app->cdnStatus = true;
    app->enterEmptyRoot();
}

// Skips the login screens: the session is connected by hand, the server is told whose it is, and
// the login model is filled with what those screens would have left.
void Game::startConnected() {
    startEmpty();
    // Lets the server see an earlier client leave, so that one more connection means this one.
    server.step(0);
    const std::size_t others = server.game().connectionCount();

    Session& connection = app->newSession();
    connection.registerAllProtos(PROTO_FOLDER, protocolMap());
    connection.setRequestView(viewManager->getRequestView());
    connection.connect("127.0.0.1", server.game().port(), [](Event<>) {});
    // Being connected on the client's side is not enough. The server must have counted the
    // connection too, or `newestConnection` below could be another one.
    player.waitFor([&] { return connection.isConnected() && server.game().connectionCount() > others; });
    // As after a login, or the server would take the connection for a dead one in a long test.
    connection.heartbeat(Global::AUTH_HEARTBEAT_INTERVAL);
    server.game().logIn(server.game().newestConnection(), role());
    fillLoginModel();
}

void Game::stop() {
    // The clock is saved while the engine still exists, and then the application goes before the
    // engine it runs on.
    if (engine_) clock_ = deviceClock();
    app_.reset();
    engine_.reset();
}

// Makes the account along with the role. After `logInAsNewRole` this gives the guest's role
// instead.
server::Role& Game::role() {
    if (!role_) {
        const server::Account& account = server.feature<server::AccountStore>().create("tester", PASSWORD);
        role_ = &server.roles().create({.account = account.name, .nickname = "Marina"});
    }
    return *role_;
}

// Both clocks move by the same amount, or client and server would disagree about the time. With no
// client running, the saved clock moves, and the next start takes it over.
void Game::skipTime(double seconds) {
    (engine_ ? deviceClock() : clock_).advance(seconds);
    server.clock().advance(seconds);
}

void Game::installFile(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path path = writableRootOf(dataPath()) + name;
    std::filesystem::create_directories(path.parent_path());
    if (!(std::ofstream(path, std::ios::binary) << bytes)) fail("cannot write {}", path.string());
    // A running client may remember where it found a name earlier, so its lookups are dropped for
    // the new file to be seen.
    if (engine_) files().forgetLookups();
}

VirtualDevice& Game::virtualDevice() {
    return dynamic_cast<VirtualDevice&>(device());
}

// The order decides who wins: packaged values first, then the local server's addresses, then the
// test's own options. The keys are the constants that the server was given, so both sides agree
// unless a test changes them.
void Game::writeSettings() {
    const std::string url = server.web().url();
    Json global = packagedSettings("global.json");
    global.set("language", server.options().language).set("authUrl", url).set("shopUrl", url);
    global.set("wapPayUrl", url).set("qqPayUrl", url);
    writeSettings("global.json", std::move(global), options.global);
    writeSettings("platform_config.json", packagedSettings("platform_config.json"), options.platformConfig);
    writeSettings("keys.json",
                  Json::object({{"updatePublicKey", server.feature<server::VersionService>().publicKey()},
                                {"apiKey", API_KEY},
                                {"platformKey", PLATFORM_KEY},
                                {"wapPayKey", WAP_PAY_KEY},
                                {"qqPayKey", QQ_PAY_KEY}}),
                  options.keys);
}

void Game::writeSettings(const std::string& name, Json settings, const Json& changes) const {
    // Replaces whole members at the top level. A nested object in `changes` takes the place of the
    // old one and is not merged with it.
    for (const std::string& member : changes.names()) settings.set(member, changes[member]);
    installFile(name, settings.dump());
}

// What the client sends during its step is met by the server in the next frame at the earliest.
void Game::runFrame(double seconds) {
    // As the server's own loop does: what has arrived is answered while it waits, and then in its step.
    server.wait(SERVER_WAIT);
    server.step(seconds);
    if (!engine_) return clock_.advance(seconds);

    // Decoding takes real time, which must not decide in which frame an image arrives.
    textures().waitForDecoding();
    engine_->step(seconds);
    // The restart waits until the engine's step is over, since `startApp` destroys the very engine
    // and application that were being stepped.
    if (app_ && app_->isRestarting()) {
        startApp();
        guarded([] { app->runAfterUpdate(); });
    }
}

}  // namespace reef::test
