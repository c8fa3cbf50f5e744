#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "server/local_server.h"

namespace reef::server {

/// The server's side of one feature of the game. Its constructor says what it keeps and what it answers:
///
///     const FeatureRegistration<MailService> registration;
///
///     MailService::MailService(LocalServer& server) : Feature(server) {
///         keep("mail", mailboxes_);
///         on(M_Mail.readMail, &MailService::readMail);  // Reply<MailContent> readMail(Role& role, MailId id)
///         roles().created.add([this](Role& role) { welcome(role); });
///     }
///
/// A handler is a member function of the feature or a lambda. A feature lives as long as its server, so whatever it
/// registers may capture `this`.
class Feature {
public:
    explicit Feature(LocalServer& server) : server_(server) {}
    virtual ~Feature() = default;
    Feature(const Feature&) = delete;
    Feature& operator=(const Feature&) = delete;

protected:
    /// See `GameServer` and `WebServer` for what the handlers take and return.
    void on(const auto& proto, auto handler) { game().on(proto, bound(handler)); }
    void onConnection(const auto& proto, auto handler) { game().onConnection(proto, bound(handler)); }
    void onLater(const auto& proto, auto handler) { game().onLater(proto, bound(handler)); }
    void onWeb(const std::string& method, auto handler) { web().on(method, bound(handler)); }
    void onWebLater(const std::string& method, auto handler) { web().onLater(method, bound(handler)); }
    void route(const std::string& path, auto handler) { web().route(path, bound(handler)); }
    void routeLater(const std::string& path, auto handler) { web().routeLater(path, bound(handler)); }

    /// Does nothing while the role is offline.
    template <class Data>
    void push(RoleId to, const Push<Data>& proto, const std::type_identity_t<Data>& body = {}) {
        game().push(to, proto, body);
    }

    /// Loads a member from the saved state, and saves it from now on.
    void keep(const std::string& section, auto& records) { server_.savedState().keep(section, records); }

    /// For work that is not to hold up the other clients.
    Workers& workers() const { return server_.workers(); }
    /// A timer set by a change that is refused goes with it, as an announcement of a win that never was.
    TimerHandle after(double seconds, std::function<void()> call) {
        return undoneWithTurn(timers().after(seconds, std::move(call)));
    }
    TimerHandle every(double seconds, std::function<void()> call) {
        return undoneWithTurn(timers().every(seconds, std::move(call)));
    }
    /// See `SavedState::undoneWith` and `SavedState::follow`: what memory alone holds, undone with a refused turn.
    void undoneWith(std::function<void()> undo) { server_.savedState().undoneWith(std::move(undo)); }
    void follow(auto& records) { server_.savedState().follow(records); }
    /// Unix seconds; `clock()` has fractions and the calendar.
    std::int64_t now() const { return clock().seconds(); }

    template <class Kind>
    Kind& feature() const {
        return server_.feature<Kind>();
    }
    template <class Row = Json>
    const Table<Row>& table(const std::string& name) const {
        return server_.table<Row>(name);
    }

    const ServerOptions& options() const { return server_.options(); }
    /// Every text that reaches a player is in the server's language: its own words, or a text of the game's tables.
    std::string say(const Words& words) const { return std::string(server_.say(words)); }
    std::string text(const std::string& key) const { return server_.text(key); }
    /// An amount of gold, cards or money as the server's language writes it.
    std::string amount(std::int64_t number) const { return writtenAmount(number, options().language == "English"); }
    /// Runs `word` now, and again whenever the server's language changes: for texts that a feature keeps worded.
    void keepWorded(const std::function<void()>& word) {
        word();
        server_.languageChanged.add(word);
    }
    GameServer& game() const { return server_.game(); }
    WebServer& web() const { return server_.web(); }
    RoleStore& roles() const { return server_.roles(); }
    DeviceClock& clock() const { return server_.clock(); }
    Scheduler& timers() const { return server_.timers(); }
    Random& random() const { return server_.random(); }

private:
    TimerHandle undoneWithTurn(TimerHandle timer) {
        undoneWith([this, timer] { timers().cancel(timer); });
        return timer;
    }
    template <class Handler>
    static Handler bound(Handler handler) {
        return handler;
    }
    template <class Method, class Self>
    auto bound(Method Self::*method) {
        return std::bind_front(method, static_cast<Self*>(this));
    }

    LocalServer& server_;
};

using FeatureStarter = void (*)(LocalServer&);

/// Filled before `main` by the registrations, and only read afterwards.
std::vector<FeatureStarter>& registeredFeatures();

/// One of these in a feature's .cpp makes every server start with that feature.
template <class Kind>
struct FeatureRegistration {
    FeatureRegistration() {
        registeredFeatures().push_back([](LocalServer& server) { server.feature<Kind>(); });
    }
};

}  // namespace reef::server
