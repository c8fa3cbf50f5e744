#include "server/local_server.h"

#include "engine/base/error.h"
#include "engine/system/files.h"
#include "server/feature.h"

namespace reef::server {
namespace {

constexpr double SAVE_INTERVAL = 1;
/// Enough that a burst of logins is hashed a few at once, few enough to leave the machine's other work its share.
constexpr unsigned WORKER_THREADS = 4;

/// Whether the clock was set by hand, and so moves only when it is moved.
bool isHandDriven(const DeviceClock& clock) {
    DeviceClock moved = clock;
    moved.advance(1);
    return moved.now() - clock.now() > 0.5;
}

/// A port from the saved state, or 0 for any when the file holds none that could be.
std::uint16_t portFrom(int saved) {
    return saved > 0 && saved <= UINT16_MAX ? static_cast<std::uint16_t>(saved) : 0;
}

}  // namespace

std::vector<FeatureStarter>& registeredFeatures() {
    static std::vector<FeatureStarter> starters;
    return starters;
}

LocalServer::LocalServer(ServerOptions options)
    : options_(std::move(options)),
      clock_(options_.clock),
      random_(options_.seed ? Random(*options_.seed) : Random()),
      workers_(network_, WORKER_THREADS,
               [this](const Workers::Done& done) {
                   // What a job's result changes is committed before what it answers leaves, as for a request.
                   const SavedState::Turn turn(state_);
                   done();
               }),
      handDriven_(isHandDriven(clock_)),
      state_(options_.stateFile, options_.earlierStateFile),
      roles_(state_),
      ports_(state_),
      game_(network_, timers_, state_, options_, portFrom(ports_.game)),
      web_(network_, timers_, state_, options_, portFrom(ports_.web)) {
    game_.roleEntered.add([this](Role& role) { roles_.watch(role.id); });
    game_.roleLeft.add([this](Role& role) { roles_.unwatch(role.id); });
    ports_.game = game_.port();
    ports_.web = web_.port();
    for (const FeatureStarter start : registeredFeatures()) start(*this);
    state_.started();
    timers_.every(SAVE_INTERVAL, [this] { state_.save(); });
}

LocalServer::~LocalServer() {
    guarded([this] { stop(); });
}

bool LocalServer::stop() {
    game_.dropConnections();
    return state_.saveLast();
}

void LocalServer::step(double seconds) {
    clock_.advance(seconds);
    runTimers(seconds);
    network_.poll();
    // A server driven by hand answers within the step what arrived in it, as it did when all its work was its own.
    while (handDriven_ && workers_.finish()) network_.poll();
    // What the handlers have left for after their replies.
    runTimers(0);
    network_.poll();
}

void LocalServer::runTimers(double seconds) {
    // The timers that are due change what they change in one turn, and what they push leaves after its commit.
    const SavedState::Turn turn(state_);
    timers_.advance(seconds);
}

void LocalServer::setLanguage(const std::string& language) {
    if (language != "cn" && language != "English") fail("the server speaks no language {}", language);
    options_.language = language;
    languageChanged();
}

std::string_view LocalServer::say(const Words& words) const {
    return options_.language == "cn" ? words.cn : words.english;
}

std::string LocalServer::text(const std::string& key) {
    auto [entry, isNew] = texts_.try_emplace(options_.language);
    if (isNew) {
        const auto text = readFile(fmt::format("{}/src/config/lang_{}.json", options_.packagePath, options_.language));
        entry->second = text ? Json::parse(*text).value_or(Json::object()) : Json::object();
    }
    return entry->second[key].asString(key);
}

std::string LocalServer::tableText(const std::string& name) const {
    auto text = readFile(fmt::format("{}/src/config/{}.json", options_.packagePath, name));
    if (!text) fail("there is no table {} in {}", name, options_.packagePath);
    return std::move(*text);
}

}  // namespace reef::server
