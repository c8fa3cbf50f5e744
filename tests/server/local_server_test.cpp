/*
 * Runs a whole LocalServer in the test's own process, speaks to its game port and web port over
 * loopback sockets, and checks its features, its SQLite state file and its log from within. The
 * fixture starts the server on a temporary folder, adds a small piggy feature with messages, a web
 * method and a saved section, and creates the role ann with 100 gold. The tests of saving copy the
 * state's files as they are at one moment, start another server from the copy, and compare what it
 * holds. A restart replaces the object behind `server`, so references into the old one end there,
 * and the piggy messages need answer() again before they are sent.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>

#include "app/error_code.h"
#include "app/models/login/login_const.h"
#include "app/protocol/auth.h"
#include "app/protocol/bless.h"
#include "app/protocol/catch_fish.h"
#include "app/protocol/crazy_box.h"
#include "app/protocol/lottery.h"
#include "app/protocol/lucky_bag.h"
#include "app/protocol/mail.h"
#include "app/protocol/misc.h"
#include "app/protocol/mobile.h"
#include "app/protocol/modules.h"
#include "app/protocol/pot.h"
#include "app/protocol/role.h"
#include "app/protocol/sign.h"
#include "engine/net/tcp_socket.h"
#include "engine/system/crypto.h"
#include "engine/system/temporary_directory.h"
#include "engine/system/url.h"
#include "msg/common.h"
#include "server/account_service.h"
#include "server/account_store.h"
#include "server/arena_service.h"
#include "server/blessing.h"
#include "server/database.h"
#include "server/delivery_addresses.h"
#include "server/draws.h"
#include "server/feature.h"
#include "server/lucky_bag.h"
#include "server/mail_service.h"
#include "server/net/network.h"
#include "server/payment_service.h"
#include "server/role_service.h"
#include "server/room_service.h"
#include "server/saved_state.h"
#include "server/shop_service.h"
#include "server/sms_codes.h"
#include "server/wallet.h"
#include "server/welfare_service.h"
#include "server/words.h"
#include "support/wire_test.h"

namespace reef::test {
namespace {

using namespace reef::server;
using msg::common::Award;
using ::testing::AllOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::Gt;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Key;
using ::testing::Not;
using ::testing::StartsWith;
using ::testing::UnorderedElementsAre;

// The piggy module's messages, shared by both ends: a session asks with them, and
// PiggyService::answer() ties handlers to them. Each member registers itself with the table
// through `this`, so a PiggyMessages has to stay where it was made.
struct PiggyMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<std::int32_t, NoBody> enter{this, 0x01, "enter"};
    Request<Award, std::int64_t> deposit{this, 0x02, "deposit"};
    // answer() gives this one no handler, so a request for it shows what the server says by
    // itself. One test later adds a handler, whose reply is made too long on purpose.
    Request<NoBody, msg::auth::LoginRequest> unanswered{this, 0x03, "unanswered"};
    // deposit() sends this with 1 before its reply and with 2 after it, so that the number tells a
    // listener which of the two pushes it heard.
    Push<std::int32_t> handleRattle{this, 0xa1, "handleRattle"};
};

// A refusal that comes from the handler itself, so that a test can tell it from the codes that the
// server gives before a handler runs.
constexpr ErrorCode NOTHING_TO_DEPOSIT{0xf001};

/// A feature that uses a bit of all that the server offers.
class PiggyService : public Feature {
public:
    // What the server keeps for one role under the section "piggy". Deposits stay in the order in
    // which they were made, and the tests compare the whole list to find one that was lost,
    // doubled or moved.
    struct Piggy {
        std::vector<Award> deposits;
        // Set by the listener that answer() adds, and so empty for a role that was created before
        // answer() ran. After a restart the value can only come from the state's file.
        std::optional<double> openedAt;

        // Lists the fields with the names that they have in the saved JSON. `self` is a template
        // parameter, so the one function serves a constant piggy as well as one that is being
        // filled. A field that is not visited here is not kept, and a changed name no longer finds
        // what older files hold.
        static void forEachField(auto& self, auto&& visit) {
            visit("deposits", self.deposits);
            visit("openedAt", self.openedAt);
        }
    };

    // The section is kept from the constructor on and not from answer(). A server started from a
    // copied file can therefore show its piggies as soon as the feature is asked for, without a
    // handler being registered.
    explicit PiggyService(LocalServer& server) : Feature(server) { keep("piggy", piggies); }

    // Must run once for each new server, after its start. The service keeps a pointer into
    // `messages`, so the table has to outlive the server; the fixture holds it as a member for
    // this reason.
    void answer(const PiggyMessages& messages) {
        // Logs a connection in by role id alone, with no token, which spares the tests the real
        // login. It is tied to the connection because there is no role yet. An unknown id makes
        // roles().at() throw, which the client sees as SystemError::unknown.
        onConnection(messages.enter, [this](Connection& from, RoleId id) { game().logIn(from, roles().at(id)); });
        on(messages.deposit, &PiggyService::deposit);
        onWeb("echo", &PiggyService::echo);
        // Indexing the map makes the entry, so each role created from here on has a piggy before
        // its first deposit. deposit() indexes too, and so copes with a role that was created
        // earlier.
        roles().created.add([this](Role& role) { piggies[role.id].openedAt = clock().now(); });
        rattle_ = &messages.handleRattle;
    }

    std::map<RoleId, Piggy> piggies;

private:
    // Notes the award, orders two pushes around the reply, and answers with the gold that is left.
    // With 100 gold and an amount of 10, the player hears the push 1, the reply 90 and the push 2.
    // The balance is not checked here: a deposit of more than the role has leaves gold below 0,
    // which the saved state refuses, and one test relies on that.
    Reply<std::int64_t> deposit(Role& role, const Award& award) {
        if (award.amount <= 0) return NOTHING_TO_DEPOSIT;
        piggies[role.id].deposits.push_back(award);
        // A delay of 0 still puts the push behind the running handler, and so behind its reply.
        // The push two lines down is made at once and goes out ahead of the reply.
        after(0, [this, &role] { push(role.id, *rattle_, 2); });
        push(role.id, *rattle_, 1);
        return role.gold -= award.amount;
    }

    // Gives back the form field as JSON text. A value with an ampersand, an equals sign and
    // Chinese characters thus goes through the decoding of the form and the encoding of the reply.
    ApiReply echo(const HttpRequest& request) const { return Json(request.text("value")); }

    // Null until answer() has run. deposit() reads it without a check, which holds because
    // answer() registers that handler and sets this pointer in the same call.
    const Push<std::int32_t>* rattle_ = nullptr;
};

class LocalServerTest : public WireTest {
protected:
    // The order matters. The paths have to be in the options before the server starts, and
    // answer() has to come before ann is created, because its listener is what stamps her piggy
    // with openedAt. Only her id is kept, since a reference to her role would end with the first
    // restart.
    LocalServerTest() {
        options.stateFile = folder.path() + "state.json";
        options.contentPath = folder.path() + "content";
        restartServer();
        server->feature<PiggyService>().answer(M_Piggy);
        ann = server->roles().create({.account = "ann"}).id;
        server->roles().at(ann).gold = 100;
    }
    // The server belongs to the base class, which is destroyed after this class's members. It is
    // ended here so that its last work still finds the message table, to which the piggy feature
    // points, and the folder, where the state lies.
    ~LocalServerTest() override { server.reset(); }

    // Opens a new connection and logs it in as that role. The caller owns the session; where the
    // result is used as a temporary, the player leaves at the end of that statement. A failed
    // login is reported, but the session is returned all the same.
    std::unique_ptr<Session> playAs(RoleId role) {
        auto client = connect();
        EXPECT_TRUE(ask(*client, M_Piggy.enter, role).ok());
        return client;
    }

    /// Sends a request in two pieces, and gives all that comes back until the server closes.
    std::string exchange(const std::string& request) {
        TcpSocket socket("127.0.0.1", server->web().port());
        waitUntil([&] { return socket.poll() == TcpSocket::State::Connected; });
        // Holds back the last three bytes and lets the server run one step between the pieces, so
        // that it has to keep an unfinished request and go on with it. For a GET the cut falls
        // within the blank line that ends the headers. The request must be at least three bytes
        // long, or the subtraction wraps round.
        socket.send(request.substr(0, request.size() - 3));
        step();
        socket.send(request.substr(request.size() - 3));
        std::string reply;
        // Gathers until the connection is no longer open, so this returns only because the server
        // closes after its answer. A server that kept the connection would make the wait run out.
        waitUntil([&] {
            reply += socket.receive();
            return socket.poll() != TcpSocket::State::Connected;
        });
        return reply;
    }

    // Each header that is passed in must bring its own line end, as in "Range: bytes=7-\r\n",
    // because the format adds only the blank line that closes the head.
    std::string get(std::string_view target, std::string_view headers = {}) {
        return exchange(fmt::format("GET {} HTTP/1.1\r\n{}\r\n", target, headers));
    }

    /// A signed call of a web-API method, as a client sends it.
    static std::string apiCall(const std::string& method, const std::string& key = "246810", FormFields fields = {}) {
        // The sign is the MD5 of pid, method and key, written one after another, so another key
        // makes a call that the server must refuse. The caller's own fields come first and the
        // common ones are added behind them.
        fields.insert(fields.end(),
                      {{"method", method}, {"pid", "3"}, {"sign", md5("3" + method + key)}, {"value", "a&b=c 中文"}});
        const std::string form = encodeForm(fields);
        return fmt::format(
            "POST /api.php HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
            form.size(), form);
    }

    std::string call(const std::string& method, const std::string& key = "246810", FormFields fields = {}) {
        return exchange(apiCall(method, key, std::move(fields)));
    }

    // A plain form with no sign, as a browser sends it to the checkout page. Web-API methods need
    // apiCall() instead.
    std::string post(const std::string& path, const std::string& form) {
        return exchange(fmt::format(
            "POST {} HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}", path,
            form.size(), form));
    }

    /// A guest account, as the client registers one.
    std::string registerGuest() {
        // The body begins after the blank line, and the 4 skips that line's own characters. This
        // expects a registration that succeeded: a reply whose body is not JSON fails at value().
        const std::string reply = call("fastRegister");
        return Json::parse(reply.substr(reply.find("\r\n\r\n") + 4)).value()["data"]["accountName"].asString();
    }

    /// An item as the state's file holds it.
    static std::optional<Json> savedItem(const std::string& stateFile, const std::string& section,
                                         const std::string& key) {
        // Reads through a database connection of its own while the server may still run, and so
        // sees only what has been committed. A change that is still in memory does not show, which
        // is what callers want to know. The key is bound as a value, while the section's name has
        // to be written into the statement.
        Database data(stateFile, false);
        Statement row = data.prepare(fmt::format("SELECT item FROM \"{}\" WHERE key = ?1", section));
        if (!row.bind(1, key).step()) return std::nullopt;
        return Json::parse(row.text(0).value_or(""));
    }

    /// The state's file with its log and the log's index, each as it is now.
    static std::vector<std::optional<std::string>> stateFiles(const std::string& stateFile) {
        // A file that is not there is an empty optional and so differs from an empty file.
        // Comparing two of these lists therefore also finds a log that was made or removed in
        // between.
        return {readFile(stateFile), readFile(stateFile + "-wal"), readFile(stateFile + "-shm")};
    }

    /// The state's files as a crash now would leave them, copied to a folder of their own.
    std::string crashedCopy(const std::string& name) const { return crashedCopy(name, options.stateFile); }
    // Copies only those of the three files that exist, into a folder named after the copy. The
    // server is neither stopped nor asked to save, so changes that it holds only in memory are not
    // in the copy. Each call needs a name of its own, or it writes over an earlier copy.
    std::string crashedCopy(const std::string& name, const std::string& stateFile) const {
        const std::string copy = folder.path() + name + "/state.json";
        for (const std::string suffix : {"", "-wal", "-shm"}) {
            if (const auto bytes = readFile(stateFile + suffix)) files().save(copy + suffix, *bytes);
        }
        return copy;
    }

    /// The server started again on a state of its own, in a folder of that name.
    void startAfreshIn(const std::string& name) {
        // The old server is stopped while the options still name its file, and the new folder is
        // made before the start, since a server refuses a state whose folder is not there. The
        // roles stay behind with the old state, so callers create ann again.
        server.reset();
        std::filesystem::create_directories(folder.path() + name);
        options.stateFile = folder.path() + name + "/state.json";
        restartServer();
        server->feature<PiggyService>().answer(M_Piggy);
    }

    /// A server started from those files, beside the one that runs.
    std::unique_ptr<LocalServer> restartFrom(const std::string& stateFile) const {
        // Works on a copy of the options, so the fixture's own server and its later restarts are
        // untouched. Handlers of the piggy messages are not registered here: the result is for
        // looking at what was kept. It writes to the file that it was given, as a server does.
        ServerOptions restarted = options;
        restarted.stateFile = stateFile;
        return std::make_unique<LocalServer>(restarted);
    }

    /// Where a state's file differs from another's: the first table and key whose items differ, or nothing.
    static std::optional<std::string> differenceOf(const std::string& stateFile, const std::string& otherFile) {
        // Flattens a database into one map from "table.key" to the item's text, with the table
        // names read from the schema, so that a section which a feature adds later is compared
        // without a change here.
        const auto rowsOf = [](const std::string& file) {
            std::map<std::string, std::string> rows;
            Database data(file, false);
            Statement tables = data.prepare("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name");
            while (tables.step()) {
                const std::string table(tables.text(0).value());
                Statement items = data.prepare(fmt::format("SELECT * FROM \"{}\"", table));
                while (items.step()) {
                    // Tables of records have a text key, and a table of positions has a whole
                    // number, so the first column is read by its type. Read as text alone, rows of
                    // a list could fall together under one name.
                    const std::string key =
                        items.isWhole(0) ? std::to_string(items.number(0)) : std::string(items.text(0).value_or(""));
                    rows[table + "." + key] = items.text(1).value_or("");
                }
            }
            return rows;
        };
        const auto one = rowsOf(stateFile);
        const auto other = rowsOf(otherFile);
        // Finds rows that are only in the first file or that differ. Rows that only the second
        // file has need the loop after this one.
        for (const auto& [key, item] : one) {
            if (const auto found = other.find(key); found == other.end() || found->second != item) return key;
        }
        for (const auto& [key, item] : other) {
            if (!one.contains(key)) return key;
        }
        return std::nullopt;
    }

    // Has to stay alive as long as the server does, since PiggyService keeps a pointer to its
    // push. See the destructor, which ends the server first.
    const PiggyMessages M_Piggy{ServerModule{"piggy", 0xf0}};
    TemporaryDirectory folder;
    RoleId ann = 0;
};

// Goes through the points at which a request can end, in turn: a handler that needs no login, a
// message without a handler, a handler that needs a role, a handler that throws, a handler that
// refuses, and one that succeeds. The missing handler is reported even before login.
TEST_F(LocalServerTest, AnswersEveryRequestWithItsHandlerOrAReason) {
    const auto client = connect();
    EXPECT_EQ(ask(*client, M_Auth.getServerTime).data.time, START_TIME);
    EXPECT_EQ(ask(*client, M_Piggy.unanswered).errorCode, SystemError::notImplement);
    EXPECT_EQ(ask(*client, M_Piggy.deposit, Award{.amount = 1}).errorCode, SystemError::notLogin);
    EXPECT_EQ(ask(*client, M_Piggy.enter, 5).errorCode, SystemError::unknown);
    // Taking the errors out with std::exchange leaves the list empty, so a later check sees only
    // what came after this point.
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre("there is no role 5"));

    ask(*client, M_Piggy.enter, ann);
    EXPECT_EQ(ask(*client, M_Piggy.deposit, Award{}).errorCode, NOTHING_TO_DEPOSIT);
    EXPECT_EQ(ask(*client, M_Piggy.deposit, Award{.amount = 30}).data, 70);
    // The list holds three deposits though only the last was granted: a request counts as received
    // before the login check and before its handler decides.
    EXPECT_THAT(game().received(M_Piggy.deposit), ElementsAre(Award{.amount = 1}, Award{}, Award{.amount = 30}));

    // A text as long as the largest message cannot fit into a message together with its framing,
    // so the reply that the handler made is replaced by an error. Handlers can be set while the
    // server runs, which the tests use here.
    game().on(M_Piggy.unanswered, [](Role&) { return msg::auth::LoginRequest{.token = std::string(maxMsgSize, 'x')}; });
    EXPECT_EQ(ask(*client, M_Piggy.unanswered).errorCode, SystemError::messageTooLong);
}

TEST_F(LocalServerTest, PushesReachOnlyTheirRoleAndKeepTheirPlaceAroundTheReply) {
    const auto client = playAs(ann);
    const auto other = playAs(server->roles().create({.account = "bob"}).id);
    std::vector<std::int64_t> heard;
    client->addEventListener(M_Piggy.handleRattle, [&](const auto& push) { heard.push_back(*push.data); });
    // The second player plays bob and deposits nothing, so hearing a rattle at all means that a
    // push went to the wrong connection. The failure is raised in the listener because there is no
    // value to wait for.
    other->addEventListener(M_Piggy.handleRattle, [](const auto&) { ADD_FAILURE() << "overheard"; });

    // 100 less 10 is 90, which stands for the reply in the list and cannot be mistaken for the
    // pushes 1 and 2. The order of the three is the whole of the check.
    client->request(M_Piggy.deposit, {.amount = 10}, [&](const auto& result) { heard.push_back(result.data); });
    waitUntil([&] { return heard.size() == 3; });
    EXPECT_THAT(heard, ElementsAre(1, 90, 2));
}

// What every client is told waits, as a push to one does, for what it tells of to be saved.
TEST_F(LocalServerTest, APushToEveryClientLeavesOnlyOnceItsChangeIsSaved) {
    const auto client = playAs(ann);
    // Connected but never logged in. It must hear what is pushed to everyone all the same, and
    // under the same condition as the player.
    const auto stranger = connect();
    std::vector<std::int64_t> heard;
    client->addEventListener(M_Piggy.handleRattle, [&](const auto& push) { heard.push_back(*push.data); });
    stranger->addEventListener(M_Piggy.handleRattle, [&](const auto& push) { heard.push_back(*push.data); });
    const auto tellOfAChange = [&](std::int64_t told) {
        // The turn stands for a handler's run: changes made and pushes asked for within it are
        // settled together when it ends. Without it the change and the push would not be bound to
        // one commit.
        const SavedState::Turn turn(server->savedState());
        server->roles().at(ann).gold += 1;
        game().pushToAll(M_Piggy.handleRattle, told);
    };
    Database holder(options.stateFile, false);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, not at the first write. The server can go
    // on reading, but its commit finds the database locked.
    holder.run("BEGIN IMMEDIATE");
    tellOfAChange(1);
    pass(0.5);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("cannot save " + options.stateFile)));
    holder.run("ROLLBACK");
    // Only the second change is told of, once to each of the two clients. The 1 is not sent late
    // either: a push whose commit failed is dropped and not kept for the next one.
    tellOfAChange(2);
    pass(0.5);
    EXPECT_THAT(heard, ElementsAre(2, 2));
}

// Two changes of a password that both name the old one, hashed side by side: the second finds it changed.
TEST_F(LocalServerTest, OfTwoPasswordChangesFromTheSameOldPasswordOnlyTheFirstIsMade) {
    // One round makes hashing quick, so that the test does not spend its time on it. The server
    // hashes in the same way as before, away from the thread that answers.
    server->feature<AccountStore>().hashRounds = 1;
    server->feature<AccountStore>().create("eve", "old");
    const auto change = [](const std::string& to) {
        // This method has a second check, originStr: the MD5 of the name, the key, the old and the
        // new password written together. The ordinary sign comes from apiCall() on top of it.
        return apiCall(
            "modifyPwd", "246810",
            {{"accountName", "eve"}, {"oldPwd", "old"}, {"newPwd", to}, {"originStr", md5("eve246810old" + to)}});
    };
    // Two raw sockets, because call() waits for its reply and the second change would then start
    // after the first was made. Both are connected before either sends, so that the two requests
    // meet the same old password.
    std::vector<std::unique_ptr<TcpSocket>> sockets;
    for (const std::string to : {"one", "two"}) {
        sockets.push_back(std::make_unique<TcpSocket>("127.0.0.1", server->web().port()));
        waitUntil([&] { return sockets.back()->poll() == TcpSocket::State::Connected; });
    }
    sockets[0]->send(change("one"));
    sockets[1]->send(change("two"));
    std::array<std::string, 2> replies;
    waitUntil([&] {
        for (std::size_t at = 0; at < sockets.size(); ++at) replies.at(at) += sockets[at]->receive();
        return std::ranges::all_of(replies, [](const std::string& reply) { return reply.ends_with("}"); });
    });
    const auto codeOf = [](const std::string& reply) {
        return Json::parse(reply.substr(reply.find("\r\n\r\n") + 4)).value()["errorCode"].asInt();
    };
    // Either hash may be ready first, so the test does not say which change wins, only that
    // exactly one does. The winner is then read from the replies, and the stored password must
    // match that one.
    EXPECT_THAT((std::array{codeOf(replies[0]), codeOf(replies[1])}),
                UnorderedElementsAre(0, LoginConst::ErrorCode::EC_OLD_PWD_IS_WRONG));
    const std::string made = codeOf(replies[0]) == 0 ? "one" : "two";
    EXPECT_TRUE(server->feature<AccountStore>().find("eve")->password.matches(made));
}

// A second login for a role takes it over: the first connection is closed, and the role leaves
// there before it enters on the new one. Listeners therefore see entering and leaving by turns,
// with no moment at which the role is entered twice.
TEST_F(LocalServerTest, ARolePlaysOnOneConnectionAtATime) {
    std::vector<std::string> events;
    game().roleEntered.add([&](Role&) { events.emplace_back("entered"); });
    game().roleLeft.add([&](Role&) { events.emplace_back("left"); });

    const auto first = playAs(ann);
    const auto second = playAs(ann);
    waitUntil([&] { return !first->isConnected(); });
    second->close();
    waitUntil([&] { return game().connectionCount() == 0; });
    EXPECT_THAT(events, ElementsAre("entered", "left", "entered", "left"));
}

TEST_F(LocalServerTest, GameRepliesCanBeRefusedReplacedAndDelayed) {
    const auto client = playAs(ann);
    const auto deposit = [&] { return ask(*client, M_Piggy.deposit, Award{.amount = 10}); };

    // The refused request does not reach the handler: the next deposit answers 90, which is 100
    // less a single 10. once() ends the rule after one reply.
    game().replyTo(M_Piggy.deposit).refuse(SystemError::busy).once();
    EXPECT_EQ(deposit().errorCode, SystemError::busy);
    EXPECT_EQ(deposit().data, 90);

    // A replaced reply differs from a refused one in that the handler still runs. The balance goes
    // from 90 to 80 behind the reply of -5, and the deposit after restore() then answers 70.
    game().replaceReply(M_Piggy.deposit, -5).delay(3);
    const double asked = deviceClock().now();
    EXPECT_EQ(deposit().data, -5);
    EXPECT_NEAR(deviceClock().now() - asked, 3, 0.5);

    game().replyTo(M_Piggy.deposit).restore();
    EXPECT_EQ(deposit().data, 70);
}

TEST_F(LocalServerTest, StateIsSavedWhileRunningAndSurvivesARestart) {
    // The session is a temporary, so ann has left when this statement ends. What follows is saved
    // by the server's own clock and not because anybody asks for it.
    ask(*playAs(ann), M_Piggy.deposit, Award{.goodsId = 2, .amount = 40});
    pass(1);
    EXPECT_EQ(savedItem(options.stateFile, "roles", std::to_string(ann)).value()["gold"].asInt64(), 60);
    // The log is checked as well as the file, since it holds the same records until they are taken
    // over into the file.
    for (const std::string suffix : {"", "-wal"}) {
        EXPECT_EQ(std::filesystem::status(options.stateFile + suffix).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << "it holds the password hashes";
    }
    // Changed just before the restart, with no time for the regular save, so it is the stop of the
    // old server that has to write it.
    server->roles().at(ann).guns = {1, 7};

    restartServer();
    restartServer();  // This one ran without the feature, whose section must not get lost.
    EXPECT_THAT(server->roles().findByAccount("ann")->guns, ElementsAre(1, 7));
    // Ids go on from the highest that was kept. Were counting to begin anew, the next role would
    // take over everything that is stored under an old id.
    EXPECT_GT(server->roles().create({}).id, ann);
    const auto& piggy = server->feature<PiggyService>().piggies.at(ann);
    EXPECT_THAT(piggy.deposits, ElementsAre(Award{.goodsId = 2, .amount = 40}));
    // answer() has not been called on this server, so no listener could have set the time again.
    // The value is the one that was saved.
    EXPECT_EQ(piggy.openedAt, START_TIME);
}

// The ports are part of the saved state, so that clients find the server again at the same
// address. When one is taken the server moves that port alone, keeps the other, and remembers the
// new one.
TEST_F(LocalServerTest, ARestartedServerListensWhereItDidOrElsewhereWhenThatIsTaken) {
    const std::uint16_t gamePort = server->game().port();
    const std::uint16_t webPort = server->web().port();
    restartServer();
    EXPECT_EQ(server->game().port(), gamePort);
    EXPECT_EQ(server->web().port(), webPort);

    server.reset();
    Network squatter;
    // Takes the game port in the moment when no server runs. It stays taken to the end of the
    // test, so the last restart could not go back to the old port even if it tried.
    squatter.listen(gamePort, [](const auto&) {});
    restartServer();
    const std::uint16_t movedTo = server->game().port();
    EXPECT_NE(movedTo, gamePort);
    EXPECT_EQ(server->web().port(), webPort);
    restartServer();
    EXPECT_EQ(server->game().port(), movedTo) << "the new port is the one remembered";
}

TEST_F(LocalServerTest, ABrokenOrMisshapenStateFileStopsTheServerAndIsLeftAlone) {
    server.reset();
    // Starts the server on whatever file lies there and expects three things: an Error that names
    // the file and the problem, a message of one line, and the file and its log unchanged byte for
    // byte. The last matters most, because an operator may still want to mend the file.
    const auto refuses = [&](const std::string& problem) {
        const auto before = stateFiles(options.stateFile);
        try {
            restartServer();
            ADD_FAILURE() << problem << ": the state was taken";
            server.reset();  // So that what it writes spoils no case after.
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(options.stateFile)) << problem;
            EXPECT_THAT(error.what(), HasSubstr(problem));
            EXPECT_THAT(error.what(), Not(HasSubstr("\n"))) << problem;
        }
        EXPECT_EQ(stateFiles(options.stateFile), before) << problem;
    };
    // An earlier version's JSON file, read as strictly as it was.
    struct Case {
        const char *state, *problem;
    };
    // The problem names the path to the value that is wrong, with places in a list counted from 0:
    // in [1,2.5] it is guns.1 that is no whole number. Whole sections of the wrong kind are named
    // by the section alone.
    for (const auto& [state, problem] : {
             Case{R"({"roles":)", "cannot be read"},
             Case{R"({"roles":{"100001":{"gold":"560000x"}}})", "roles.100001.gold should be a whole number"},
             Case{R"({"roles":{"100001":{"guns":[1,2.5]}}})", "roles.100001.guns.1 should be a whole number"},
             Case{R"({"roles":{"ann":{}}})", "roles.ann should be a whole number as its key"},
             Case{R"({"roles":[{"id":100001}]})", "roles should be an object"},
             Case{R"({"accounts":5})", "accounts should be an object"},
             Case{R"({"accounts":{"ann":{"password":{"salt":7}}}})", "accounts.ann.password.salt should be a text"},
             Case{R"({"orders":{"x":1}})", "orders should be an array"},
         }) {
        files().save(options.stateFile, state);
        refuses(problem);
    }

    // A database: not one at all, or one whose records are not as the server writes them.
    std::filesystem::remove(options.stateFile);
    files().save(options.stateFile, "neither JSON nor a database");
    refuses("not a sound database");
    // Starts like a real database and goes on with filler, so a look at the first bytes is not
    // enough to refuse it. The length of 16 is given because the text ends in a zero byte, which
    // the string would otherwise lose.
    files().save(options.stateFile, std::string("SQLite format 3\0", 16) + std::string(200, 'x'));
    refuses("not a sound database");
    files().save(options.stateFile, "");
    refuses("the file is empty");
    // A whole record with some of its fields changed; a null one goes.
    const auto changed = [](Json item, const std::string& change) {
        // Begins with a record as the server itself writes it and alters only the named fields.
        // Each case then has one thing wrong, and the message must be about that one.
        const Json fields = Json::parse(change).value();
        for (const std::string& name : fields.names()) item.set(name, fields[name]);
        return item.dump();
    };
    const auto role = [&](const std::string& change) {
        return changed(recordJson(Role{.id = 100001, .account = "ann"}), change);
    };
    const auto account = [&](const std::string& change) { return changed(recordJson(Account{.name = "ann"}), change); };
    struct Row {
        std::string table, key, item, problem;
    };
    // Each row is put alone into a table of the proper shape. The cases cover the key, which must
    // be written as the server writes it and agree with the record's own, as well as missing
    // fields and values out of range: 9000000000000000000 still fits 64 bits, and is refused as
    // more than a balance may hold.
    for (const auto& [table, key, item, problem] : {
             Row{"roles", "100001", role(R"({"gold":"x"})"), "roles.100001.gold should be a whole number"},
             Row{"roles", "0100001", role("{}"), "roles.0100001 should be a whole number as its key"},
             Row{"roles", "100001", "{\"gold\":", "roles.100001 should be a record as JSON text"},
             Row{"roles", "100001", "null", "roles.100001 should be a record, not null"},
             Row{"roles", "100001", role(R"({"id":100002})"), "roles.100001 should be a record that holds its own key"},
             Row{"roles", "100001", role(R"({"gold":null})"), "roles.100001.gold should be there"},
             Row{"roles", "100001", role(R"({"gold":-5})"), "roles.100001.gold should be an amount from 0 to"},
             Row{"roles", "100001", role(R"({"treasure":9000000000000000000})"),
                 "roles.100001.treasure should be an amount"},
             Row{"accounts", "ann", account(R"({"password":null})"), "accounts.ann.password should be there"},
             Row{"accounts", "bob", account("{}"), "accounts.bob should be a record that holds its own key"},
             Row{"accounts", "ann", account(R"({"password":{"rounds":"7"}})"),
                 "accounts.ann.password.rounds should be"},
             Row{"orders", "x", "{}", "orders should be a table of positions and items"},
             Row{"paymentOrders", "111", recordJson(PaymentService::Order{.id = "222"}).dump(),
                 "paymentOrders.111 should be a record that holds its own key"},
         }) {
        std::filesystem::remove(options.stateFile);
        {
            // The inner block closes this connection before the server is started, so that the
            // start meets a finished file and no second user of it. The database is made unmarked
            // and without a list of tables, so only the row can be at fault.
            Database made(options.stateFile, true);
            made.run(fmt::format("CREATE TABLE \"{}\" (key TEXT PRIMARY KEY, item TEXT NOT NULL)", table));
            made.prepare(fmt::format("INSERT INTO \"{}\" VALUES (?1, ?2)", table)).bind(1, key).bind(2, item).step();
        }
        refuses(problem);
    }

    // A state that the server wrote, changed as it never would.
    const std::string stateFile = options.stateFile;
    // Makes the log of another server's state, for the case near the end of this test. The copy is
    // taken while that server runs, since its log still lies beside the file then.
    options.stateFile = folder.path() + "other/state.json";
    std::filesystem::create_directories(folder.path() + "other");
    restartServer();
    server->roles().create({.account = "other"});
    ASSERT_TRUE(server->savedState().saveChanges());
    const std::string otherLog = crashedCopy("otherCrashed") + "-wal";
    options.stateFile = stateFile;
    std::filesystem::remove(options.stateFile);
    restartServer();
    server->feature<AccountStore>().hashRounds = 1;
    server->feature<AccountStore>().create("ann", "secret");
    server->feature<AccountStore>().create("bob", "secret");
    server->roles().create({.account = "ann"});
    server.reset();
    // After a clean stop the file holds the state by itself, so its bytes are all that each case
    // below needs to begin again.
    const std::string written = readFile(options.stateFile).value();
    struct Change {
        const char *statements, *problem;
    };
    // Each case is plain SQL run on a copy of the sound state. The expected text shows what the
    // start compares: the tables against the list that the state keeps of them, their shape
    // against the server's own, and the records against each other.
    for (const auto& [statements, problem] : {
             Change{"DROP TABLE accounts", "its table accounts is gone"},
             Change{"DROP TABLE roles", "its table roles is gone"},
             Change{"CREATE TRIGGER wipe AFTER UPDATE ON roles BEGIN DELETE FROM accounts; END",
                    "the server did not make its trigger wipe"},
             Change{"CREATE TABLE extra (key TEXT PRIMARY KEY, item TEXT NOT NULL)",
                    "the server did not make its table extra"},
             Change{"CREATE INDEX byItem ON roles (item)", "the server did not make its index byItem"},
             Change{"CREATE VIEW everyone AS SELECT * FROM accounts", "the server did not make its view everyone"},
             // The accounts' index swapped with one of the same keys that point at other rows: every page is sound,
             // and only the whole check finds that the index disagrees with its table.
             Change{"CREATE TABLE t (key TEXT PRIMARY KEY, item TEXT NOT NULL); INSERT INTO t SELECT key, item FROM "
                    "accounts ORDER BY key DESC; CREATE TEMP TABLE roots AS SELECT name AS index_name, rootpage AS "
                    "root FROM sqlite_schema WHERE name IN ('sqlite_autoindex_accounts_1', 'sqlite_autoindex_t_1'); "
                    "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET rootpage = (SELECT root FROM roots WHERE "
                    "index_name <> name) WHERE name IN (SELECT index_name FROM roots)",
                    "not a sound database (row 1 missing from index"},
             // A state whose list is gone is no earlier version's, unless its mark is gone too.
             Change{"DROP TABLE keptTables; DROP TABLE accounts", "its table keptTables is gone"},
             Change{"PRAGMA user_version = 0", "its mark is gone"},
             // A listed table made again in another shape, which would refuse or merge what the server writes.
             Change{
                 "CREATE TABLE r (key TEXT, item TEXT NOT NULL); INSERT INTO r SELECT * FROM roles; DROP TABLE roles; "
                 "ALTER TABLE r RENAME TO roles",
                 "the server did not make its table roles"},
             Change{"CREATE TABLE r (key TEXT PRIMARY KEY, item TEXT NOT NULL CHECK (json_extract(item, '$.gold') < "
                    "600000)); INSERT INTO r SELECT * FROM roles; DROP TABLE roles; ALTER TABLE r RENAME TO roles",
                    "the server did not make its table roles"},
             Change{"CREATE TABLE a (key TEXT PRIMARY KEY COLLATE NOCASE, item TEXT NOT NULL); INSERT INTO a SELECT * "
                    "FROM accounts; DROP TABLE accounts; ALTER TABLE a RENAME TO accounts",
                    "the server did not make its table accounts"},
             // Records that disagree with each other, or hold what no server writes.
             Change{"INSERT INTO roles SELECT '100002', json_set(item, '$.id', 100002) FROM roles",
                    "roles.100002.account should be an account of its own, not that of role 100001"},
             Change{"UPDATE accounts SET item = json_set(item, '$.password.rounds', -1) WHERE key = 'ann'",
                    "accounts.ann.password.rounds should be a work factor from 0 to 1000000"},
             Change{"UPDATE accounts SET item = json_set(item, '$.password.rounds', 1000000000) WHERE key = 'bob'",
                    "accounts.bob.password.rounds should be a work factor"},
         }) {
        // Writes the sound state back before each change, so that the cases do not build on one
        // another. The connection in the next line is a temporary and is closed before the server
        // tries the file.
        files().save(options.stateFile, written);
        Database(options.stateFile, false).run(statements);
        refuses(problem);
    }
    // A state from before the server listed its tables and marked its log, with the sections that an earlier
    // version's file had and no feature kept: it is taken, and from then on a table that goes is missed.
    files().save(options.stateFile, written);
    // One table's name is itself written like SQL, with a quote, a DELETE and a comment mark. The
    // names go into the server's own list at the first start and are read from it at the second,
    // and the role ann must still be there after each.
    Database(options.stateFile, false)
        .run(
            "DROP TABLE keptTables; PRAGMA user_version = 0; CREATE TABLE \"earlierSections\" (section TEXT "
            "PRIMARY KEY, item TEXT NOT NULL); CREATE TABLE \"a'); DELETE FROM roles; --\" (key TEXT PRIMARY KEY, "
            "item TEXT NOT NULL)");
    restartServer();
    EXPECT_NE(server->roles().findByAccount("ann"), nullptr);
    // The names of its tables, which it lists now, are names and never statements.
    restartServer();
    EXPECT_NE(server->roles().findByAccount("ann"), nullptr);
    server.reset();
    // The same file was accepted a moment ago without a list. Now the server has listed its
    // tables, so one that disappears is noticed.
    Database(options.stateFile, false).run("DROP TABLE roles");
    refuses("its table roles is gone");
    // A log that another state's server wrote.
    files().save(options.stateFile, written);
    files().save(options.stateFile + "-wal", readFile(otherLog).value());
    refuses("its log " + options.stateFile + "-wal belongs to another database");
    std::filesystem::remove(options.stateFile + "-wal");

    // A database whose pages are spoiled.
    std::filesystem::remove(options.stateFile);
    {
        Database made(options.stateFile, true);
        made.run("CREATE TABLE roles (key TEXT PRIMARY KEY, item TEXT NOT NULL)");
        // 300 rows of a hundred characters need several pages, so that there is a page beyond the
        // first to spoil.
        for (int role = 0; role < 300; ++role) {
            made.prepare("INSERT INTO roles VALUES (?1, ?2)")
                .bind(1, std::to_string(100001 + role))
                .bind(2, std::string(100, 'r'))
                .step();
        }
    }
    std::string spoiled = readFile(options.stateFile).value();
    const std::size_t page = 4096;
    // Starts at 2 * 4096 + 8 = 8200 bytes, in the third page, and overwrites 64 bytes there. The
    // file's header on the first page stays whole, so the file opens as a database, and the damage
    // shows only when its pages are checked.
    std::fill_n(spoiled.begin() + static_cast<std::ptrdiff_t>(page * 2 + 8), 64, '\xff');
    files().save(options.stateFile, spoiled);
    refuses("not a sound database");
}

TEST_F(LocalServerTest, AStateRefusedAfterAKillIsLeftByteForByteWithItsLog) {
    pass(1);  // The log is taken into the file, which then holds the role, and the log goes on from its start.
    // Committed after the log was taken in, so bob is in the log and not yet in the file. A
    // refused start that folded or dropped the log would lose him.
    const RoleId bob = server->roles().create({.account = "bob"}).id;
    ASSERT_TRUE(server->savedState().saveChanges());
    // Checks that the copy has a log and an index at all. Without them the comparison further down
    // would hold for files that were never there.
    const auto kill = [&](const std::string& name) {
        const std::string stateFile = crashedCopy(name);
        EXPECT_TRUE(std::filesystem::exists(stateFile + "-wal") && std::filesystem::exists(stateFile + "-shm"));
        return stateFile;
    };
    const std::string truncated = kill("truncated");
    // Half of the file is cut away while the log beside it stays whole, as a copy that was broken
    // off might look.
    std::filesystem::resize_file(truncated, std::filesystem::file_size(truncated) / 2);
    // A gold that no server keeps, committed to the log alone by another program.
    Database(options.stateFile, false)
        .run(fmt::format("UPDATE roles SET item = json_set(item, '$.gold', -5) WHERE key = '{}'", bob));
    const std::string wrongGold = kill("wrongGold");
    for (const auto& [stateFile, problem] :
         {std::pair{truncated, "not a sound database"}, {wrongGold, ".gold should be an amount"}}) {
        // Taken per case, since the two states differ. All three files are compared, because
        // merely opening a SQLite database can change its log and index.
        const auto before = stateFiles(stateFile);
        try {
            restartFrom(stateFile);
            ADD_FAILURE() << problem << ": the state was taken";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(problem));
        }
        EXPECT_EQ(stateFiles(stateFile), before) << problem;
        EXPECT_FALSE(std::filesystem::exists(stateFile + ".reading")) << "the copy that was read goes";
    }
}

TEST_F(LocalServerTest, OneStateIsKeptByOneServerAtATime) {
    // Gives the message of the refusal, or a sentence of its own when the second server did start.
    // That sentence matches none of the expected texts, so a start that should have failed shows
    // up plainly in the output.
    const auto refusalAt = [&](const std::string& stateFile) {
        try {
            restartFrom(stateFile);
        } catch (const Error& error) {
            return std::string(error.what());
        }
        return std::string("the second server started");
    };
    const auto refusal = [&] { return refusalAt(options.stateFile); };
    // Both servers live in this process, so the holder that is named must be this process's own
    // id. Locks that belong to a process as a whole would not keep the second one out here.
    EXPECT_THAT(refusal(), AllOf(HasSubstr(options.stateFile), HasSubstr(fmt::format("process {}", ::getpid()))));
    // The file is held, whatever name reaches it, and whatever becomes of the lock beside it.
    ASSERT_TRUE(server->savedState().saveChanges());
    const std::string hardLink = folder.path() + "hard.db";
    const std::string symlink = folder.path() + "link.db";
    // The links need a file to point at, which is why the state was saved first. Then the lock
    // file is removed, so that only a hold on the database file itself can still refuse the three
    // names.
    std::filesystem::create_hard_link(options.stateFile, hardLink);
    std::filesystem::create_symlink(options.stateFile, symlink);
    std::filesystem::remove(options.stateFile + ".lock");
    for (const std::string& name : {hardLink, symlink, options.stateFile}) {
        EXPECT_THAT(refusalAt(name),
                    AllOf(HasSubstr(name), HasSubstr(fmt::format("process {}", ::getpid())), Not(HasSubstr("\n"))));
    }
    // A lock that is a link to another file is neither followed nor emptied, and the state is not kept.
    const std::string notes = folder.path() + "notes.txt";
    files().save(notes, "the operator's notes");
    // Opening the lock through the link would reach the operator's notes, and writing a process id
    // there would destroy them. The notes must read as before, and no state file may be made
    // either, since a state without its lock is not to be begun.
    for (const bool symbolic : {true, false}) {
        const std::string stateFile = folder.path() + (symbolic ? "symlinkedLock.db" : "hardLinkedLock.db");
        if (symbolic) {
            std::filesystem::create_symlink(notes, stateFile + ".lock");
        } else {
            std::filesystem::create_hard_link(notes, stateFile + ".lock");
        }
        EXPECT_THAT(refusalAt(stateFile), AllOf(HasSubstr(stateFile + ".lock"), Not(HasSubstr("\n"))));
        EXPECT_EQ(readFile(notes), "the operator's notes");
        EXPECT_FALSE(std::filesystem::exists(stateFile)) << stateFile;
    }

    // Another process, which a kill stops without a word.
    server.reset();
    // The pipe carries one byte from the child to this process, to say that the state is held. The
    // server was stopped before the fork, so that the child finds the state free.
    std::array<int, 2> started{};
    ASSERT_EQ(::pipe(started.data()), 0);
    const pid_t other = ::fork();
    // The child takes only the saved state and then sleeps until it is killed. It leaves by _exit
    // and never returns into the test, which would otherwise run to its end twice, destructors
    // included.
    if (other == 0) {
        ::close(started[0]);
        try {
            const SavedState held(options.stateFile);
            [[maybe_unused]] const auto told = ::write(started[1], "!", 1);
            ::pause();
        } catch (...) {
        }
        ::_exit(1);
    }
    ::close(started[1]);
    char told = 0;
    // Waits until the child holds the state. This process has closed its own writing end, so if
    // the child fails and exits, the read ends with 0 instead of waiting for ever.
    ASSERT_EQ(::read(started[0], &told, 1), 1);
    ::close(started[0]);
    // The state is refused with the child's id and not this process's. After SIGKILL the child has
    // cleaned up nothing by itself; it is waited for, and then the same state must open again,
    // with ann in it.
    EXPECT_THAT(refusal(),
                AllOf(HasSubstr(options.stateFile), HasSubstr(fmt::format("process {}", other)), Not(HasSubstr("\n"))));
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    restartServer();
    EXPECT_NE(server->roles().find(ann), nullptr);
}

// A path that cannot hold a state is an operator's mistake, so the start ends with one line that
// names the path and says why. The folder is made within the loop, where making it a second time
// changes nothing.
TEST_F(LocalServerTest, AStateWhereNoneCanBeKeptStopsTheStartWithOneLine) {
    for (const auto& [stateFile, problem] : {std::pair{folder.path() + "none/state.db", "there is no folder"},
                                             {folder.path() + "content", "it is a folder"}}) {
        std::filesystem::create_directories(folder.path() + "content");
        try {
            restartFrom(stateFile);
            ADD_FAILURE() << stateFile;
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), AllOf(HasSubstr(stateFile), HasSubstr(problem), Not(HasSubstr("\n"))));
        }
    }
}

// earlierStateFile names where the state was kept before. It is moved to the new place at the
// first start; once the new file exists, later starts with the same option must not bring the old
// state back over it.
TEST_F(LocalServerTest, AStateKeptElsewhereBeforeIsTakenInOnce) {
    server->roles().at(ann).gold = 77;
    ASSERT_TRUE(server->savedState().saveChanges());
    const std::string before = crashedCopy("before");
    server.reset();
    // Takes both paths and starts anew, which also stops the server that ran before, so that its
    // last changes reach its file first.
    const auto startFrom = [&](const std::string& stateFile, const std::string& earlier) {
        options.stateFile = stateFile;
        options.earlierStateFile = earlier;
        restartServer();
        server->feature<PiggyService>().answer(M_Piggy);
    };
    // The database with its log, as a kill left it.
    startFrom(folder.path() + "before/state.db", before);
    EXPECT_EQ(server->roles().at(ann).gold, 77);
    // Everything at the old place is gone, the lock included, so that the state does not exist
    // twice and cannot be begun again there by mistake.
    for (const std::string suffix : {"", "-wal", "-shm", ".lock"})
        EXPECT_FALSE(std::filesystem::exists(before + suffix));
    // Tells the two states apart: 77 is what came from the old place, 78 what was changed since.
    // The next start names the old place again and must still find 78.
    server->roles().at(ann).gold = 78;
    startFrom(options.stateFile, before);
    EXPECT_EQ(server->roles().at(ann).gold, 78);

    // An earlier version's file and journal.
    std::filesystem::create_directories(folder.path() + "json");
    const std::string json = folder.path() + "json/state.json";
    const std::string earlier = R"({"journalFolded":1,"roles":{"100001":{"id":100001,"account":"ann","gold":5}}})";
    files().save(json, earlier);
    // An empty journal, as it is when the file already holds everything. It is set aside together
    // with the file, under the same ending, and not simply dropped.
    files().save(json + ".journal", "");
    startFrom(folder.path() + "json/state.db", json);
    EXPECT_EQ(server->roles().at(100001).gold, 5);
    EXPECT_EQ(readFile(json + ".imported"), earlier);
    EXPECT_TRUE(std::filesystem::exists(json + ".journal.imported"));
    for (const std::string suffix : {"", ".journal", ".lock"}) EXPECT_FALSE(std::filesystem::exists(json + suffix));
    // The file has its new name now, so there is nothing more to take in. The gold of 5 comes from
    // the database that the first start made.
    startFrom(options.stateFile, json);
    EXPECT_EQ(server->roles().at(100001).gold, 5);
}

TEST_F(LocalServerTest, AChangeIsOnDiskBeforeTheReplyOrPushThatTellsOfItLeaves) {
    server->feature<AccountStore>().hashRounds = 1;
    const auto client = playAs(ann);
    EXPECT_EQ(ask(*client, M_Piggy.deposit, Award{.goodsId = 2, .amount = 30}).data, 70);
    // Copied right after the reply, with no time passed in between, so the regular save cannot
    // have helped. If the reply could overtake the commit, the restarted server would show 100 and
    // no deposit.
    const std::string afterDeposit = crashedCopy("deposit");

    // The checkout page pays the order, and the player hears of it before the page is answered.
    const std::string order = server->feature<PaymentService>().open(ann, 101, "aliPrepay");
    std::string afterPush;
    // The copy is made within the listener, at the very moment when the player hears of the
    // payment. A copy made after the reply of the page would also pass if the push had left too
    // early.
    client->addEventListener(M_Role.handleChargeSuccess, [&](const auto&) { afterPush = crashedCopy("push"); });
    EXPECT_THAT(post("/pay/checkout", encodeForm({{"cpOrderId", order}, {"answer", "pay"}})), HasSubstr("Paid"));
    waitUntil([&] { return !afterPush.empty(); });
    const std::int64_t paidGold = server->roles().at(ann).gold;

    std::vector<std::string> guests;
    // Five in a row, each confirmed before the next, so that a commit which was put off until more
    // had gathered would lose at least the last.
    for (int guest = 0; guest < 5; ++guest) guests.push_back(registerGuest());
    const std::string afterGuests = crashedCopy("guests");

    // The three copies are opened only now, after the running server has gone on. Each shows its
    // own moment, since nothing wrote to the copies in between.
    const auto deposited = restartFrom(afterDeposit);
    EXPECT_EQ(deposited->roles().at(ann).gold, 70);
    EXPECT_THAT(deposited->feature<PiggyService>().piggies.at(ann).deposits,
                ElementsAre(Award{.goodsId = 2, .amount = 30}));
    const auto paid = restartFrom(afterPush);
    EXPECT_EQ(paid->feature<PaymentService>().find(order)->status, PaymentService::PAID);
    EXPECT_EQ(paid->roles().at(ann).gold, paidGold);
    EXPECT_GT(paidGold, 70);
    const auto registered = restartFrom(afterGuests);
    for (const std::string& guest : guests) {
        EXPECT_NE(registered->feature<AccountStore>().find(guest), nullptr) << guest;
    }
}

TEST_F(LocalServerTest, BurstsOfConfirmedChangesOutlastAKillRightAfterTheirReply) {
    // What every reply so far confirmed: the guests registered, and ann's deposits.
    std::vector<std::string> guests;
    std::vector<Award> deposits;
    std::int64_t gold = 1000;  // Enough for every deposit: gold is never below 0.
    server->roles().at(ann).gold = gold;
    std::string stateFile = options.stateFile;
    // Each trial goes on from the copy that the one before left, so a loss in any of them is still
    // there at the end. Sixty trials of three changes make 180 guests and 180 deposits; a trial
    // spends 1 + 2 + 3 = 6 gold, 360 in all, which leaves 640 of the 1000.
    constexpr int TRIALS = 60;
    for (int trial = 0; trial < TRIALS; ++trial) {
        // Stopping the server writes to the files of the last trial, which are not read again: the
        // next start uses the copy, which was made before the stop.
        server.reset();
        options.stateFile = stateFile;
        restartServer();
        server->feature<AccountStore>().hashRounds = 1;
        server->feature<PiggyService>().answer(M_Piggy);
        // Half the bursts come at once after the start, half after a second in which nothing changed.
        if (trial % 2 == 1) pass(1.5);
        const auto client = playAs(ann);
        for (int change = 0; change < 3; ++change) {
            guests.push_back(registerGuest());
            const Award award{.goodsId = trial, .amount = change + 1};
            // The reply must already show the balance carried over from earlier trials, so a lost
            // deposit is found at once. The assertion also stops the test before the expected list
            // and the server drift apart.
            ASSERT_EQ(ask(*client, M_Piggy.deposit, award).data, gold -= award.amount);
            deposits.push_back(award);
        }
        // As a kill would leave the files the moment the last reply arrived.
        stateFile = crashedCopy(fmt::format("trial{}", trial));
    }
    server.reset();
    options.stateFile = stateFile;
    restartServer();
    for (const std::string& guest : guests) EXPECT_NE(server->feature<AccountStore>().find(guest), nullptr) << guest;
    EXPECT_EQ(server->roles().at(ann).gold, gold);
    EXPECT_EQ(server->feature<PiggyService>().piggies.at(ann).deposits, deposits) << "each once, in order";
}

TEST_F(LocalServerTest, AChangeThatCannotBeCommittedIsUndoneAndRefused) {
    server->feature<AccountStore>().hashRounds = 1;
    const RoleId cid = server->roles().create({.account = "cid"}).id;
    server->roles().at(cid).gold = 100;
    const auto client = connect();
    // Logs the newest connection in directly, without the piggy message, so that no request is
    // needed before the disk is filled.
    game().logIn(game().newestConnection(), server->roles().at(cid));
    std::vector<std::string> orders;
    server->feature<PaymentService>().unpaidOrdersPerRole = 300;
    // One order for each payment that may succeed before the disk is full. The limit on unpaid
    // orders is raised to match, or open() would refuse most of them.
    for (int order = 0; order < 300; ++order) {
        orders.push_back(server->feature<PaymentService>().open(cid, 101, "aliPrepay"));
    }
    pass(1);
    SavedState& state = server->savedState();
    const std::size_t accountsBefore = server->feature<AccountStore>().count();

    // As a full disk would: the file cannot grow, so that sooner or later a change fails in its handler, the first
    // of each kind after the disk has room again.
    const auto untilRefused = [&](const std::function<bool()>& change) {
        state.limitToCurrentSize();
        bool refused = false;
        for (int tries = 0; tries < 1000 && !refused; ++tries) refused = !change();
        EXPECT_TRUE(refused);
        state.lift();
    };
    std::vector<std::string> guests;
    untilRefused([&] {
        const std::string reply = call("fastRegister");
        if (reply.ends_with(fmt::format(R"({{"errorCode":{}}})", WebServer::CANNOT_SAVE))) return false;
        guests.push_back(
            Json::parse(reply.substr(reply.find("\r\n\r\n") + 4)).value()["data"]["accountName"].asString());
        return true;
    });
    // Follows the balance by the replies alone. The last reply that succeeded must then agree with
    // what the server holds, both now and after a restart.
    std::int64_t gold = 100;
    std::size_t depositsKept = 0;
    untilRefused([&] {
        const auto deposit = ask(*client, M_Piggy.deposit, Award{.goodsId = 1, .amount = 1});
        if (deposit.errorCode == SystemError::db) return false;
        gold = deposit.data;
        ++depositsKept;
        return true;
    });
    // The checkout page pays the order, whose push to the player must find it saved.
    std::vector<std::string> paid;
    std::string unpaid;
    untilRefused([&] {
        // The number of orders paid so far is also the place of the next one to try, so the
        // refused order is the first that was not added.
        const std::string order = orders.at(paid.size());
        if (post("/pay/checkout", encodeForm({{"cpOrderId", order}, {"answer", "pay"}})).starts_with("HTTP/1.1 500")) {
            unpaid = order;
            return false;
        }
        paid.push_back(order);
        gold = server->roles().at(cid).gold;
        return true;
    });
    // Whenever saving starts to fail again.
    EXPECT_THAT(std::exchange(errors, {}), AllOf(Not(IsEmpty()), Each(HasSubstr("cannot save " + options.stateFile))));

    // What was refused never happened, in memory as on disk, nor is it saved with the next change that is.
    EXPECT_THAT(call("fastRegister"), HasSubstr(R"({"errorCode":0,)"));
    // Compares a server with what the clients were told and nothing else. It is used on the
    // running server and on one started from a copy, which shows that memory and disk agree after
    // the refusals.
    const auto holds = [&](LocalServer& held) {
        EXPECT_EQ(held.feature<PaymentService>().find(unpaid)->status, PaymentService::UNPAID);
        for (const std::string& order : paid)
            EXPECT_EQ(held.feature<PaymentService>().find(order)->status, PaymentService::PAID);
        EXPECT_EQ(held.roles().at(cid).gold, gold);
        EXPECT_EQ(held.feature<PiggyService>().piggies[cid].deposits.size(), depositsKept);
        for (const std::string& guest : guests) EXPECT_NE(held.feature<AccountStore>().find(guest), nullptr);
        // The one extra account is the guest registered after the disk had room again. Accounts of
        // refused registrations would make the count too high.
        EXPECT_EQ(held.feature<AccountStore>().count(), accountsBefore + guests.size() + 1)
            << "only the guests that were answered are kept";
    };
    holds(*server);
    holds(*restartFrom(crashedCopy("full")));

    // A change that the next start would refuse is refused as a full disk's is, and never written.
    pass(1.5);
    // One more than the role has leaves gold at -1. deposit() does not check this, so the refusal
    // comes from the commit, which turns away a record that a later start would not accept.
    EXPECT_EQ(ask(*client, M_Piggy.deposit, Award{.goodsId = 1, .amount = gold + 1}).errorCode, SystemError::db);
    EXPECT_THAT(std::exchange(errors, {}),
                ElementsAre(HasSubstr(fmt::format("roles.{}.gold should be an amount from 0 to", cid))));
    holds(*server);
    holds(*restartFrom(crashedCopy("overdrawn")));
    EXPECT_THAT(call("fastRegister"), HasSubstr(R"({"errorCode":0,)")) << "and that change alone";
    EXPECT_TRUE(server->stop());
}

// The first change of a section makes its table in the commit that fails, whose rollback takes the table away again:
// the next commit makes it anew rather than writing to a table that is gone.
TEST_F(LocalServerTest, ATableMadeInACommitThatFailedIsMadeAgainByTheNext) {
    const RoleId cid = server->roles().create({.account = "cid"}).id;
    SavedState& state = server->savedState();
    // Free pages within the file, for the new table to take while the disk is full.
    server->roles().at(cid).nickname = std::string(400'000, 'n');
    ASSERT_TRUE(state.saveChanges());
    server->roles().at(cid).nickname = "cid";
    ASSERT_TRUE(state.saveChanges());
    state.limitToCurrentSize();
    auto& addresses = server->feature<DeliveryAddresses>();
    // Larger than the 400,000 characters that were freed. There is room to make the new table but
    // not for its first item, so the commit fails after the table was made and takes it away
    // again.
    addresses.set(cid, {{"street", std::string(1'000'000, 's')}});
    EXPECT_FALSE(state.saveChanges());
    state.lift();
    addresses.set(cid, {{"street", "Reef Road 1"}});
    // Fails if the server still believes that the table is there. The item is read from the file
    // at the end, after the server has stopped.
    EXPECT_TRUE(state.saveChanges()) << state.lastProblem();
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("cannot save " + options.stateFile)));
    server.reset();
    Database saved(options.stateFile, false);
    EXPECT_EQ(
        saved.firstValue(fmt::format("SELECT json_extract(item, '$.street') FROM addresses WHERE key = '{}'", cid)),
        "Reef Road 1");
}

TEST_F(LocalServerTest, AClaimIsTakenOnceWhateverTheKillThatFollowsItsReply) {
    // Each claim is made as a client makes it, then the server is killed: what it committed must be what a clean stop
    // would write, and the restarted server must not give the claim again.
    struct Claim {
        // `prepare` puts the role into a position to claim and `take` is the claim itself, made
        // over the wire and answered with its error code. `take` is called once before the kill
        // and once after the restart, on whichever server runs then, so it must look things up
        // anew each time.
        std::string name;
        std::function<void(LocalServer&, Session&, RoleId)> prepare;
        std::function<ErrorCode(Session&)> take;
        /// Whether taking it again must give nothing, as it does for all but a bag, of which there are more.
        bool once = true;
    };
    constexpr int BLESSED = 2;
    constexpr int CODE_RUN = 4;
    constexpr int QB_RUN = 1;
    const std::vector<Claim> claims{
        {"a mail's attachments, all",
         [](LocalServer& at, Session&, RoleId role) {
             at.feature<MailService>().send(role, {.title = "Gift", .attach = {{.goodsId = 1, .amount = 5000}}});
         },
         [&](Session& client) { return ask(client, M_Mail.recvAllAttach, 1).errorCode; }},
        {"a mail's attachment",
         [](LocalServer& at, Session&, RoleId role) {
             at.feature<MailService>().send(role, {.title = "Gift", .attach = {{.goodsId = 2, .amount = 3}}});
         },
         [&](Session& client) {
             return ask(client, M_Mail.getAttachment, server->feature<MailService>().mailsOf(ann).front().mailId)
                 .errorCode;
         }},
        {"a lucky bag", [](LocalServer& at, Session&, RoleId role) { at.feature<LuckyBagGame>().giveBags(role, 3); },
         [&](Session& client) { return ask(client, M_LuckyBag.open, 1).errorCode; }, false},
        {"the bless award",
         [](LocalServer& at, Session&, RoleId role) {
             at.feature<BlessingGame>().setLuck(role, BLESSED, BlessingGame::FULL_LUCK);
         },
         [&](Session& client) { return ask(client, M_Bless.getAward, BLESSED).errorCode; }},
        {"a crazy box",
         [](LocalServer& at, Session&, RoleId role) { at.feature<RoleService>().profileOf(role).chargeNum = 20; },
         [&](Session& client) { return ask(client, M_CrazyBox.openBox, 1).errorCode; }},
        {"the third crazy box",
         [&](LocalServer& at, Session& client, RoleId role) {
             // The first two boxes are opened beforehand, so that the claim under test changes a
             // record that already exists and does not make a new one.
             at.feature<RoleService>().profileOf(role).chargeNum = 100;
             for (const int box : {1, 2}) ASSERT_TRUE(ask(client, M_CrazyBox.openBox, box).ok());
         },
         [&](Session& client) { return ask(client, M_CrazyBox.openBox, 3).errorCode; }},
        {"a gift code's daily award",
         [](LocalServer& at, Session&, RoleId role) {
             at.feature<WelfareService>().startCouponRun(at.roles().at(role), CODE_RUN);
         },
         [&](Session& client) {
             return ask(client, M_Misc.getMiscOnlineAward, msg::misc::SignClaim{.type = CODE_RUN, .day = 1}).errorCode;
         }},
        {"the sign run's first day after a code",
         [](LocalServer& at, Session&, RoleId role) {
             at.feature<WelfareService>().startCouponRun(at.roles().at(role), QB_RUN);
         },
         [&](Session& client) { return ask(client, M_Sign.getDayAward, 1).errorCode; }},
    };
    int run = 0;
    for (const Claim& claim : claims) {
        // Killed at once, the copy shows what the claim's own commit wrote. After 1.5 s the save
        // of every second has run as well, which must neither add to the claim nor undo it.
        for (const double quiet : {0.0, 1.5}) {
            SCOPED_TRACE(fmt::format("{}, killed {} s after", claim.name, quiet));
            const std::string runFolder = fmt::format("claim{}", run++);
            startAfreshIn(runFolder);
            ann = server->roles().create({.account = "ann"}).id;
            {
                // The session ends with this block, so the player has left before the files are
                // copied and compared.
                const auto client = playAs(ann);
                claim.prepare(*server, *client, ann);
                // As an earlier clean stop leaves it, with every section in its table.
                ASSERT_TRUE(server->savedState().saveLast());
                pass(1.5);
                EXPECT_EQ(claim.take(*client), SystemError::success);
                if (quiet > 0) pass(quiet);
            }
            // A copy of the role and not a reference, because the server that holds it is about to
            // be stopped.
            const Role took = server->roles().at(ann);
            const std::string killed = crashedCopy(runFolder + "killed");
            // saveLast() looks at everything, as a clean stop does. If the state after it differs
            // from the killed one, some change of the claim was not noted for its commit and would
            // be lost in a crash.
            ASSERT_TRUE(server->savedState().saveLast());
            EXPECT_EQ(differenceOf(killed, crashedCopy(runFolder + "stopped")), std::nullopt)
                << "committed otherwise than a clean stop writes";

            server.reset();
            options.stateFile = killed;
            restartServer();
            server->feature<PiggyService>().answer(M_Piggy);
            EXPECT_EQ(server->roles().at(ann).gold, took.gold);
            EXPECT_EQ(server->roles().at(ann).treasure, took.treasure);
            if (!claim.once) continue;
            const auto client = playAs(ann);
            // The answer to the second claim does not matter here, as the server may refuse it in
            // its own way. What counts is that neither balance moves.
            claim.take(*client);
            EXPECT_EQ(server->roles().at(ann).gold, took.gold) << "given again";
            EXPECT_EQ(server->roles().at(ann).treasure, took.treasure) << "given again";
        }
    }
}

TEST_F(LocalServerTest, AFullDiskOrAnotherProgramsLockRefusesChangesAndNothingElse) {
    server->feature<AccountStore>().hashRounds = 1;
    server->feature<AccountStore>().create("ann", "secret");
    const std::string order = server->feature<PaymentService>().open(ann, 101, "aliPrepay");
    SavedState& state = server->savedState();
    std::int64_t gold = server->roles().at(ann).gold;

    // Requests that change nothing have to go on while saving fails. Without a player only the web
    // calls are made, since the other two need a session that is logged in.
    const auto reads = [&](Session* player) {
        EXPECT_THAT(call("login", "246810", {{"accountName", "ann"}, {"pwd", "secret"}}),
                    HasSubstr(R"({"errorCode":0,)"));
        EXPECT_THAT(call("getOrderStatus", "246810", {{"cpOrderId", order}}), HasSubstr(R"({"errorCode":0,)"));
        if (player == nullptr) return;
        EXPECT_EQ(ask(*player, M_Role.getRoleInfo, ann).errorCode, SystemError::success);
        EXPECT_EQ(ask(*player, M_Auth.heartbeat).errorCode, SystemError::success);
    };
    const auto registerRefused = [&] {
        return call("fastRegister").ends_with(fmt::format(R"({{"errorCode":{}}})", WebServer::CANNOT_SAVE));
    };
    // Keeps `gold` up to date when the deposit is granted after all, so that the comparison at the
    // end of the full disk holds however many went through before the first refusal.
    const auto depositRefused = [&](Session& player) {
        const auto deposit = ask(player, M_Piggy.deposit, Award{.goodsId = 1, .amount = 1});
        if (deposit.errorCode == SystemError::success) gold = deposit.data;
        return deposit.errorCode == SystemError::db;
    };
    // A change that finds room in the file's free pages is saved still; the next that needs a new page is not.
    const auto soonerOrLater = [](const std::function<bool()>& refused) {
        bool was = false;
        for (int tries = 0; tries < 200 && !was; ++tries) was = refused();
        EXPECT_TRUE(was);
    };

    // The disk is full while the role plays, as every second changes its online time; and after it has gone.
    {
        const auto player = playAs(ann);
        pass(1.5);
        // From here on the saves of every second fail too, since a role in play changes its
        // record. The three rounds show that reads still answer after such failures and between
        // refused changes.
        state.limitToCurrentSize();
        // Its first look at its record makes nothing: a read answers from what it would make.
        for (int round = 0; round < 3; ++round) {
            reads(player.get());
            soonerOrLater(registerRefused);
            soonerOrLater([&] { return depositRefused(*player); });
            pass(1);
        }
    }
    pass(1.5);
    reads(nullptr);
    soonerOrLater(registerRefused);
    pass(1.5);
    reads(nullptr);
    // Many commits failed above, yet there is one line. The log tells of the change from saving to
    // not saving, and not of each attempt.
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("cannot save " + options.stateFile)))
        << "said once, however often saving fails";
    EXPECT_EQ(server->roles().at(ann).gold, gold);
    state.lift();

    // Another program holds the write lock: a change waits a little for it, and is refused; reads go on.
    std::size_t savedAgain = 0;
    // The line that says saving works again is no error and would not appear in `errors`, so it is
    // caught by a sink of the test's own.
    diagnostics().logging = true;
    diagnostics().sink = [&](std::string_view line) {
        if (line.find(options.stateFile + " is saved again") != std::string_view::npos) ++savedAgain;
    };
    {
        const auto player = playAs(ann);
        pass(2.5);
        EXPECT_EQ(savedAgain, 1U) << "said once";
        Database holder(options.stateFile, false);
        holder.run("BEGIN IMMEDIATE");
        // The save of every second, which finds the role's online time changed, waits for nobody's lock: no request
        // waits behind it.
        auto longest = std::chrono::steady_clock::duration{};
        // Seventy-five requests under the held lock, enough for several of the regular saves to
        // fall among them. The slowest is timed by the real clock: had a save waited for the lock,
        // the request behind it would have taken longer than the 100 ms allowed.
        for (int frame = 0; frame < 75; ++frame) {
            const auto before = std::chrono::steady_clock::now();
            EXPECT_EQ(ask(*player, M_Auth.heartbeat).errorCode, SystemError::success);
            longest = std::max(longest, std::chrono::steady_clock::now() - before);
        }
        EXPECT_LT(longest, std::chrono::milliseconds(100));
        reads(player.get());
        const auto before = std::chrono::steady_clock::now();
        EXPECT_TRUE(registerRefused());
        // The opposite of the check above: a change that a client asks for does wait for the lock
        // a while, since the holder may be gone in a moment. Only then is it refused.
        EXPECT_GT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(100)) << "waited for the lock";
        EXPECT_TRUE(depositRefused(*player));
        // The checkout page tells the player why nothing was paid.
        const std::string checkout = post("/pay/checkout", encodeForm({{"cpOrderId", order}, {"answer", "pay"}}));
        EXPECT_THAT(checkout, StartsWith("HTTP/1.1 500"));
        EXPECT_THAT(checkout, EndsWith("This could not be saved, so nothing was done: database is locked. Please try "
                                       "again later.\n"));
        reads(player.get());
        holder.run("ROLLBACK");
        EXPECT_FALSE(depositRefused(*player));
    }
    diagnostics().sink = {};
    diagnostics().logging = false;
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("cannot save " + options.stateFile)));
    EXPECT_EQ(server->feature<PaymentService>().find(order)->status, PaymentService::UNPAID);
    // The same order that failed under the lock is paid now. The refusal left it open, so the
    // player can simply try again.
    EXPECT_THAT(post("/pay/checkout", encodeForm({{"cpOrderId", order}, {"answer", "pay"}})), HasSubstr("Paid"));
    gold = server->roles().at(ann).gold;
    EXPECT_EQ(restartFrom(crashedCopy("unlocked"))->roles().at(ann).gold, gold);
}

// Every request that grants or charges, refused while another program holds the write lock: it leaves no trace, in
// memory as on disk, nor anything that it would have set in motion; once the lock is gone, the same request is
// granted, and kept once.
TEST_F(LocalServerTest, ARequestRefusedUnderAHeldLockLeavesNoTraceAndIsGrantedOnceTheLockIsGone) {
    struct Refused {
        // One request that grants or charges. `prepare` runs before the lock and may return the
        // session that asks; null means ann's. `trace` describes what the request leaves as a
        // text, so that before and after can be compared without knowing its parts.
        std::string name;
        /// Before the lock: what the request needs, and the session that asks, where it is not ann's.
        std::function<std::unique_ptr<Session>(LocalServer&)> prepare;
        std::function<ErrorCode(Session&)> take;
        /// What the request leaves, beside ann's balances.
        std::function<std::string(LocalServer&, Session&)> trace;
        /// How long what it sets in motion takes: a lobby that fills and begins, an announcement of wins.
        double settles = 0;
    };
    const auto none = [](LocalServer&) { return std::unique_ptr<Session>(); };
    const auto nothingMore = [](LocalServer&, Session&) { return std::string(); };
    // Asks over the wire which room the player is in and how many there are, so it also shows an
    // arena that was left open in the list although its fee was refused.
    const auto arena = [&](LocalServer&, Session& client) {
        const auto listed = ask(client, M_CatchFish.getArenaList).data;
        return fmt::format("in room {} of {}", listed.myRoomId.value_or(0), listed.rooms.size());
    };
    // Set by a `prepare` and read by the `take` and `trace` of the same entry. The lambdas hold
    // these by reference, so both variables must outlive the list.
    int lobby = 0;
    std::string order;
    const std::vector<Refused> requests{
        {"a mail's attachments",
         [&](LocalServer& at) {
             at.feature<MailService>().send(ann, {.title = "Gift", .attach = {{.goodsId = 1, .amount = 5000}}});
             return none(at);
         },
         [&](Session& client) { return ask(client, M_Mail.recvAllAttach, 1).errorCode; }, nothingMore},
        {"an arena of one's own", none,
         [&](Session& client) {
             return ask(client, M_CatchFish.createArena, msg::catch_fish::NewArena{.type = 2, .level = 1}).errorCode;
         },
         arena, 5},
        {"a seat in an arena",
         [&](LocalServer& at) {
             lobby = at.feature<ArenaService>().openLobby(2, 1, "", 2).roomId;
             return none(at);
         },
         [&](Session& client) {
             return ask(client, M_CatchFish.joinArena, msg::catch_fish::ArenaJoin{.roomId = lobby}).errorCode;
         },
         arena, 5},
        {"a VIP room", none,
         [&](Session& client) {
             return ask(client, M_CatchFish.createVipRoom, msg::catch_fish::NewVipRoom{}).errorCode;
         },
         [&](LocalServer& at, Session& client) {
             return fmt::format("{} rooms, seated {}", ask(client, M_CatchFish.getVipRoomList).data.rooms.size(),
                                at.feature<RoomService>().roomOf(ann) != nullptr);
         }},
        {"a role",
         [&](LocalServer& at) {
             // A login for an account that has no role yet. Only this connection can ask for one,
             // so it is handed back as the session that asks.
             const auto grant = at.feature<AccountService>().issueToken("newbie");
             auto newbie = connect();
             EXPECT_TRUE(ask(*newbie, M_Auth.login,
                             msg::auth::LoginRequest{.uid = "newbie", .signTime = grant.time, .token = grant.token})
                             .ok());
             return newbie;
         },
         [&](Session& client) {
             return ask(client, M_Auth.createRole, msg::auth::CreateRoleInfo{.nickname = "Newbie", .avatar = 1})
                 .errorCode;
         },
         [](LocalServer& at, Session&) {
             const Role* role = at.roles().findByAccount("newbie");
             return role == nullptr ? std::string("no role")
                                    : fmt::format("mails {}", at.feature<MailService>().mailsOf(role->id).size());
         }},
        {"ten draws of the hunt", none, [&](Session& client) { return ask(client, M_Lottery.lottery, 10).errorCode; },
         nothingMore, 3},
        {"a payment",
         [&](LocalServer& at) {
             order = at.feature<PaymentService>().open(ann, 101, "aliPrepay");
             return none(at);
         },
         [&](Session&) {
             // The checkout page answers in HTTP and not with an error code, so its status is
             // turned into one. What is not 200 counts as refused, and the order's status in the
             // trace tells whether it really was.
             return post("/pay/checkout", encodeForm({{"cpOrderId", order}, {"answer", "pay"}}))
                            .starts_with("HTTP/1.1 200")
                        ? SystemError::success
                        : SystemError::db;
         },
         [&](LocalServer& at, Session&) {
             return fmt::format("order {}", at.feature<PaymentService>().find(order)->status);
         }},
    };
    int run = 0;
    for (const Refused& request : requests) {
        SCOPED_TRACE(request.name);
        const std::string runFolder = fmt::format("refused{}", run++);
        startAfreshIn(runFolder);
        server->feature<AccountStore>().hashRounds = 1;
        // Enough of both balances that none of the requests fails for want of money, as that would
        // look like a refusal by the lock.
        ann = server->roles().create({.account = "ann", .nickname = "Ann", .gold = 20000, .treasure = 1000}).id;
        const auto player = playAs(ann);
        // Never logs in and only listens for the two messages that go to everyone. Something that
        // was refused must not be announced to such a client either.
        const auto stranger = connect();
        int heard = 0;
        stranger->addEventListener(M_Lottery.handleSysLottery, [&](const auto&) { ++heard; });
        stranger->addEventListener(M_CatchFish.handleJoinArenaInfoUpdate, [&](const auto&) { ++heard; });
        const auto asker = request.prepare(*server);
        Session& client = asker ? *asker : *player;
        const auto balances = [&](LocalServer& at) {
            return fmt::format("gold {} cards {}", at.roles().at(ann).gold, at.roles().at(ann).treasure);
        };
        const auto trace = [&] { return balances(*server) + ", " + request.trace(*server, client); };
        pass(1.5);
        // Set back after the pause, so that what `prepare` itself caused to be announced is not
        // counted.
        heard = 0;
        const std::string before = trace();
        {
            Database holder(options.stateFile, false);
            holder.run("BEGIN IMMEDIATE");
            EXPECT_EQ(request.take(client), SystemError::db);
            // Still under the lock, time passes for as long as the request's consequences would
            // take. A timer that the refused request had left behind would go off here and show in
            // the trace or in `heard`.
            pass(request.settles);
            EXPECT_EQ(trace(), before);
            EXPECT_EQ(heard, 0) << "told of what was refused";
            holder.run("ROLLBACK");
        }
        // Each() also accepts an empty list. The point is only that no other kind of error was
        // logged.
        EXPECT_THAT(std::exchange(errors, {}), Each(HasSubstr("cannot save " + options.stateFile)));
        EXPECT_EQ(balances(*restartFrom(crashedCopy(runFolder + "refused"))), balances(*server));
        pass(1.5);
        EXPECT_EQ(request.take(client), SystemError::success);
        pass(request.settles);
        EXPECT_NE(trace(), before) << "granted";
        EXPECT_EQ(balances(*restartFrom(crashedCopy(runFolder + "granted"))), balances(*server)) << "kept once";
    }
}

// A match's end is told and settled only once its records are kept, however long saving fails.
TEST_F(LocalServerTest, AMatchsEndThatIsRefusedIsSettledOnceSavingWorksAgain) {
    auto& arena = server->feature<ArenaService>();
    // A short match, so that it can run out while the lock is held. The treasure set next pays the
    // fee for joining.
    arena.matchSeconds = 3;
    server->roles().at(ann).treasure = 1000;
    const auto player = playAs(ann);
    int told = 0;
    player->addEventListener(M_CatchFish.handleArenaOver, [&](const auto&) { ++told; });
    const int lobby = arena.openLobby(2, 1, "", 3).roomId;
    ASSERT_TRUE(ask(*player, M_CatchFish.joinArena, msg::catch_fish::ArenaJoin{.roomId = lobby}).ok());
    ASSERT_TRUE(ask(*player, M_CatchFish.enterArena, lobby).ok());
    const auto results = [&] { return ask(*player, M_CatchFish.getArenaResults).data.items.size(); };
    {
        Database holder(options.stateFile, false);
        holder.run("BEGIN IMMEDIATE");
        // Five seconds pass with the lock held. The end of the match can be tried but not saved,
        // so the player is told nothing and the list of results stays empty.
        pass(5);
        EXPECT_EQ(told, 0);
        EXPECT_EQ(results(), 0U);
        holder.run("ROLLBACK");
    }
    EXPECT_THAT(std::exchange(errors, {}), Each(HasSubstr("cannot save " + options.stateFile)));
    // Once the lock is gone the server tries again by itself, with no request from the player. It
    // tells of the end exactly once, although it may have tried several times before.
    pass(2.5);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(results(), 1U);
    EXPECT_EQ(restartFrom(crashedCopy("settled"))->roles().at(ann).treasure, server->roles().at(ann).treasure);
}

// A lobby lives in memory alone: the fee that it holds while it waits comes back at the next start, whatever ended
// the last, and once. A lobby that has begun has spent its fees on its match.
TEST_F(LocalServerTest, AnArenaFeeHeldByALobbyThatWaitsComesBackAtTheNextStartHoweverTheLastEnded) {
    server->roles().at(ann).treasure = 1000;
    // The server started here lives only for this expression and then stops, which saves into the
    // same copy. A second start from that copy therefore shows whether the fee would be given back
    // again.
    const auto cardsAfterAStartFrom = [&](const std::string& stateFile) {
        return restartFrom(stateFile)->roles().at(ann).treasure;
    };
    {
        const auto player = playAs(ann);
        // The waits place the kill at different points: right after the reply, within the same
        // second, and after one or more of the regular saves. The result must be 1000 in each
        // case.
        for (const double waited : {0.0, 0.05, 2.0, 4.0}) {
            SCOPED_TRACE(fmt::format("killed {} s after", waited));
            ASSERT_TRUE(ask(*player, M_CatchFish.createArena, msg::catch_fish::NewArena{.type = 2, .level = 1}).ok());
            ASSERT_LT(server->roles().at(ann).treasure, 1000) << "paid";
            pass(waited);
            const std::string killed = crashedCopy(fmt::format("killed{}", static_cast<int>(waited * 100)));
            EXPECT_EQ(cardsAfterAStartFrom(killed), 1000);
            EXPECT_EQ(cardsAfterAStartFrom(killed), 1000) << "given back once";
        }
    }
    server.reset();
    restartServer();
    server->feature<PiggyService>().answer(M_Piggy);
    EXPECT_EQ(server->roles().at(ann).treasure, 1000) << "after a clean stop";

    const auto player = playAs(ann);
    const int begun = server->feature<ArenaService>().openLobby(2, 1, "", 3).roomId;
    ASSERT_TRUE(ask(*player, M_CatchFish.joinArena, msg::catch_fish::ArenaJoin{.roomId = begun}).ok());
    ASSERT_LT(server->roles().at(ann).treasure, 1000) << "paid";
    // Here the copy must agree with the running server and not with the 1000 from before. The
    // match has begun, so its fee is spent and must not come back.
    EXPECT_EQ(cardsAfterAStartFrom(crashedCopy("begun")), server->roles().at(ann).treasure);
}

// The lucky ticket's draw comes in the same run of the timers as the save of every second: refused, it is undone and
// told to nobody, and the next second draws again.
TEST_F(LocalServerTest, ATimersChangeThatIsRefusedIsUndoneToldToNobodyAndMadeAgain) {
    server->roles().at(ann).treasure = 10;
    const auto client = playAs(ann);
    ASSERT_TRUE(ask(*client, M_Pot.bet, msg::pot::Bet{.code = "00717", .num = 1}).ok());
    const std::int64_t gold = server->roles().at(ann).gold;
    std::vector<std::string> told;
    client->addEventListener(M_Pot.handleCodeOpen, [&](const auto& push) { told.push_back(push.data->luckyNum); });
    pass(1.5);
    // Reads the saved round and not the one in memory. An empty text means that no number has been
    // drawn in the file.
    const auto drawnIn = [](const std::string& stateFile) {
        return savedItem(stateFile, "potRound", "potRound").value()["luckyNum"].asString();
    };
    {
        Database holder(options.stateFile, false);
        holder.run("BEGIN IMMEDIATE");
        // Fixes the next number at 717, which as a ticket is written with five digits, "00717",
        // the code that ann has bet on. The draw must then win, so an undone draw can also be seen
        // in her gold.
        server->feature<Draws>().fixNext("lucky_ticket", {717});
        // Brings the draw's time nearer by ten minutes in one go. The seconds passed after it let
        // the timers run under the lock.
        server->clock().advance(600);
        pass(2.5);
        EXPECT_THAT(told, IsEmpty()) << "told of a draw that is not saved";
        EXPECT_EQ(server->roles().at(ann).gold, gold) << "undone";
        holder.run("ROLLBACK");
    }
    EXPECT_EQ(drawnIn(crashedCopy("locked")), "");
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("cannot save " + options.stateFile)));
    // The number is fixed once more for the draw that the next run of the timers makes. The player
    // then hears of it once, and not also of the refused one.
    server->feature<Draws>().fixNext("lucky_ticket", {717});
    pass(1.5);
    EXPECT_THAT(told, ElementsAre("00717"));
    const std::string unlocked = crashedCopy("unlocked");
    EXPECT_EQ(drawnIn(unlocked), "00717");
    const auto restarted = restartFrom(unlocked);
    EXPECT_EQ(restarted->roles().at(ann).gold, server->roles().at(ann).gold);
    EXPECT_GT(server->roles().at(ann).gold, gold);
}

// A handler that fails midway leaves nothing of what it changed, and its answer says that it failed.
TEST_F(LocalServerTest, ARequestWhoseHandlerFailsIsUndoneWholeAndAnsweredAsFailed) {
    const std::string order = server->feature<PaymentService>().open(ann, 101, "aliPrepay");
    ASSERT_FALSE(order.empty());
    server.reset();
    {
        // An order whose role is not there.
        Database data(options.stateFile, false);
        // Edited while no server runs. The order's record is still well formed, so the start
        // accepts it, and the fault shows only when the payment looks for the role.
        data.prepare("UPDATE paymentOrders SET item = json_set(item, '$.roleId', 999999) WHERE key = ?1")
            .bind(1, order)
            .step();
    }
    restartServer();
    const std::string paid = post("/pay/checkout", encodeForm({{"cpOrderId", order}, {"answer", "pay"}}));
    EXPECT_THAT(paid, StartsWith("HTTP/1.1 500"));
    EXPECT_THAT(paid, HasSubstr("nothing was done"));
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("there is no role 999999")));
    // The order must still be open, in memory and in the copy. If the changes made before the
    // failure had been kept, it would stand as paid although nobody received anything.
    EXPECT_EQ(server->feature<PaymentService>().find(order)->status, PaymentService::UNPAID);
    EXPECT_EQ(restartFrom(crashedCopy("failed"))->feature<PaymentService>().find(order)->status,
              PaymentService::UNPAID);
}

TEST_F(LocalServerTest, AnEarlierVersionsStateIsTakenInOnceAndSetAside) {
    server.reset();
    // As the earlier version left them: three guests in the file, two in its journal.
    const std::string earlierState =
        R"EARLIER({"journalFolded":2,"accounts":{"guest153614":{"name":"guest153614","password":{"rounds":100000,"salt":"5ea436c95d06b416ce549d540989dd3a","digest":"06412641453a866c0e509ee6364cdf18495552e20400b20810feb7a77c70556b"},"phone":""},"guest519779":{"name":"guest519779","password":{"rounds":100000,"salt":"dd1a3b1e700015a0b92f46ec13fcdc52","digest":"def785f6d10d8047e353077fc4c2955e4ec425614f3270310649e32aee36103d"},"phone":""},"guest906827":{"name":"guest906827","password":{"rounds":100000,"salt":"8654ba2ec5bdfaa1a41fad956575dd70","digest":"c6e2cd7caa19bd71795155c9260904930ced91918420c73de0d527bdd80466a2"},"phone":""}},"activityWindows":{},"addresses":{},"arenaRankAwards":{},"arenaRecords":{},"arenaStandings":{},"blessLuck":{},"bossKills":[],"channelUsers":{},"chestOpenings":{},"crazyBoxes":{},"dailyWheel":{},"exchangeOrders":{},"fruitSpins":{},"fundRounds":[{"itemId":1,"round":1,"entries":[{"role":0,"nickname":"Marlin","count":7,"firstTicket":10000001,"time":1798599682,"millis":0}],"drawnAt":0,"luckyNumber":0,"sum":0,"terms":[],"winner":0,"winnerName":"","announced":false},{"itemId":2,"round":1,"entries":[{"role":0,"nickname":"Marlin","count":12,"firstTicket":10000001,"time":1798599742,"millis":0}],"drawnAt":0,"luckyNumber":0,"sum":0,"terms":[],"winner":0,"winnerName":"","announced":false},{"itemId":3,"round":1,"entries":[{"role":0,"nickname":"Marlin","count":5,"firstTicket":10000001,"time":1798599802,"millis":0}],"drawnAt":0,"luckyNumber":0,"sum":0,"terms":[],"winner":0,"winnerName":"","announced":false},{"itemId":4,"round":1,"entries":[{"role":0,"nickname":"Marlin","count":18,"firstTicket":10000001,"time":1798599862,"millis":0}],"drawnAt":0,"luckyNumber":0,"sum":0,"terms":[],"winner":0,"winnerName":"","announced":false},{"itemId":5,"round":1,"entries":[{"role":0,"nickname":"Marlin","count":2,"firstTicket":10000001,"time":1798599922,"millis":0}],"drawnAt":0,"luckyNumber":0,"sum":0,"terms":[],"winner":0,"winnerName":"","announced":false},{"itemId":6,"round":1,"entries":[{"role":0,"nickname":"Marlin","count":41,"firstTicket":10000001,"time":1798599982,"millis":0}],"drawnAt":0,"luckyNumber":0,"sum":0,"terms":[],"winner":0,"winnerName":"","announced":false},{"itemId":7,"round":1,"entries":[],"drawnAt":0,"luckyNumber":0,"sum":0,"terms":[],"winner":0,"winnerName":"","announced":false}],"fundUnread":{},"giftCodes":{},"huntPlayers":{},"huntRecords":{},"huntTotal":5000000,"inviteEarnings":{},"inviters":{},"lastInviteEarning":0,"lastMailId":0,"lastShares":{},"luckyBags":{},"luckyBagsOpened":{},"luckyRecords":{},"mails":{},"monthCards":{},"orders":[],"platformUsers":{},"ports":{"game":39057,"web":44087},"potBets":{},"potDrawn":{},"potRound":{"number":1,"pool":1000000,"nextChange":1798600642,"luckyNum":""},"prizeRecords":{},"profiles":{},"purchases":{},"rechargeActivities":{},"roles":{},"timedGuns":{},"vipAddresses":{},"weeklyPacks":{},"welfare":{},"wishPool":{"1":12000,"2":8600,"3":20,"4":14000,"5":25000,"6":40,"7":1200,"8":300,"9":55,"10":25000,"11":300,"12":60,"13":100,"14":500,"15":85,"16":620,"17":12000,"18":120}})EARLIER";
    // One whole record to a line, each with its generation and, for each section, the items set
    // and the keys dropped. The file says that generation 2 is folded into it, so records of
    // generation 3 follow on from it.
    const std::string earlierJournal =
        R"EARLIER({"generation":3,"changes":{"accounts":{"set":{"guest318276":{"name":"guest318276","password":{"rounds":100000,"salt":"56a013ed30b511547685217153ddd7a1","digest":"bf03aab3d0be56265021fdd4a64a9ce712eeb060156fb2d8314daa697a564932"},"phone":""}},"dropped":[]}}}
{"generation":3,"changes":{"accounts":{"set":{"guest687125":{"name":"guest687125","password":{"rounds":100000,"salt":"48a76cf2955dd46e65c5996c99c9c578","digest":"78a500549e24dcfc1bae97eacf85bc8378e980a5fecacfa1e9d668742e815639"},"phone":""}},"dropped":[]}}}
)EARLIER";
    const std::vector<std::string> guests{"guest153614", "guest318276", "guest519779", "guest687125", "guest906827"};
    // Lays out an earlier state in an empty folder and starts the server on it. The server is
    // stopped first, as the folder is removed under it. The count is compared too, so that no
    // account beyond the five appears.
    const auto takesIn = [&](const std::string& state, const std::string& journal) {
        server.reset();
        std::filesystem::remove_all(folder.path() + "earlier");
        options.stateFile = folder.path() + "earlier/state.json";
        files().save(options.stateFile, state);
        if (!journal.empty()) files().save(options.stateFile + ".journal", journal);
        restartServer();
        for (const std::string& guest : guests) EXPECT_NE(server->feature<AccountStore>().find(guest), nullptr);
        EXPECT_EQ(server->feature<AccountStore>().count(), guests.size());
    };
    takesIn(earlierState, earlierJournal);
    EXPECT_EQ(readFile(options.stateFile + ".imported"), earlierState);
    EXPECT_EQ(readFile(options.stateFile + ".journal.imported"), earlierJournal);
    EXPECT_FALSE(std::filesystem::exists(options.stateFile + ".journal"));
    // A section that no feature keeps now waits for one.
    const std::string piggy = R"({"journalFolded":1,"piggy":{"100001":{"deposits":[{"goodsId":3,"amount":9}]}}})";
    // No feature asks for "piggy" during the first start, so its section is taken into the
    // database unread. The restart after it shows that it is still there when the feature comes.
    server.reset();
    files().save(options.stateFile, piggy);
    restartServer();
    server.reset();
    restartServer();
    EXPECT_THAT(server->feature<PiggyService>().piggies.at(100001).deposits,
                ElementsAre(Award{.goodsId = 3, .amount = 9}));
    EXPECT_EQ(readFile(options.stateFile + ".imported"), piggy);

    // The journal's records that follow a write of the file with nothing in the journal name the generation of that
    // write; a journal begun before the file's first write has none.
    std::string sameGeneration = earlierState;
    // The 17 replaced characters are the name journalFolded in its quotes, the colon and the one
    // digit. The file now names generation 3, the same as the records, which has to be accepted as
    // well.
    sameGeneration.replace(sameGeneration.find(R"("journalFolded":2)"), 17, R"("journalFolded":3)");
    takesIn(sameGeneration, earlierJournal);
    const std::string firstStart =
        R"({"generation":1,"changes":{"accounts":{"set":{"guest1":{"name":"guest1"}},"dropped":[]}}})";
    server.reset();
    std::filesystem::remove_all(folder.path() + "earlier");
    files().save(options.stateFile + ".journal", firstStart + "\n");
    restartServer();
    EXPECT_NE(server->feature<AccountStore>().find("guest1"), nullptr);

    // A torn last record was never confirmed.
    takesIn(earlierState, earlierJournal + R"({"generation":3,"changes":{"accounts":{"set":{"guest7)");
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("torn")));

    // Anything else that is not as the earlier version wrote it is refused, and both files are left.
    const auto withChange = [](const std::string& change, const std::string& section = "roles") {
        return fmt::format(R"({{"generation":3,"changes":{{"{}":{}}}}})", section, change) + "\n";
    };
    struct Case {
        std::string journal, problem;
    };
    // In the first case the broken line is followed by whole ones, so it is no torn end and is
    // refused. The list cases give a size that is negative, far too large, no number, or at odds
    // with the items given; an item at place 5 cannot lie in a list of size 1. The last case is
    // well formed, and its value is wrong for the field.
    for (const auto& [journal, problem] : {
             Case{"{\"generation\":3,\n" + earlierJournal, "line 1 should be a whole record"},
             Case{withChange(R"({"at":[],"size":-1})", "orders"), "line 1 should be a record whose list's size"},
             Case{withChange(R"({"at":[],"size":1e11})", "orders"), "line 1 should be a record whose list's size"},
             Case{withChange(R"({"at":[[0,{}]],"size":"x"})", "orders"), "line 1 should be a record whose list's size"},
             Case{withChange(R"({"at":[[5,{}]],"size":1})", "orders"), "within its size"},
             Case{withChange(R"({"at":[],"size":1})", "orders"), "line 1 should be a record whose list's size"},
             Case{withChange(R"({"set":{"100001":null},"dropped":[]})"), "items are not null"},
             Case{R"({"changes":{"roles":{"set":{},"dropped":[]}}})"
                  "\n",
                  "with its generation"},
             Case{earlierJournal + withChange(R"({"set":{"100001":{"gold":"7"}},"dropped":[]})"),
                  "roles.100001.gold, as line 3 of the journal"},
         }) {
        server.reset();
        std::filesystem::remove_all(folder.path() + "earlier");
        files().save(options.stateFile, earlierState);
        files().save(options.stateFile + ".journal", journal);
        try {
            restartServer();
            ADD_FAILURE() << journal << " was taken";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(problem)) << journal;
        }
        EXPECT_EQ(readFile(options.stateFile), earlierState);
        EXPECT_EQ(readFile(options.stateFile + ".journal"), journal);
        EXPECT_FALSE(std::filesystem::exists(options.stateFile + ".imported"));
    }

    // A journal that goes on from a file that is gone, or emptied.
    std::filesystem::remove(options.stateFile);
    files().save(options.stateFile + ".journal", earlierJournal);
    // These records name generation 3 and so need a file that is no longer there. Starting without
    // it would quietly give up the accounts that only the file held, so the server does not start.
    // The journal of generation 1 above was different, as nothing came before it.
    EXPECT_THROW(restartServer(), Error);
    EXPECT_EQ(readFile(options.stateFile + ".journal"), earlierJournal);
    files().save(options.stateFile, "");
    EXPECT_THROW(restartServer(), Error);
    EXPECT_EQ(readFile(options.stateFile), "");
    EXPECT_EQ(readFile(options.stateFile + ".journal"), earlierJournal);
}

TEST_F(LocalServerTest, EveryChangeToAKeptMapIsNotedWhereItIsMade) {
    SavedState& state = server->savedState();
    Role& held = server->roles().at(ann);
    EXPECT_TRUE(state.saveChanges());
    // A reference kept past a commit, as a room keeps its players', changes what no map noted.
    held.gold = 5;
    EXPECT_TRUE(state.saveChanges());
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(fmt::format("the change to roles.{} was not noted", ann)));
    // The last save looks at everything.
    EXPECT_TRUE(server->stop());
    EXPECT_EQ(savedItem(options.stateFile, "roles", std::to_string(ann)).value()["gold"].asInt64(), 5);

    // A role in play is looked at with every commit.
    restartServer();
    server->feature<PiggyService>().answer(M_Piggy);
    const auto client = playAs(ann);
    SavedState& restarted = server->savedState();
    Role& playing = server->roles().at(ann);
    EXPECT_TRUE(restarted.saveChanges());
    // The same kind of change as above, but to a role whose player is connected. It is saved with
    // the next commit and no error is logged.
    playing.gold = 6;
    EXPECT_TRUE(restarted.saveChanges());
    EXPECT_EQ(savedItem(options.stateFile, "roles", std::to_string(ann)).value()["gold"].asInt64(), 6);

    // A handler that changes an item again after its push, through the reference that it took, and once more after
    // its reply: both leave after the one commit at the end of its turn, which holds the last change.
    const RoleId bob = server->roles().create({.account = "bob"}).id;
    EXPECT_TRUE(restarted.saveChanges());
    std::vector<std::int64_t> toldOf;
    // Called once the commit is done, with whether it succeeded. It reads the gold from the file,
    // which shows what a client would find if the server died just as the message arrived.
    const auto tell = [&](bool saved) {
        EXPECT_TRUE(saved);
        toldOf.push_back(savedItem(options.stateFile, "roles", std::to_string(bob)).value()["gold"].asInt64());
    };
    {
        const SavedState::Turn turn(restarted);
        Role& handled = server->roles().at(bob);
        handled.gold = 1;
        restarted.whenSaved(tell);  // the push
        handled.gold = 2;
        restarted.whenSaved(tell);  // the reply
        handled.gold = 3;
        EXPECT_THAT(toldOf, IsEmpty());
    }
    // Both callbacks see 3, the last value, because there is one commit when the turn ends. Had
    // each call saved at once, the list would be 1 and 2, and the 3 would not have been covered.
    EXPECT_THAT(toldOf, ElementsAre(3, 3));

    // A walk over a map, which changes each item after a push: a lent gun whose time is up.
    server->feature<Wallet>().addGun(playing, 5, 1, Wallet::GunNews::CALLER_TELLS);
    EXPECT_TRUE(restarted.saveChanges());
    EXPECT_EQ(savedItem(options.stateFile, "timedGuns", std::to_string(ann)).value().size(), 1U);
    pass(2);
    EXPECT_EQ(savedItem(options.stateFile, "timedGuns", std::to_string(ann)).value().size(), 0U);
}

TEST_F(LocalServerTest, ReadsTheClientsTables) {
    EXPECT_GT(server->table("gun").size(), 0U);
    EXPECT_THROW(server->table("no_such_table"), Error);
}

/// Whether the text holds a character of the common Chinese block, as every Chinese text of the server does.
bool hasChinese(std::string_view text) {
    // The characters from U+4E00 to U+9FFF start with a byte from 0xE4 to 0xE9 in UTF-8, and the
    // bytes that follow within a character stay below 0xC0, so one byte is enough to tell. The
    // sign 元, for example, is E5 85 83. The cast is needed because char may be signed, and then
    // such bytes compare as negative.
    return std::ranges::any_of(
        text, [](char c) { return static_cast<unsigned char>(c) >= 0xe4 && static_cast<unsigned char>(c) <= 0xe9; });
}

TEST(ServerWords, AnEnglishAmountHasItsThousandsSetApartAndAChineseOneItsPlainDigits) {
    struct Case {
        std::int64_t amount;
        const char *english, *chinese;
    };
    // Covers the places where a separator first appears and where none may lead, as 999 and 1000
    // or 500000. The lowest 64-bit value is there because it has no positive counterpart, so
    // writing it as a minus and its opposite would overflow.
    for (const auto& [amount, english, chinese] : {
             Case{0, "0", "0"},
             Case{999, "999", "999"},
             Case{1000, "1,000", "1000"},
             Case{500000, "500,000", "500000"},
             Case{-1234567, "-1,234,567", "-1234567"},
             Case{std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808", "-9223372036854775808"},
         }) {
        EXPECT_EQ(server::writtenAmount(amount, true), english);
        EXPECT_EQ(server::writtenAmount(amount, false), chinese);
    }
}

TEST_F(LocalServerTest, SpeaksItsPlayersLanguageInEveryText) {
    // A caption is a list: the number to fill in, and the name of the text that it goes into. The
    // order of number and words differs by language, so the text decides where the number stands.
    Json caption = Json::array();
    caption.push("50").push("LUCKY_BAG_CONFIG_JINGDONG");
    for (const auto& [language, prize] : {std::pair{"English", "50 Gift Card"}, {"cn", "50元购物卡"}}) {
        // A server's language may change after its start, as a test's does once its client's language is chosen.
        server->setLanguage(language);
        // The same check serves both languages: a reply must hold Chinese exactly when Chinese is
        // chosen. This finds a text that was left untranslated as well as one that was fixed at
        // the start.
        const bool chinese = std::string_view(language) == "cn";
        EXPECT_EQ(server->feature<server::Draws>().nameOf(caption), prize);
        for (const char* method :
             {"getNoticeInfo", "getCustomerCenter", "getCouponMsg", "getShopItems", "getExchangeItemInfos",
              "getfundCustomer", "getShowOffInfo", "getShareInfo", "getInviteInfo"}) {
            EXPECT_EQ(hasChinese(call(method)), chinese) << language << ": " << method;
        }
        EXPECT_EQ(hasChinese(get("/pay/checkout?cpOrderId=none")), chinese) << language << ": the gateway's page";
        // The welcome mail is written when the role is created, so a new role is needed for each
        // language. The account's name differs because an account can have only one role.
        const RoleId bob = server->roles().create({.account = std::string("bob_") + language}).id;
        const auto& welcome = server->feature<server::MailService>().mailsOf(bob).front();
        EXPECT_EQ(hasChinese(welcome.title + welcome.content), chinese) << language << ": the welcome mail";
    }
    // A name that is in no table of texts is shown as it stands, and is neither an error nor an
    // empty text.
    EXPECT_EQ(server->feature<server::Draws>().nameOf(Json("NO_SUCH_TEXT")), "NO_SUCH_TEXT");
}

TEST_F(LocalServerTest, OnlyASignedPostReachesAWebMethod) {
    EXPECT_THAT(call("echo"), EndsWith(R"({"errorCode":0,"data":"a&b=c 中文"})"));
    EXPECT_THAT(call("echo", "000000"), EndsWith(R"({"errorCode":1})"));
    EXPECT_THAT(call("other"), EndsWith(R"({"errorCode":5})"));
    EXPECT_THAT(get("/api.php?method=echo"), EndsWith(R"({"errorCode":13})"));
    EXPECT_THAT(get("/elsewhere"), StartsWith("HTTP/1.1 404"));
    EXPECT_THAT(exchange("\x01 not HTTP\r\n\r\n"), StartsWith("HTTP/1.1 400"));
    // Counts the good call, the one with a wrong key and the GET. A request is noted under its
    // method before its sign and kind are checked, and the call of "other" is not among them.
    EXPECT_EQ(server->web().received("echo").size(), 3U);
}

TEST_F(LocalServerTest, WebRepliesCanBeSpoiled) {
    WebServer& web = server->web();
    web.replyTo("echo").refuse(1004).once();
    EXPECT_THAT(call("echo"), EndsWith(R"({"errorCode":1004})"));
    web.replyTo("echo").failWithStatus(503).once();
    EXPECT_THAT(call("echo"), StartsWith("HTTP/1.1 503"));
    web.replaceReply("echo", Json(7)).once();
    EXPECT_THAT(call("echo"), EndsWith(R"({"errorCode":0,"data":7})"));
    // Keeps the head and only the first four characters of the body, so the client gets a reply
    // that starts well and is not whole JSON.
    web.replyTo("echo").cut(4).once();
    EXPECT_THAT(call("echo"), EndsWith("\r\n\r\n{\"er"));
    // This rule is for all methods and has no once(), so it stays until the end. It closes the
    // connection without a byte, and the reply is empty.
    web.replyToAll().hangUp();
    EXPECT_EQ(call("echo"), "");
}

/// Lowers this process's descriptor limit, which the server shares with the test's clients, so that only that many
/// more descriptors can be opened; the limit comes back at the end.
class DescriptorLimit {
public:
    // `free` is the number of descriptors that may still be opened. With 0, 1, 2 and 5 open and
    // two to be free, the loop passes over 0 to 2, counts 3 and 4, and stops with the limit at 5.
    // Descriptor 5 lies above the limit and goes on working, as the limit concerns only new ones.
    explicit DescriptorLimit(std::size_t free) {
        getrlimit(RLIMIT_NOFILE, &saved_);
        std::set<rlim_t> open;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            open.insert(std::stoul(entry.path().filename().string()));
        }
        // One of them was the listing's own.
        std::erase_if(open, [](rlim_t descriptor) { return fcntl(static_cast<int>(descriptor), F_GETFD) == -1; });
        // A new descriptor takes the lowest number that is free below the limit.
        rlimit lowered = saved_;
        // Only the soft limit is lowered. The hard one stays as it was, so that the destructor may
        // raise the soft limit again without special rights.
        lowered.rlim_cur = 0;
        for (std::size_t slots = 0; slots < free; ++lowered.rlim_cur) {
            if (!open.contains(lowered.rlim_cur)) ++slots;
        }
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~DescriptorLimit() { setrlimit(RLIMIT_NOFILE, &saved_); }

private:
    rlimit saved_{};
};

/// Whether the server has not closed the connection yet.
bool isOpen(TcpSocket& socket) {
    // Takes in and throws away whatever has arrived, since a connection's end is seen by reading
    // on. It must not be used on a socket whose reply is still wanted. It is false also while the
    // connection is being made, so tests wait on it for the start as well.
    socket.poll();
    socket.receive();
    return socket.state() == TcpSocket::State::Connected;
}

TEST_F(LocalServerTest, ConnectionsThatSendNothingAreClosedWhileAPlayerWhoSendsStays) {
    const auto player = playAs(ann);
    player->heartbeat(5);
    std::vector<std::unique_ptr<TcpSocket>> quiet;
    // Two connections to the web port and one to the game port, told apart below by their place.
    // The first sends nothing at all, and the second is given half a request.
    for (const std::uint16_t port : {server->web().port(), server->web().port(), game().port()}) {
        quiet.push_back(std::make_unique<TcpSocket>("127.0.0.1", port));
    }
    quiet[1]->send("GET /elsewhere HTTP/1.1\r\n");  // Half a request, and then nothing.
    waitUntil([&] { return std::ranges::all_of(quiet, [](auto& socket) { return isOpen(*socket); }); });

    // One second before the web limit both web connections must be open, and one second after it
    // both must be closed. The game port has its own, longer limit, which the next wait covers.
    pass(WebServer::IDLE_TIMEOUT - 1);
    EXPECT_TRUE(isOpen(*quiet[0]) && isOpen(*quiet[1]));
    pass(2);
    EXPECT_FALSE(isOpen(*quiet[0]));
    EXPECT_FALSE(isOpen(*quiet[1]));
    EXPECT_TRUE(isOpen(*quiet[2])) << "a game client may pause for longer";
    pass(GameServer::IDLE_TIMEOUT);
    EXPECT_FALSE(isOpen(*quiet[2]));
    EXPECT_EQ(game().connectionCount(), 1U);
    // 100 less 10: the player's connection has outlived both limits, and nothing but the heartbeat
    // was sent on it.
    EXPECT_EQ(ask(*player, M_Piggy.deposit, Award{.amount = 10}).data, 90) << "the heartbeat kept the player's";
}

TEST_F(LocalServerTest, AGameConnectionThatTricklesAFrameIsDroppedLikeAQuietOne) {
    const auto player = playAs(ann);
    player->heartbeat(5);
    // The body of 100 characters makes the frame far longer than what is sent of it, so no byte of
    // the trickle ever completes it.
    const std::string frame = requestFrame(M_Piggy.deposit.id, {.requestId = 1, .body = std::string(100, 'x')}).value();
    TcpSocket trickle("127.0.0.1", game().port());
    waitUntil([&] { return isOpen(trickle); });
    const int limit = static_cast<int>(GameServer::IDLE_TIMEOUT);
    std::vector<bool> open;
    for (int second = 0; second <= limit + 6; ++second) {
        // The byte's place is the second divided by 5, so seconds 0, 5 and 10 send bytes 0, 1 and
        // 2. Each arrival shows life, yet the time must run until a whole frame has come, or a
        // client could hold a connection for good.
        if (second % 5 == 0) trickle.send(frame.substr(second / 5, 1));
        open.push_back(isOpen(trickle));
        pass(1);
    }
    EXPECT_TRUE(open.at(limit - 1));
    EXPECT_FALSE(open.back()) << "a byte every 5 s, and never a whole frame";
    EXPECT_EQ(game().connectionCount(), 1U);
    EXPECT_EQ(ask(*player, M_Piggy.deposit, Award{.amount = 10}).data, 90) << "the heartbeat kept the player's";
}

/// The log lines written while it lives.
class LogLines {
public:
    // The sink captures `this`, so the object must stay where it is while it listens. There is one
    // sink for the process, so only one of these can listen at a time.
    LogLines() {
        diagnostics().logging = true;
        diagnostics().sink = [this](std::string_view line) { lines.emplace_back(line); };
    }
    // Takes the sink away before the lines are destroyed, as a later log line would be added to a
    // list that is gone. Logging is switched off again, and not set back to what it was.
    ~LogLines() {
        diagnostics().sink = nullptr;
        diagnostics().logging = false;
    }

    std::vector<std::string> lines;
};

TEST_F(LocalServerTest, AGameConnectionThatSendsFramesItCannotReadIsClosedAfterAFewWithOneLine) {
    const auto player = playAs(ann);
    player->heartbeat(5);
    struct Case {
        const char* what;
        std::string frame;
    };
    // A frame begins with its length in two bytes, the higher first: the cases have lengths 0, 1
    // and 2, each with just that many bytes after it. They are whole frames, so the server waits
    // for nothing more and still can make no request of them. Lengths are given to the strings
    // because of the zero bytes.
    for (const auto& [what, frame] : {
             Case{"no message id", std::string("\x00\x00", 2)},
             Case{"half a message id", std::string("\x00\x01\x12", 3)},
             Case{"a message id and nothing after it", std::string("\x00\x02\x12\x34", 4)},
         }) {
        const LogLines log;
        TcpSocket junk("127.0.0.1", game().port());
        waitUntil([&] { return isOpen(junk); });
        std::vector<bool> open;
        // Two unreadable frames are borne and the third closes the connection, hence true, true,
        // false, false. The fourth is sent to a connection that is closed and must add no second
        // line to the log.
        for (int sent = 0; sent < 4; ++sent) {
            junk.send(frame);
            pass(5);
            open.push_back(isOpen(junk));
        }
        EXPECT_THAT(open, ElementsAre(true, true, false, false)) << what;
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr("closed a connection"))) << what;
    }
    {
        // Three that cannot be read and a request after them, all in one piece: the request is not answered.
        TcpSocket junk("127.0.0.1", game().port());
        waitUntil([&] { return isOpen(junk); });
        game().forgetReceived();
        // The three frames take 2 + 3 + 4 = 9 bytes and the request follows at once, so one read
        // may hold everything. Closing must also stop the reading of what has already arrived.
        junk.send(std::string("\x00\x00\x00\x01\x12\x00\x02\x12\x34", 9) +
                  requestFrame(M_Piggy.deposit.id, {.requestId = 1}).value());
        pass(1);
        EXPECT_FALSE(isOpen(junk));
        EXPECT_THAT(game().received(M_Piggy.deposit), IsEmpty());
    }
    EXPECT_EQ(game().connectionCount(), 1U);
    EXPECT_EQ(ask(*player, M_Piggy.deposit, Award{.amount = 10}).data, 90) << "the one request answered";
}

TEST_F(LocalServerTest, AMillionEmptyFramesCloseTheConnectionWithOneLineOfLog) {
    const auto player = playAs(ann);
    const LogLines log;
    TcpSocket junk("127.0.0.1", game().port());
    waitUntil([&] { return isOpen(junk); });
    // A frame of length 0 is just two zero bytes, so two million of them make a million frames.
    // The server must stop at the first few and log once, and other players must be answered as
    // before.
    const std::string empties(2 * 1'000'000, '\0');
    junk.send(empties);
    waitUntil([&] { return !isOpen(junk); });
    pass(1);
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("closed a connection")));
    EXPECT_EQ(ask(*player, M_Piggy.deposit, Award{.amount = 10}).data, 90);
}

TEST_F(LocalServerTest, AWebRequestHasItsTimeFromItsFirstByteHoweverSlowlyItTrickles) {
    const std::string request = apiCall("echo");
    constexpr int TRICKLE = 5;      // seconds between bytes
    constexpr int LATE_START = 10;  // when the second trickle sends its first byte
    const int limit = static_cast<int>(WebServer::IDLE_TIMEOUT);
    // Three callers with the same request. `early` sends a byte every five seconds from the start,
    // `late` does the same ten seconds later, and `slowButWhole` sends one byte at first and the
    // rest a second before its time is up.
    TcpSocket early("127.0.0.1", server->web().port());
    TcpSocket late("127.0.0.1", server->web().port());
    TcpSocket slowButWhole("127.0.0.1", server->web().port());
    waitUntil([&] {
        return early.poll() == TcpSocket::State::Connected && late.poll() == TcpSocket::State::Connected &&
               slowButWhole.poll() == TcpSocket::State::Connected;
    });
    std::size_t sentEarly = 0;
    std::size_t sentLate = 0;
    std::string reply;
    std::vector<bool> earlyOpen;
    std::vector<bool> lateOpen;
    // Runs until a second after the later limit, noting for each second which connections are
    // open, so that the checks can look on both sides of either limit. With bytes five seconds
    // apart, a limit counted from the last byte would never be reached.
    for (int second = 0; second <= LATE_START + limit + 1; ++second) {
        if (second % TRICKLE == 0) early.send(request.substr(sentEarly++, 1));
        if (second >= LATE_START && second % TRICKLE == 0) late.send(request.substr(sentLate++, 1));
        if (second == 0) slowButWhole.send(request.substr(0, 1));
        if (second == limit - 1) slowButWhole.send(request.substr(1));
        earlyOpen.push_back(isOpen(early));
        lateOpen.push_back(isOpen(late));
        pass(1);
        // This caller's reply is wanted, so it is read here and not with isOpen(), which would
        // throw it away.
        slowButWhole.poll();
        reply += slowButWhole.receive();
    }
    EXPECT_TRUE(earlyOpen.at(limit - 1));
    EXPECT_FALSE(earlyOpen.at(limit + 1)) << "a byte every " << TRICKLE << " s";
    EXPECT_TRUE(lateOpen.at(LATE_START + limit - 1)) << "its time starts at its first byte";
    EXPECT_FALSE(lateOpen.at(LATE_START + limit + 1));
    EXPECT_THAT(reply, EndsWith(R"({"errorCode":0,"data":"a&b=c 中文"})")) << "whole within its time";
}

// The processor time of this thread alone, on which the tests run the server's steps. Set against
// real time it tells resting from spinning, as a resting thread uses hardly any.
double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

TEST_F(LocalServerTest, WithoutAFreeDescriptorTheConnectionIdleLongestGivesWayOrElseACallWaitsWithoutSpinning) {
    // Nothing is saved meanwhile, which would take a descriptor too.
    options.stateFile.clear();
    restartServer();
    server->feature<PiggyService>().answer(M_Piggy);
    const RoleId cid = server->roles().create({.account = "cid"}).id;
    server->roles().at(cid).gold = 100;
    // The sanitizers take a descriptor for their first look at a type, so the call's path is taken once before.
    ASSERT_THAT(call("echo"), EndsWith(R"("data":"a&b=c 中文"})"));

    const auto isAsking = [](const TcpSocket& caller) {
        return caller.state() == TcpSocket::State::Connecting || caller.state() == TcpSocket::State::Connected;
    };
    // Lets real time pass too, which the server rests by between tries.
    const auto askWith = [&](TcpSocket& caller, double seconds) {
        caller.send(apiCall("echo"));
        std::string reply;
        for (double passed = 0; passed < seconds && isAsking(caller); passed += 0.5) {
            // wait() lets the server rest for real time, and step() moves its own clock. Both are
            // needed: with step() alone a server that spins would not be told from one that waits.
            server->wait(0.01);
            server->step(0.5);
            caller.poll();
            reply += caller.receive();
        }
        return reply;
    };
    const std::string answered = R"({"errorCode":0,"data":"a&b=c 中文"})";

    {
        // Another file holds the last descriptor, and no connection could give way to the caller's.
        const int held = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        // Leaves one free place, which the caller's own socket takes in the next line. The server
        // then has no descriptor left for its end of the connection, and no idle connection that
        // it could close.
        const DescriptorLimit limit(1);
        TcpSocket caller("127.0.0.1", server->web().port());
        const auto startedAt = std::chrono::steady_clock::now();
        const double cpuAtStart = cpuSeconds();
        EXPECT_EQ(askWith(caller, 3), "");
        const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - startedAt;
        // The server keeps trying for three seconds of its clock and must spend less than half of
        // the real time on it. A loop that tried to accept again at once would use nearly all of
        // it.
        EXPECT_LT(cpuSeconds() - cpuAtStart, waited.count() / 2);
        ::close(held);
        std::string reply;
        // With the other file closed there is a descriptor again. The same caller, who has been
        // waiting all along, is now served without having to connect anew.
        for (int tries = 0; tries < 10 && isAsking(caller); ++tries) {
            server->wait(0.2);
            server->step(0.2);
            caller.poll();
            reply += caller.receive();
        }
        EXPECT_THAT(reply, EndsWith(answered));
    }

    // Connections that send nothing, to either port, and a player who plays, all below the limit.
    const DescriptorLimit limit(64);
    std::vector<std::unique_ptr<TcpSocket>> quiet;
    for (const std::uint16_t port : {server->web().port(), game().port(), server->web().port()}) {
        quiet.push_back(std::make_unique<TcpSocket>("127.0.0.1", port));
    }
    const auto player = playAs(cid);
    pass(1);
    ASSERT_EQ(ask(*player, M_Piggy.deposit, Award{.amount = 10}).data, 90);
    ASSERT_EQ(game().connectionCount(), 2U);
    std::vector<int> filler;
    std::vector<std::string> replies;
    std::vector<bool> opened;
    // Two rounds, each with every descriptor taken but one. The caller uses that one, so the
    // server has to give up a connection of its own to answer.
    for (std::size_t gone = 0; gone < 2; ++gone) {
        // Only the caller's own end is free: the server's end of its connection takes another's place.
        for (int file = 0; file >= 0;) {
            file = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (file >= 0) filler.push_back(file);
        }
        ::close(filler.back());
        filler.pop_back();
        TcpSocket caller("127.0.0.1", server->web().port());
        replies.push_back(askWith(caller, 2));
        for (const auto& socket : quiet) opened.push_back(isOpen(*socket));
    }
    for (const int file : filler) ::close(file);
    EXPECT_THAT(replies, Each(EndsWith(answered))) << "at once, not once the idle ones time out";
    // The first three are the state after round one, the next three after round two. The web
    // connection that was idle longest goes first and the game connection after it, while the
    // later web connection remains, though it too was quiet.
    EXPECT_THAT(opened, ElementsAre(false, true, true, false, false, true));
    EXPECT_EQ(game().connectionCount(), 1U) << "the quiet game connection was dropped";
    EXPECT_EQ(ask(*player, M_Piggy.deposit, Award{.amount = 10}).data, 80) << "the player's stays";
}

TEST_F(LocalServerTest, AFloodOfNewConnectionsAtTheDescriptorLimitDropsNoPlayerWhoHasLoggedIn) {
    // Nothing is saved meanwhile, which would take a descriptor too.
    options.stateFile.clear();
    restartServer();
    server->feature<PiggyService>().answer(M_Piggy);
    const RoleId cid = server->roles().create({.account = "cid"}).id;
    const RoleId dee = server->roles().create({.account = "dee"}).id;
    server->roles().at(cid).gold = 100;
    // The sanitizers take a descriptor for their first look at a type, so the call's path is taken once before.
    ASSERT_THAT(call("echo"), EndsWith(R"("data":"a&b=c 中文"})"));
    const auto playing = playAs(cid);
    // Logged in and then silent. Being idle must not make a player the one to give way while
    // strangers without a login are there.
    const auto idle = playAs(dee);
    playing->heartbeat(5);
    pass(1.5);  // The timers of online players read their tables once.

    const LogLines log;
    constexpr int FLOOD = 200;
    int cutOff = 0;
    std::vector<std::int64_t> balances;
    {
        const DescriptorLimit limit(8);
        std::vector<int> filler;
        std::vector<std::unique_ptr<TcpSocket>> flood;
        for (int opened = 0; opened < FLOOD; ++opened) {
            // The first few have descriptors of their own. After them only the new connection's own end is free: the
            // server's end of it takes another's place.
            for (int file = opened < 3 ? -1 : 0; file >= 0;) {
                file = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
                if (file >= 0) filler.push_back(file);
            }
            if (!filler.empty()) {
                ::close(filler.back());
                filler.pop_back();
            }
            // Half to each port.
            const bool toGame = opened % 2 == 0;
            flood.push_back(std::make_unique<TcpSocket>("127.0.0.1", toGame ? game().port() : server->web().port()));
            step();
            // isOpen() is called for its effect, to bring the socket up to date, and the comma
            // passes on only whether it has ended. A socket that is erased closes this side's
            // descriptor too, which the next round fills again.
            cutOff += static_cast<int>(std::erase_if(flood, [](const auto& socket) {
                return (isOpen(*socket), socket->state() == TcpSocket::State::Ended);
            }));
            // At rounds 0, 50, 100 and 150, which gives the four balances from 90 to 60. The
            // player is thus answered in the middle of the flood and not only after it.
            if (opened % 50 == 0) balances.push_back(ask(*playing, M_Piggy.deposit, Award{.amount = 10}).data);
        }
        for (const int file : filler) ::close(file);
    }
    // Shows that connections really had to give way. If most of the flood had found room, the
    // checks on the two players would prove nothing.
    EXPECT_GT(cutOff, FLOOD / 2) << "the limit was reached";
    EXPECT_THAT(balances, ElementsAre(90, 80, 70, 60));
    EXPECT_TRUE(playing->isConnected());
    EXPECT_TRUE(idle->isConnected());
    EXPECT_THAT(game().onlineRoles(), UnorderedElementsAre(cid, dee));
    EXPECT_EQ(ask(*idle, M_Piggy.deposit, Award{}).errorCode, NOTHING_TO_DEPOSIT) << "the idle one is answered too";
    EXPECT_EQ(
        std::ranges::count_if(log.lines, [](const std::string& line) { return line.find("gives way") != line.npos; }),
        1)
        << "once, not once for each port";
}

TEST_F(LocalServerTest, PasswordsAreHashedOffTheThreadThatAnswersSoThatOtherCallsDoNotWaitBehindThem) {
    // As the server runs on its own: on the real clock, answering as its loop waits.
    options.clock = DeviceClock();
    options.platformKey = "97531";
    restartServer();
    server->feature<PiggyService>().answer(M_Piggy);
    auto& accounts = server->feature<AccountStore>();
    auto& codes = server->feature<SmsCodes>();
    accounts.create("diver", "Coral-reef-8");
    constexpr const char* FINNS_PHONE = "13800138000";
    constexpr std::int64_t BINDERS_PHONE = 13900139000;
    accounts.create("finn", "Coral-reef-7").phone = FINNS_PHONE;
    accounts.create("binder", "Coral-reef-6");
    const RoleId binder = server->roles().create({.account = "binder"}).id;
    ASSERT_TRUE(codes.send(FINNS_PHONE) && codes.send(std::to_string(BINDERS_PHONE)));
    const std::string resetCode = codes.codeFor(FINNS_PHONE);
    const auto apiPost = [](const std::string& method, FormFields fields) {
        fields.insert(fields.end(), {{"method", method}, {"pid", "3"}, {"sign", md5("3" + method + "246810")}});
        const std::string form = encodeForm(fields);
        return fmt::format(
            "POST /api.php HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
            form.size(), form);
    };
    // Signed as the own account platform's client signs: every field but the sign, in the order of their names, and
    // the key.
    const auto platformPost = [](FormFields fields) {
        // Sorted by name before joining, so a login's text begins "account=divermethod=login",
        // with no mark between the fields. The sign is added after the text is made, since it
        // cannot cover itself.
        std::ranges::sort(fields);
        std::string signed_;
        for (const auto& [name, value] : fields) signed_ += name + "=" + value;
        fields.emplace_back("sign", md5(signed_ + "97531"));
        const std::string form = encodeForm(fields);
        return fmt::format(
            "POST /platform/api.php HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            "Content-Length: {}\r\n\r\n{}",
            form.size(), form);
    };
    // The places in this list are used below: 3 and 6 are logins with a wrong password, and the
    // last is the echo, which hashes nothing. It is sent after all the others, so being answered
    // first cannot come from having been first in line.
    const std::vector<std::string> calls{
        apiPost("register", {{"accountName", "reefer1"}, {"pwd", "Coral-reef-1"}}),
        apiPost("register", {{"accountName", "reefer2"}, {"pwd", "Coral-reef-2"}}),
        apiPost("login", {{"accountName", "diver"}, {"pwd", "Coral-reef-8"}}),
        apiPost("login", {{"accountName", "diver"}, {"pwd", "Coral-reef-9"}}),
        apiPost("fastRegister", {}),
        apiPost("setPwd", {{"mobile", FINNS_PHONE},
                           {"codeNum", resetCode},
                           {"newPwd", "Coral-reef-5"},
                           {"originStr", md5(std::string(FINNS_PHONE) + "246810" + resetCode + "Coral-reef-5")}}),
        platformPost({{"method", "login"}, {"account", "diver"}, {"password", "Coral-reef-9"}}),
        platformPost({{"method", "login"}, {"account", "diver"}, {"password", "Coral-reef-8"}}),
        platformPost({{"method", "normalRegister"}, {"account", "reefer3"}, {"password", "Coral-reef-3"}}),
        apiCall("echo"),
    };
    const auto binding = playAs(binder);
    std::vector<std::unique_ptr<TcpSocket>> callers;
    for (const std::string& call : calls) {
        callers.push_back(std::make_unique<TcpSocket>("127.0.0.1", server->web().port()));
        callers.back()->send(call);
    }
    // `turn` counts passes of the loop and stands for time. The listener for the phone binding
    // writes down the turn at which its reply came, as the loop does for the web calls.
    int boundAt = -1;
    int turn = 0;
    std::optional<ErrorCode> bound;
    binding->request(
        M_Mobile.checkActiveCode,
        {.codeNum = codes.codeFor(std::to_string(BINDERS_PHONE)), .password = "Coral-reef-4", .mobile = BINDERS_PHONE},
        [&](const auto& result) { bound = result.errorCode, boundAt = turn; });
    std::vector<std::string> replies(calls.size());
    std::vector<int> answeredAt(calls.size(), -1);
    // Runs until everyone has an answer, or 2000 turns at most, so that a call which is never
    // answered fails the checks instead of hanging the test. The server and the client's engine
    // are stepped by hand, as the real clock governs both.
    for (; turn < 2000 && (std::ranges::count(answeredAt, -1) > 0 || !bound); ++turn) {
        server->wait(0.01);
        server->step(0.01);
        engine.step(0.01);
        for (std::size_t at = 0; at < callers.size(); ++at) {
            callers[at]->poll();
            replies[at] += callers[at]->receive();
            // A web call counts as answered when the server has closed its connection, which it
            // does after the reply. While a socket is still connecting it is not counted.
            if (answeredAt[at] < 0 && callers[at]->state() != TcpSocket::State::Connecting &&
                callers[at]->state() != TcpSocket::State::Connected) {
                answeredAt[at] = turn;
            }
        }
    }
    // The echo's turn is taken out of the list, so that the rest can each be compared with it.
    const int echoAt = answeredAt.back();
    answeredAt.pop_back();
    EXPECT_THAT(answeredAt, Each(Gt(echoAt))) << "the call that hashes nothing is answered first";
    EXPECT_GT(boundAt, echoAt) << "the phone binding too";
    const auto codeOf = [&](std::size_t at) {
        // A reply that is no JSON becomes an empty value, and the check on its code then fails for
        // that call by itself.
        return Json::parse(replies[at].substr(replies[at].find("\r\n\r\n") + 4)).value_or(Json())["errorCode"];
    };
    for (const std::size_t at : {0U, 1U, 2U, 4U, 5U, 7U, 8U}) EXPECT_EQ(codeOf(at), Json(0)) << at;
    EXPECT_EQ(codeOf(3), Json(LoginConst::ErrorCode::EC_PWD_IS_ERROR));
    EXPECT_EQ(codeOf(6), Json(LoginConst::SpecialErrorCode::PARAM_INVILD));
    EXPECT_EQ(bound, SystemError::success);
    for (const char* name : {"reefer1", "reefer2", "reefer3"}) ASSERT_NE(accounts.find(name), nullptr) << name;
    EXPECT_TRUE(accounts.find("reefer2")->password.matches("Coral-reef-2"));
    EXPECT_TRUE(accounts.find("reefer3")->password.matches("Coral-reef-3"));
    EXPECT_TRUE(accounts.find("finn")->password.matches("Coral-reef-5")) << "reset";
    EXPECT_EQ(accounts.find("binder")->phone, std::to_string(BINDERS_PHONE));
    EXPECT_TRUE(accounts.find("binder")->password.matches("Coral-reef-4")) << "bound";
}

TEST_F(LocalServerTest, AnAnswerToTheCheckoutThatComesAgainIsToldHowTheOrderStands) {
    constexpr int GOLD_PACK = 101;
    auto& payments = server->feature<PaymentService>();
    const auto answer = [&](const std::string& order, const char* choice) {
        const std::string form = encodeForm({{"cpOrderId", order}, {"answer", choice}});
        return exchange(
            fmt::format("POST /pay/checkout HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                        "Content-Length: {}\r\n\r\n{}",
                        form.size(), form));
    };
    const std::string paid = payments.open(ann, GOLD_PACK, "wxPrepay");
    const std::string declined = payments.open(ann, GOLD_PACK, "wxPrepay");
    const std::int64_t goldBefore = server->roles().at(ann).gold;
    EXPECT_THAT(answer(paid, "pay"), HasSubstr("Paid."));
    const std::int64_t goldPaid = server->roles().at(ann).gold;
    EXPECT_GT(goldPaid, goldBefore);

    // The first answer decides. Each order gets the same answer again and then the opposite one,
    // and the page must repeat what was decided the first time. An order that does not exist gets
    // 404.
    struct Case {
        const std::string& order;
        const char *choice, *status, *says;
    };
    for (const auto& [order, choice, status, says] : {
             Case{paid, "pay", "200", "Paid."},
             Case{paid, "cancel", "200", "Paid."},
             Case{declined, "cancel", "200", "The payment was not made."},
             Case{declined, "pay", "200", "The payment was not made."},
             Case{"none", "pay", "404", "The payment was not made."},
         }) {
        const std::string reply = answer(order, choice);
        EXPECT_THAT(reply, StartsWith(fmt::format("HTTP/1.1 {}", status))) << order << " " << choice;
        EXPECT_THAT(reply, HasSubstr(says)) << order << " " << choice;
    }
    EXPECT_EQ(payments.find(paid)->status, PaymentService::PAID);
    EXPECT_EQ(payments.find(declined)->status, PaymentService::FAILED);
    EXPECT_EQ(server->roles().at(ann).gold, goldPaid) << "paid once only";
    // CONFIRMED is a later status than PAID. The page has to treat both as paid, or a player who
    // reloads it late would be told that the payment was not made.
    payments.setStatus(paid, PaymentService::CONFIRMED);
    EXPECT_THAT(answer(paid, "pay"), HasSubstr("Paid.")) << "confirmed is paid too";
}

TEST_F(LocalServerTest, ATestPurchaseIsGrantedOnlyByAServerThatAllowsThem) {
    constexpr int GOLD_PACK = 101;
    const auto player = playAs(ann);
    EXPECT_EQ(ask(*player, M_Role.shopTest, GOLD_PACK).errorCode, SystemError::illegalOperation);
    EXPECT_EQ(server->roles().at(ann).gold, 100);

    // The permission is an option that is read at the start, hence the restart. Handlers and the
    // session belong to the old server and have to be made again.
    options.testPurchases = true;
    restartServer();
    server->feature<PiggyService>().answer(M_Piggy);
    const auto tester = playAs(ann);
    EXPECT_TRUE(ask(*tester, M_Role.shopTest, GOLD_PACK).ok());
    EXPECT_GT(server->roles().at(ann).gold, 100);
}

TEST_F(LocalServerTest, AGrantThatABalanceCannotHoldIsRefusedWholeAndNeverReportedPaid) {
    constexpr int GOLD_PACK = 101;
    // The most that a saved balance may hold, so that the state stays readable.
    constexpr std::int64_t MOST = server::MOST_AMOUNT;
    auto& wallet = server->feature<Wallet>();
    auto& payments = server->feature<PaymentService>();
    Role& role = server->roles().at(ann);
    struct Case {
        std::int64_t gold, amount;
        bool added;
        std::int64_t after;
    };
    // Each row gives the gold before, the amount, whether it is taken, and the gold after. The sum
    // may reach the most or 0 exactly and not go one beyond. MOST + MOST and the lowest 64-bit
    // number are there because a check that added or negated first could overflow.
    for (const auto& [gold, amount, added, after] : {
             Case{MOST - 10, 10, true, MOST},
             Case{MOST - 10, 11, false, MOST - 10},
             Case{MOST, MOST, false, MOST},
             Case{100, std::numeric_limits<std::int64_t>::min(), false, 100},
             Case{100, -100, true, 0},
             Case{100, -101, false, 100},
         }) {
        role.gold = gold;
        EXPECT_EQ(wallet.addGold(role, amount), added) << gold << " + " << amount;
        EXPECT_EQ(role.gold, after) << gold << " + " << amount;
    }

    // A purchase of gold that would not fit: its order is declined, and nothing of it is granted.
    role.gold = MOST - 1000;
    role.treasure = 5;
    const std::string order = payments.open(ann, GOLD_PACK, "wxPrepay");
    const std::string form = encodeForm({{"cpOrderId", order}, {"answer", "pay"}});
    EXPECT_THAT(post("/pay/checkout", form), HasSubstr("The payment was not made."));
    EXPECT_EQ(payments.find(order)->status, PaymentService::FAILED);
    EXPECT_EQ(role.gold, MOST - 1000);
    EXPECT_FALSE(server->feature<ShopService>().hasBought(ann, GOLD_PACK)) << "not even the first-purchase mark";

    // Switched on at the feature itself, so that the role and its full balance are kept without a
    // restart. The test purchase takes another way to the same grant and must fail in the same
    // manner.
    server->feature<ShopService>().allowsTestPurchases = true;
    const auto player = playAs(ann);
    EXPECT_EQ(ask(*player, M_Role.shopTest, GOLD_PACK).errorCode, ChargeError::shopIndexError);
    EXPECT_EQ(role.gold, MOST - 1000);
}

TEST_F(LocalServerTest, AnUnpaidOrderClosesAfterADayAndNoneClosesForAnotherWhileAPaidOneIsKept) {
    constexpr int GOLD_PACK = 101;
    // A function and not a reference, because this test restarts the server, and each restart
    // makes a new payment service.
    const auto payments = [&]() -> PaymentService& { return server->feature<PaymentService>(); };
    // A second apart, so that which is older is known after a restart too.
    const auto open = [&](RoleId role) {
        server->clock().advance(1);
        return payments().open(role, GOLD_PACK, "wxPrepay");
    };
    const auto status = [&](const std::string& order) {
        const std::string form = encodeForm(
            {{"method", "getOrderStatus"}, {"pid", "3"}, {"sign", md5("3getOrderStatus246810")}, {"cpOrderId", order}});
        const std::string reply = post("/api.php", form);
        return Json::parse(reply.substr(reply.find("\r\n\r\n") + 4)).value();
    };
    // Whoever names a role asks for an order of it, as a client does, with no more than the sign.
    const auto askFor = [&](RoleId role) {
        const std::string reply = call("wxPrepay", "246810", {{"roleId", std::to_string(role)}, {"itemId", "101"}});
        return Json::parse(reply.substr(reply.find("\r\n\r\n") + 4)).value();
    };
    const std::size_t most = payments().unpaidOrdersPerRole;
    const std::string paid = open(ann);
    ASSERT_TRUE(payments().settle(paid));
    const std::string declined = open(ann);
    ASSERT_TRUE(payments().refuse(declined));
    std::vector<std::string> unpaid;
    // Counts from 2 for the declined order and the one that `paying` becomes. Paid orders do not
    // count, so the role now has exactly as many as it may keep: with a limit of 5 that is one
    // declined, three opened here and one from the web.
    for (std::size_t order = 2; order < most; ++order) unpaid.push_back(open(ann));
    const std::string paying = askFor(ann)["data"]["prepayid"].asString();
    ASSERT_FALSE(paying.empty());
    unpaid.push_back(paying);
    const std::string bobs = open(server->roles().create({.account = "bob"}).id);
    pass(1);

    // One more than the role may keep is refused, whoever asks and after a restart too: none of the role's closes,
    // neither the declined one nor the one that its player is paying; another role's is opened.
    const double time = server->clock().now();
    restartServer();
    // A restarted server begins at its own start time, so the clock is set forward again.
    // Otherwise the orders would seem to come from the future, and new ones would look older than
    // they are.
    server->clock().set(time);
    EXPECT_EQ(open(ann), "");
    EXPECT_EQ(askFor(ann)["errorCode"], Json(LoginConst::ErrorCode::EC_PARAM_INVILD));
    EXPECT_NE(payments().find(declined), nullptr);
    for (const std::string& order : unpaid) EXPECT_EQ(status(order)["data"]["status"], Json(1)) << order;
    EXPECT_THAT(get("/pay/checkout?cpOrderId=" + paying), StartsWith("HTTP/1.1 200"));
    EXPECT_TRUE(payments().settle(paying));
    // Paying one order frees a place, and so this one is opened. It takes the place of the paid
    // order at the end of `unpaid`, which from here on lists the orders that are still open.
    const std::string another = open(ann);
    EXPECT_THAT((std::vector{paid, declined, bobs}), Each(Not(another))) << "an id is never given again";
    unpaid.back() = another;
    EXPECT_EQ(status(paid)["data"]["status"], Json(2));
    EXPECT_EQ(status(paying)["data"]["status"], Json(2));
    EXPECT_NE(payments().find(bobs), nullptr);

    // A day after it was opened, an unpaid order closes: it can no longer be paid, and it is taken away.
    server->clock().set(static_cast<double>(payments().find(unpaid.front())->created + PaymentService::ORDER_LIFETIME));
    EXPECT_FALSE(payments().settle(unpaid.front())) << "past its time, before it is taken away";
    EXPECT_TRUE(payments().settle(unpaid.back()));
    server->clock().set(static_cast<double>(payments().find(unpaid.back())->created + PaymentService::ORDER_LIFETIME));
    // Long enough for the timer that clears old orders to run. Of the orders in `unpaid` only the
    // last remains, since it has been paid; the declined one and bob's go as well.
    server->step(60);
    for (const std::string& order : unpaid) {
        EXPECT_EQ(payments().find(order) != nullptr, order == unpaid.back()) << order;
    }
    EXPECT_EQ(payments().find(bobs), nullptr);
    EXPECT_EQ(payments().find(declined), nullptr);
    EXPECT_EQ(status(paid)["data"]["status"], Json(2)) << "a paid order is kept";
    restartServer();
    EXPECT_THAT(payments().orders(), UnorderedElementsAre(Key(paid), Key(paying), Key(unpaid.back())));
}

TEST_F(LocalServerTest, OrdersThatAnEarlierVersionKeptAsAListAreTakenIn) {
    server.reset();
    std::filesystem::remove(options.stateFile);
    {
        Database earlier(options.stateFile, true);
        // A table of positions, in which a list was kept, with one order per row. The server now
        // keeps orders by their id in paymentOrders, so the rows have to move there when it
        // starts.
        earlier.run("CREATE TABLE \"orders\" (position INTEGER PRIMARY KEY, item TEXT NOT NULL)");
        earlier.run(
            R"(INSERT INTO orders VALUES (0, '{"id":"111","roleId":100001,"itemId":101,"status":2,"method":"wxPrepay","created":5}'),
                                         (1, '{"id":"222","roleId":100001,"itemId":101,"status":1,"method":"wxPrepay","created":6}'))");
    }
    restartServer();
    auto& payments = server->feature<PaymentService>();
    ASSERT_THAT(payments.orders(), ElementsAre(Key("111"), Key("222")));
    EXPECT_EQ(payments.find("111")->status, PaymentService::PAID);
    pass(1);
    // Starts from a copy made after the move, in which the orders must be found once each. The old
    // table stays but is emptied, and so the next start has nothing to move a second time.
    const auto moved = restartFrom(crashedCopy("moved"));
    EXPECT_THAT(moved->feature<PaymentService>().orders(), ElementsAre(Key("111"), Key("222")));
    EXPECT_EQ(Database(options.stateFile, false).firstValue("SELECT count(*) FROM orders"), "0");
}

TEST_F(LocalServerTest, ContentIsServedWholeOrInRangesAndOnlyFromItsFolder) {
    files().save(options.contentPath + "/patch/a.bin", "0123456789");
    // Makes certain that the state's file exists before it is asked for. The 404 for the path that
    // leads out of the content folder then means that it was withheld, and not that there was
    // nothing to find.
    pass(1);
    ASSERT_TRUE(readFile(options.stateFile));

    struct Case {
        const char *target, *range, *status, *body;
    };
    // The file has ten bytes, 0 to 9. "7-" gives the last three, and "2-3" includes both ends. A
    // range that starts at 10 lies behind the end and gets 416, while one that runs backwards
    // counts as no range and gets the whole file, as an empty one does. "%2e%2e" is ".." written
    // in escapes.
    for (const auto& [target, range, status, body] : {
             Case{"patch/a.bin?v=2", "", "200", "0123456789"},
             Case{"patch/a.bin", "bytes=7-", "206", "789"},
             Case{"patch/a.bin", "bytes=2-3", "206", "23"},
             Case{"patch/a.bin", "bytes=10-", "416", ""},
             Case{"patch/a.bin", "bytes=5-2", "200", "0123456789"},
             Case{"patch", "", "404", ""},
             Case{"%2e%2e/state.json", "", "404", ""},
         }) {
        const std::string reply = get(fmt::format("/content/{}", target), fmt::format("Range: {}\r\n", range));
        EXPECT_THAT(reply, StartsWith(fmt::format("HTTP/1.1 {}", status))) << target << range;
        EXPECT_THAT(reply, EndsWith(fmt::format("\r\n\r\n{}", body))) << target << range;
    }
}

}  // namespace
}  // namespace reef::test
