#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/protocol/fund.h"
#include "server/feature.h"
#include "server/hook.h"

namespace reef::server {

/// The treasure hunt and the exchange shop. Each prize runs numbered rounds; a player buys entries with treasure
/// cards, each entry a ticket number. A full round draws its lucky number at once, opens the next round and announces
/// the result after a wait. The shop sells goods for cards outright. It also keeps the delivery addresses.
class FundService : public Feature {
public:
    /// Seconds between a round filling and its result being shown.
    static constexpr int DRAW_DELAY = 30;
    /// The first ticket number of every round.
    static constexpr std::int64_t FIRST_TICKET = 10000001;
    /// Who fills rounds in tests and between players' visits.
    static constexpr RoleId OTHERS = 0;

    struct Entry {
        RoleId role = OTHERS;
        std::string nickname;
        int count = 0;
        /// The first of its tickets; the others follow.
        std::int64_t firstTicket = 0;
        std::int64_t time = 0;
        int millis = 0;

        static void forEachField(auto& self, auto&& visit) {
            visit("role", self.role);
            visit("nickname", self.nickname);
            visit("count", self.count);
            visit("firstTicket", self.firstTicket);
            visit("time", self.time);
            visit("millis", self.millis);
        }
    };

    /// One term of a draw's sum: an entry made anywhere in the hunt shortly before the round filled.
    struct Term {
        int itemId = 0;
        std::string nickname;
        std::int64_t time = 0;
        int millis = 0;

        static void forEachField(auto& self, auto&& visit) {
            visit("itemId", self.itemId);
            visit("nickname", self.nickname);
            visit("time", self.time);
            visit("millis", self.millis);
        }
    };

    struct Round {
        int itemId = 0;
        int round = 1;
        std::vector<Entry> entries;
        /// Set once the round is full.
        std::int64_t drawnAt = 0;
        std::int64_t luckyNumber = 0;
        std::int64_t sum = 0;
        std::vector<Term> terms;
        RoleId winner = OTHERS;
        std::string winnerName;
        bool announced = false;

        static void forEachField(auto& self, auto&& visit) {
            visit("itemId", self.itemId);
            visit("round", self.round);
            visit("entries", self.entries);
            visit("drawnAt", self.drawnAt);
            visit("luckyNumber", self.luckyNumber);
            visit("sum", self.sum);
            visit("terms", self.terms);
            visit("winner", self.winner);
            visit("winnerName", self.winnerName);
            visit("announced", self.announced);
        }
    };

    struct Order {
        int itemId = 0;
        std::int64_t time = 0;

        static void forEachField(auto& self, auto&& visit) {
            visit("itemId", self.itemId);
            visit("time", self.time);
        }
    };

    struct RoundRef {
        int itemId = 0;
        int round = 0;

        static void forEachField(auto& self, auto&& visit) {
            visit("itemId", self.itemId);
            visit("round", self.round);
        }
    };

    /// Unseen results of one role.
    struct Unread {
        std::vector<RoundRef> finished;
        std::vector<RoundRef> won;

        static void forEachField(auto& self, auto&& visit) {
            visit("finished", self.finished);
            visit("won", self.won);
        }
    };

    explicit FundService(LocalServer& server);

    /// Entries of other players in the open round of a prize, at most as many as are open.
    void fill(int itemId, int entries, const std::string& nickname = "Marlin");
    /// The next round to fill is won by this role, whatever its number.
    void fixWinner(RoleId role) { fixedWinner_ = role; }
    /// The open round of a prize.
    Round& openRound(int itemId);
    void setAddress(RoleId role, std::map<std::string, std::string> address) {
        addresses_[std::to_string(role)] = std::move(address);
    }

    /// A role's exchanges, oldest first.
    std::vector<Order> ordersOf(RoleId role) const {
        const auto found = orders_.find(role);
        return found != orders_.end() ? found->second : std::vector<Order>{};
    }

    /// A player has bought tickets of a round.
    Hook<Role&> joined;

private:
    Reply<std::int32_t> join(Role& role, const msg::fund::Join& request);
    Reply<> exchange(Role& role, std::int32_t itemId);
    void markRead(Role& role, std::int32_t list);

    std::optional<ErrorCode> addressProblem(RoleId role) const;
    void enter(Round& round, RoleId role, const std::string& nickname, int count);
    void draw(Round& round);
    void announce(int itemId, int round);
    void announceDue();
    /// Pushes all of the role's unseen results.
    void tellUnread(RoleId role);

    ApiReply shopItems(const HttpRequest& request);
    ApiReply historyRounds(const HttpRequest& request);
    ApiReply calculation(const HttpRequest& request);
    ApiReply runningRounds(const HttpRequest& request);
    ApiReply finishedRounds(const HttpRequest& request);
    ApiReply wonRounds(const HttpRequest& request);
    ApiReply latestRounds(const HttpRequest& request);
    ApiReply exchangeItems(const HttpRequest& request);
    ApiReply exchangeOrders(const HttpRequest& request);
    ApiReply address(const HttpRequest& request);
    ApiReply saveAddress(const HttpRequest& request);

    HttpResponse picture(const HttpRequest& request) const;
    Json pictureOf(const std::string& name) const;
    Json joinedFields(const Round& round) const;
    std::string timeText(std::int64_t time) const;
    const Round* findRound(int itemId, int number) const;

    std::vector<Round> rounds_;
    std::map<std::string, std::map<std::string, std::string>> addresses_;
    std::map<RoleId, std::vector<Order>> orders_;
    std::map<RoleId, Unread> unread_;
    std::optional<RoleId> fixedWinner_;
};

}  // namespace reef::server
