#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "app/protocol/mobile.h"
#include "app/protocol/protocol_map.h"
#include "bench/bench.h"
#include "engine/base/error.h"
#include "engine/system/crypto.h"
#include "engine/system/files.h"
#include "engine/system/temporary_directory.h"
#include "engine/system/url.h"
#include "server/account_store.h"
#include "server/database.h"
#include "server/game_server.h"
#include "server/local_server.h"
#include "server/payment_service.h"
#include "server/sms_codes.h"
#include "server/web_server.h"
#include "support/game.h"
#include "utils/protocol/codec.h"
#include "utils/protocol/frames.h"

// What saving costs the server: a read, a change that a reply confirms, a shot's batch and the save of every second, in
// states of a thousand and of fifty thousand roles, and of fifty thousand with many unpaid orders beside them, set
// against the least that one fsync'd write costs on the same disk and against what SQLite alone takes to commit the
// records of a confirmed change; a start from each, and one that takes in an earlier version's long journal; and a
// read beside many clients whose passwords are hashed at once.
namespace reef::bench {
namespace {

/// The sizes of the state measured: the roles saved besides what else each of them brings.
constexpr std::array<int, 2> ROLE_COUNTS{1000, 50000};
constexpr int CHANGES = 500;
/// How often the batches' changes are committed, as they are every second.
constexpr int CHANGES_BETWEEN_SAVES = 50;
/// An item that the shop sells.
constexpr int ITEM = 101;
/// The records of an earlier version's journal taken in at a start: an account each.
constexpr int JOURNAL_RECORDS = 20000;
/// The unpaid orders that stand beside the largest state, a few for each role.
constexpr int UNPAID_ORDERS = 200000;

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(static_cast<double>(values.size() - 1) * share));
}

void reportSpread(std::string_view name, const std::vector<double>& values) {
    report(fmt::format("server.{}_ms", name), median(values));
    report(fmt::format("server.{}_p99_ms", name), percentile(values, 0.99));
}

std::vector<double> fsyncFloor(const std::string& folder) {
    const std::string path = folder + "floor";
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) fail("cannot write {}", path);
    std::vector<double> times(CHANGES);
    for (double& time : times) {
        time = millisecondsOf([&] {
            if (::pwrite(file, "a small record\n", 15, 0) != 15 || ::fsync(file) != 0) fail("cannot write {}", path);
        });
    }
    ::close(file);
    return times;
}

/// The time that this thread has run so far.
double cpuMilliseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

server::ServerOptions optionsIn(const std::string& folder) {
    return {.packagePath = test::packagePath(),
            .stateFile = folder + "state.db",
            .apiKey = "246810",
            .platformKey = "97531",
            .seed = 1,
            .recordRequests = false};
}

/// Every item of every table, by table and key, as text.
using Contents = std::map<std::pair<std::string, std::string>, std::string>;

Contents contentsOf(const std::string& path) {
    server::Database data(path, false);
    Contents contents;
    server::Statement tables = data.prepare("SELECT name FROM sqlite_schema WHERE type = 'table'");
    while (tables.step()) {
        const std::string table(tables.text(0).value_or(""));
        server::Statement rows = data.prepare(fmt::format("SELECT * FROM \"{}\"", table));
        while (rows.step()) {
            const std::string key = rows.isText(0) ? std::string(*rows.text(0)) : std::to_string(rows.number(0));
            contents[{table, key}] = std::string(rows.text(1).value_or(""));
        }
    }
    return contents;
}

/// What SQLite alone takes to commit the records that one confirmed change commits: their UPDATEs, prepared, in one
/// transaction, on a copy of the state in the same folder, written as the server writes it.
std::vector<double> sqliteAlone(const std::string& folder, const std::string& stateFile,
                                const std::function<void()>& change) {
    const Contents before = contentsOf(stateFile);
    change();
    const Contents after = contentsOf(stateFile);
    std::vector<std::pair<std::pair<std::string, std::string>, std::string>> changed;
    for (const auto& [at, item] : after) {
        const auto was = before.find(at);
        if (was == before.end() || was->second != item) changed.emplace_back(at, item);
    }
    if (changed.empty()) fail("the change committed nothing");
    report("server.confirmed_change_records", static_cast<double>(changed.size()));
    const std::string copy = folder + "alone.db";
    server::Database(stateFile, false).run(fmt::format("VACUUM INTO '{}'", copy));
    server::Database data(copy, false);
    data.run("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA wal_autocheckpoint = 0");
    std::vector<server::Statement> updates;
    std::vector<bool> isList;
    for (const auto& [at, item] : changed) {
        isList.push_back(
            data.prepare(fmt::format("SELECT 1 FROM pragma_table_info('{}') WHERE name = 'position'", at.first))
                .step());
        updates.push_back(data.prepare(
            fmt::format("UPDATE \"{}\" SET item = ?1 WHERE {} = ?2", at.first, isList.back() ? "position" : "key")));
    }
    server::Statement begin = data.prepare("BEGIN IMMEDIATE");
    server::Statement commit = data.prepare("COMMIT");
    std::vector<double> times(CHANGES);
    for (std::size_t round = 0; round < times.size(); ++round) {
        times[round] = millisecondsOf([&] {
            if (begin.tryRun()) fail("cannot begin");
            for (std::size_t record = 0; record < changed.size(); ++record) {
                const auto& [at, item] = changed[record];
                // Each round writes a text of its own, as each payment does.
                updates[record].bind(1, round % 2 == 0 ? item : item + " ");
                if (isList[record]) {
                    updates[record].bind(2, std::int64_t{std::stoll(at.second)});
                } else {
                    updates[record].bind(2, at.second);
                }
                if (updates[record].tryRun()) fail("cannot update {}", at.first);
            }
            if (commit.tryRun()) fail("cannot commit");
        });
        if (round % CHANGES_BETWEEN_SAVES == 0) data.tryRun("PRAGMA wal_checkpoint(PASSIVE)");
    }
    return times;
}

void measureAt(int roleCount, int unpaidOrders = 0) {
    const TemporaryDirectory folder;
    auto server = std::make_unique<server::LocalServer>(optionsIn(folder.path()));
    std::vector<server::RoleId> roles;
    for (int made = 0; made < roleCount; ++made) {
        roles.push_back(server->roles().create({.account = fmt::format("player{}", made)}).id);
    }
    auto& payments = server->feature<server::PaymentService>();
    for (int order = 0; order < unpaidOrders; ++order) {
        if (payments.open(roles[static_cast<std::size_t>(order) % roles.size()], ITEM, "wxPrepay").empty()) {
            fail("cannot open an order");
        }
    }
    const std::string label = unpaidOrders > 0 ? fmt::format("{}_roles_{}_orders", roleCount, unpaidOrders)
                                               : fmt::format("{}_roles", roleCount);
    server::SavedState& state = server->savedState();
    if (!state.save()) fail("cannot save the state");

    // A read, which changes nothing, as an order's status is asked for: what is looked at to know that is all it costs.
    std::vector<double> reads(CHANGES);
    for (std::size_t read = 0; read < reads.size(); ++read) {
        const server::RoleId role = roles[read * 97 % roles.size()];
        reads[read] = millisecondsOf([&] {
            if (payments.find(std::to_string(read)) != nullptr || server->roles().find(role) == nullptr ||
                !state.saveChanges()) {
                fail("the read went wrong");
            }
        });
    }
    reportSpread(fmt::format("read_{}", label), reads);

    // A purchase: an order paid, its gold, goods and totals granted, committed before its reply may leave.
    std::vector<double> confirmed;
    std::vector<double> shots;
    std::vector<double> saves;
    // Without what the disk takes, whose time varies much more.
    std::vector<double> confirmedCpu;
    for (int change = 0; change < CHANGES; ++change) {
        const server::RoleId role = roles[static_cast<std::size_t>(change * 97) % roles.size()];
        const std::string order = payments.open(role, ITEM, "wxPrepay");
        const double cpuBefore = cpuMilliseconds();
        confirmed.push_back(millisecondsOf([&] {
            if (!payments.settle(order) || !state.saveChanges()) fail("the purchase was not saved");
        }));
        confirmedCpu.push_back(cpuMilliseconds() - cpuBefore);
        // A shot in a room: its gold moves within a batch, which leaves it for the next commit.
        shots.push_back(millisecondsOf([&] {
            const server::SavedState::Batch batch(state);
            server->roles().at(role).gold += 10;
        }));
        if (change % CHANGES_BETWEEN_SAVES == 0) {
            // Which also takes the log into the file.
            saves.push_back(millisecondsOf([&] {
                if (!state.save()) fail("cannot save the state");
            }));
        }
    }
    reportSpread(fmt::format("save_{}", label), saves);
    reportSpread(fmt::format("confirmed_change_{}", label), confirmed);
    reportSpread(fmt::format("shot_{}", label), shots);
    reportSpread(fmt::format("confirmed_change_cpu_{}", label), confirmedCpu);
    if (unpaidOrders == 0 && roleCount == ROLE_COUNTS.back()) {
        const server::RoleId role = roles.front();
        reportSpread(fmt::format("sqlite_alone_confirmed_change_{}", label),
                     sqliteAlone(folder.path(), optionsIn(folder.path()).stateFile, [&] {
                         const std::string order = payments.open(role, ITEM, "wxPrepay");
                         if (!payments.settle(order) || !state.saveChanges()) fail("the purchase was not saved");
                     }));
    }
    if (!server->stop()) fail("cannot save the state");
    server.reset();
    report(fmt::format("server.start_{}_ms", label),
           millisecondsOf([&] { server = std::make_unique<server::LocalServer>(optionsIn(folder.path())); }));
}

/// A start that takes in the state and journal of an earlier version.
void measureImport() {
    const TemporaryDirectory folder;
    const server::ServerOptions options = optionsIn(folder.path());
    std::string journal;
    for (int record = 0; record < JOURNAL_RECORDS; ++record) {
        journal += fmt::format(
            R"({{"generation":1,"changes":{{"accounts":{{"set":{{"guest{0}":{{"name":"guest{0}"}}}},"dropped":[]}}}}}})"
            "\n",
            record);
    }
    std::ofstream(options.stateFile) << R"({"journalFolded":1})";
    std::ofstream(options.stateFile + ".journal") << journal;
    std::unique_ptr<server::LocalServer> server;
    report(fmt::format("server.start_from_{}_journal_records_ms", JOURNAL_RECORDS),
           millisecondsOf([&] { server = std::make_unique<server::LocalServer>(options); }));
}

/// The clients that register and log in at once, each on a thread of its own.
constexpr int CLIENTS = 50;

/// A blocking loopback connection to the port.
int connectedTo(std::uint16_t port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) fail("cannot connect");
    return socket;
}

void sendAll(int socket, std::string_view bytes) {
    if (::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size())) {
        fail("cannot send");
    }
}

/// A form posted to a path over a connection of its own, as a client posts it; its time in milliseconds.
double timedPost(std::uint16_t port, const std::string& path, const FormFields& fields) {
    const std::string form = encodeForm(fields);
    const std::string request = fmt::format(
        "POST {} HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}", path,
        form.size(), form);
    return millisecondsOf([&] {
        const int socket = connectedTo(port);
        sendAll(socket, request);
        std::array<char, 4096> buffer{};
        std::string reply;
        for (ssize_t read = 0; (read = ::recv(socket, buffer.data(), buffer.size(), 0)) > 0;)
            reply.append(buffer.data(), read);
        ::close(socket);
        if (reply.find("\"errorCode\":") == std::string::npos) fail("{} was not answered", path);
    });
}

/// A signed call of the web API, as a client makes it; its time in milliseconds.
double timedCall(std::uint16_t port, const std::string& method, FormFields fields) {
    fields.insert(fields.end(), {{"method", method}, {"pid", "3"}, {"sign", md5("3" + method + "246810")}});
    return timedPost(port, "/api.php", fields);
}

/// Fifty clients register and log in at once, on the real clock, while another asks what changes nothing; the
/// server runs its loop as it does on its own.
void measureManyClients() {
    const TemporaryDirectory folder;
    server::LocalServer server(optionsIn(folder.path()));
    const std::uint16_t port = server.web().port();
    std::mutex lock;
    std::vector<double> registers;
    std::vector<double> logins;
    std::vector<double> reads;
    std::atomic<int> done = 0;
    std::vector<std::thread> clients;
    for (int client = 0; client < CLIENTS; ++client) {
        clients.emplace_back([&, client] {
            const std::string name = fmt::format("reefer{}", client);
            const double registered = timedCall(port, "register", {{"accountName", name}, {"pwd", "Coral-reef-8"}});
            const double loggedIn = timedCall(port, "login", {{"accountName", name}, {"pwd", "Coral-reef-8"}});
            const std::lock_guard held(lock);
            registers.push_back(registered);
            logins.push_back(loggedIn);
            ++done;
        });
    }
    std::atomic<bool> readerDone = false;
    std::thread reader([&] {
        while (done < CLIENTS) {
            const double read = timedCall(port, "getOrderStatus", {{"cpOrderId", "1"}});
            const std::lock_guard held(lock);
            reads.push_back(read);
        }
        readerDone = true;
    });
    auto last = std::chrono::steady_clock::now();
    while (done < CLIENTS || !readerDone) {
        server.wait(0.02);
        const auto now = std::chrono::steady_clock::now();
        server.step(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    }
    for (std::thread& client : clients) client.join();
    reader.join();
    reportSpread(fmt::format("register_of_{}_clients_at_once", CLIENTS), registers);
    reportSpread(fmt::format("login_of_{}_clients_at_once", CLIENTS), logins);
    reportSpread(fmt::format("read_beside_{}_clients_at_once", CLIENTS), reads);
}

/// The clients that ask at once for something whose password is hashed: a phone binding, a reset, a platform login.
constexpr int HASHING_CLIENTS = 20;

/// A read that changes nothing, asked again and again while the clients' calls run each on a thread of its own, on
/// the real clock, while the server runs its loop as it does on its own.
void reportReadBeside(server::LocalServer& server, const std::string& what,
                      const std::vector<std::function<void()>>& calls) {
    const std::uint16_t port = server.web().port();
    std::mutex lock;
    std::vector<double> reads;
    std::atomic<int> done = 0;
    std::vector<std::thread> clients;
    for (const auto& call : calls) {
        clients.emplace_back([&] {
            call();
            ++done;
        });
    }
    std::atomic<bool> readerDone = false;
    std::thread reader([&] {
        while (done < static_cast<int>(calls.size())) {
            const double read = timedCall(port, "getOrderStatus", {{"cpOrderId", "1"}});
            const std::lock_guard held(lock);
            reads.push_back(read);
        }
        readerDone = true;
    });
    auto last = std::chrono::steady_clock::now();
    while (done < static_cast<int>(calls.size()) || !readerDone) {
        server.wait(0.02);
        const auto now = std::chrono::steady_clock::now();
        server.step(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    }
    for (std::thread& client : clients) client.join();
    reader.join();
    reportSpread(fmt::format("read_beside_{}_{}", HASHING_CLIENTS, what), reads);
    report(fmt::format("server.read_beside_{}_{}_max_ms", HASHING_CLIENTS, what), std::ranges::max(reads));
}

/// Game connections, each logged in as a role of its own and sending one request when asked.
class GameClients {
public:
    GameClients(server::LocalServer& server, const std::vector<server::RoleId>& roles) {
        for (const std::string& file : protocolMap().files) {
            const std::string path = fmt::format("{}/{}{}", test::packagePath(), PROTO_FOLDER, file);
            codec_.registerDescriptorSet(file, readFile(path).value());
        }
        for (const server::RoleId role : roles) {
            const std::size_t before = server.game().connectionCount();
            sockets_.push_back(connectedTo(server.game().port()));
            while (server.game().connectionCount() == before) server.step(0);
            server.game().logIn(server.game().newestConnection(), server.roles().at(role));
        }
    }
    ~GameClients() {
        for (const int socket : sockets_) ::close(socket);
    }
    GameClients(const GameClients&) = delete;
    GameClients& operator=(const GameClients&) = delete;

    /// Sends one request on the connection and waits for its answer.
    template <class Body>
    void ask(std::size_t client, MessageId id, const Body& body) const {
        const int socket = sockets_.at(client);
        sendAll(socket, requestFrame(id, {.requestId = 1, .body = codec_.encode(body)}).value());
        FrameReader frames;
        std::array<char, 4096> buffer{};
        for (ssize_t read = 0; (read = ::recv(socket, buffer.data(), buffer.size(), 0)) > 0;) {
            frames.append({buffer.data(), static_cast<std::size_t>(read)});
            while (const auto frame = frames.next()) {
                if (frame->id == id) return;
            }
        }
        fail("a request of {:#06x} was not answered", id);
    }

private:
    Codec codec_;
    std::vector<int> sockets_;
};

void measureHashingBeside() {
    const TemporaryDirectory folder;
    server::LocalServer server(optionsIn(folder.path()));
    auto& accounts = server.feature<server::AccountStore>();
    auto& codes = server.feature<server::SmsCodes>();
    std::vector<server::RoleId> binders;
    std::vector<std::string> bindingCodes;
    std::vector<std::string> resetCodes;
    const auto phoneOf = [](int client, int kind) { return fmt::format("13{}{:08}", kind, client); };
    for (int client = 0; client < HASHING_CLIENTS; ++client) {
        const std::string binder = fmt::format("binder{}", client);
        accounts.create(binder, "Coral-reef-8");
        binders.push_back(server.roles().create({.account = binder}).id);
        accounts.create(fmt::format("resetter{}", client), "Coral-reef-8").phone = phoneOf(client, 8);
        for (const int kind : {7, 8}) {
            if (!codes.send(phoneOf(client, kind))) fail("cannot send a code");
        }
        bindingCodes.push_back(codes.codeFor(phoneOf(client, 7)));
        resetCodes.push_back(codes.codeFor(phoneOf(client, 8)));
    }
    const GameClients game(server, binders);
    const std::uint16_t port = server.web().port();
    std::vector<std::function<void()>> bindings;
    std::vector<std::function<void()>> resets;
    std::vector<std::function<void()>> platformLogins;
    for (int client = 0; client < HASHING_CLIENTS; ++client) {
        const auto at = static_cast<std::size_t>(client);
        bindings.emplace_back([&, at, phone = std::stoll(phoneOf(client, 7))] {
            game.ask(at, M_Mobile.checkActiveCode.id,
                     msg::mobile::Binding{.codeNum = bindingCodes[at], .password = "Coral-reef-9", .mobile = phone});
        });
        resets.emplace_back([&, at, phone = phoneOf(client, 8)] {
            timedCall(port, "setPwd",
                      {{"mobile", phone},
                       {"codeNum", resetCodes[at]},
                       {"newPwd", "Coral-reef-9"},
                       {"originStr", md5(phone + "246810" + resetCodes[at] + "Coral-reef-9")}});
        });
        // A wrong login needs no more than an account's name.
        platformLogins.emplace_back([port, account = fmt::format("binder{}", client)] {
            FormFields fields{{"method", "login"}, {"account", account}, {"password", "Coral-reef-0"}};
            // Signed over the fields in the order of their names, and the key.
            fields.emplace_back("sign", md5("account=" + account + "method=loginpassword=Coral-reef-097531"));
            timedPost(port, "/platform/api.php", fields);
        });
    }
    reportReadBeside(server, "phone_bindings", bindings);
    reportReadBeside(server, "password_resets", resets);
    reportReadBeside(server, "wrong_platform_logins", platformLogins);
    if (accounts.find("binder0")->phone.empty() || !accounts.find("resetter0")->password.matches("Coral-reef-9")) {
        fail("the bindings or the resets were not made");
    }
}

void measureSaves(Mode mode) {
    if (mode != Mode::cpuOnly) return;
    const TemporaryDirectory folder;
    reportSpread("fsync_floor", fsyncFloor(folder.path()));
    for (const int roleCount : ROLE_COUNTS) measureAt(roleCount);
    measureAt(ROLE_COUNTS.back(), UNPAID_ORDERS);
    measureManyClients();
    measureHashingBeside();
    measureImport();
}

const Registration registration("server", measureSaves);

}  // namespace
}  // namespace reef::bench
