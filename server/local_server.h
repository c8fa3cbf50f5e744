#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/time/random.h"
#include "engine/time/scheduler.h"
#include "server/game_server.h"
#include "server/hook.h"
#include "server/net/network.h"
#include "server/role_store.h"
#include "server/saved_state.h"
#include "server/server_options.h"
#include "server/web_server.h"
#include "server/words.h"
#include "server/workers.h"
#include "utils/data_table.h"

namespace reef::server {

class Feature;

/// The client's peer for play and tests: game server, web APIs and content server, on one thread and on loopback
/// only. It listens from its construction and moves only when it is stepped. The rules of the game are in its features.
class LocalServer {
public:
    /// Fails when a port is taken, or the package or the saved state cannot be read.
    explicit LocalServer(ServerOptions options);
    /// Stops.
    ~LocalServer();

    /// Closes every connection and saves the state. False when the state could not be saved.
    bool stop();

    /// Moves time on, answers what has arrived and runs the timers that are due. Never blocks.
    void step(double seconds);
    /// Sleeps until a client needs something, or for that long.
    void wait(double seconds) { network_.wait(seconds); }

    /// The one feature of that type, made now if it does not exist yet.
    template <class Kind>
    Kind& feature() {
        std::shared_ptr<Feature>& slot = features_[typeid(Kind)];
        if (!slot) slot = std::make_shared<Kind>(*this);
        return static_cast<Kind&>(*slot);
    }

    /// A table of src/config, such as "material", read once.
    template <class Row = Json>
    const Table<Row>& table(const std::string& name) {
        std::any& slot = tables_[{name, typeid(Row)}];
        if (!slot.has_value()) slot = Table<Row>(name, tableText(name));
        return std::any_cast<const Table<Row>&>(slot);
    }

    const ServerOptions& options() const { return options_; }
    /// From now on the server speaks "cn" or "English": a test's server starts before its client's language is known.
    void setLanguage(const std::string& language);
    /// Told after `setLanguage`, for what a feature has worded ahead.
    Hook<> languageChanged;
    /// The words in the server's language.
    std::string_view say(const Words& words) const;
    /// The text of a key of the game's own text tables in the server's language, or the key where there is none.
    std::string text(const std::string& key);
    GameServer& game() { return game_; }
    WebServer& web() { return web_; }
    RoleStore& roles() { return roles_; }
    SavedState& savedState() { return state_; }
    /// The server's own wall clock and calendar; a test may set it apart from the client's.
    DeviceClock& clock() { return clock_; }
    Scheduler& timers() { return timers_; }
    /// For work that would hold up the other clients, such as hashing passwords.
    Workers& workers() { return workers_; }
    Random& random() { return random_; }

private:
    void runTimers(double seconds);
    std::string tableText(const std::string& name) const;

    ServerOptions options_;
    DeviceClock clock_;
    Random random_;
    /// Before all that hold its sockets, which must go first.
    Network network_;
    Workers workers_;
    bool handDriven_;
    Scheduler timers_;
    SavedState state_;
    RoleStore roles_;
    /// Kept with the state, so that a restarted server is found where its clients last knew it.
    struct Ports {
        explicit Ports(SavedState& state) { state.keep("ports", *this); }

        int game = 0;
        int web = 0;

        static void forEachField(auto& self, auto&& visit) {
            visit("game", self.game);
            visit("web", self.web);
        }
    };
    Ports ports_;
    GameServer game_;
    WebServer web_;
    std::map<std::pair<std::string, std::type_index>, std::any> tables_;
    /// The game's text tables, by language, read once.
    std::map<std::string, Json> texts_;
    std::map<std::type_index, std::shared_ptr<Feature>> features_;
};

}  // namespace reef::server
