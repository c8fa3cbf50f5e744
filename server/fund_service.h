#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/protocol/fund.h"
#include "server/feature.h"
#include "server/hook.h"
#include "server/kept_map.h"

namespace reef::server {

/// The treasure hunt. Each prize runs numbered rounds; a player buys entries with treasure cards, each entry a ticket
/// number. A full round draws its lucky number at once, opens the next round and announces the result after a wait.
/// It also serves the prizes' pictures, which the exchange shop shows too, and the fund window's help.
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
    /// The next round to fill is won by this role, if it holds an entry there. Its entries stay where they are and
    /// the draw follows its formula: the entry that fills the round comes a few milliseconds later or earlier.
    void fixWinner(RoleId role) { fixedWinner_ = role; }
    /// The open round of a prize.
    Round& openRound(int itemId);
    /// The picture of a prize or of the shop's goods, with its checksum.
    Json pictureOf(const std::string& name) const;

    /// A player has bought tickets of a round.
    Hook<Role&> joined;

private:
    Reply<std::int32_t> join(Role& role, const msg::fund::Join& request);
    void markRead(Role& role, std::int32_t list);

    void enter(Round& round, RoleId role, const std::string& nickname, int count);
    void draw(Round& round);
    /// The latest entries of the whole hunt, the newest first, which a draw adds up.
    std::vector<Term> latestTerms() const;
    std::int64_t sumOf(const std::vector<Term>& terms) const;
    /// Moves the filling entry's moment so that the draw lands on the role's first ticket.
    void steer(Round& round, RoleId role) const;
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

    HttpResponse picture(const HttpRequest& request) const;
    Json joinedFields(const Round& round) const;
    const Round* findRound(int itemId, int number) const;

    std::vector<Round> rounds_;
    KeptMap<RoleId, Unread> unread_;
    std::optional<RoleId> fixedWinner_;
};

}  // namespace reef::server
