/*
 * Runs a number lottery in rounds that all roles share. A timer calls tick every second, which
 * moves the round between two phases: betting, while its luckyNum is empty, and a pause after the
 * draw. Bets take treasure cards, raise the pool and are filed by round, role and code. drawNumber
 * then picks the code, pays the winners and files the result, which the queries read. Round, bets
 * and results are kept with the saved state, so a restarted server carries on with the round it
 * had.
 */
#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "app/error_code.h"
#include "app/global.h"
#include "app/protocol/pot.h"
#include "server/draws.h"
#include "server/kept_map.h"
#include "server/wallet.h"

namespace reef::server {
namespace {

constexpr int BETTING_SECONDS = 600;
constexpr int PAUSE_SECONDS = 120;
constexpr std::int64_t STARTING_POOL = 1000000;
/// Of every bet's cards, the gold that the pool grows by.
constexpr std::int64_t POOL_GROWTH_A_CARD = 2000;
constexpr std::size_t DRAWN_ROUNDS_KEPT = 20;
constexpr int CODE_LENGTH = 5;
/// Prize tiers: all five digits right, the last four, the last three.
constexpr int TIERS = 3;
constexpr std::int64_t FOUR_DIGITS_GOLD = 200000, THREE_DIGITS_GOLD = 20000;

/// The lucky ticket: numbered rounds for everybody, ten minutes of betting on five-digit codes, a drawn number, and
/// two minutes later the next round. The first tier shares the pool; the others pay a fixed sum a bet.
class LuckyTicketGame : public Feature {
public:
    explicit LuckyTicketGame(LocalServer& server) : Feature(server) {
        keep("potRound", round_);
        keep("potBets", bets_);
        keep("potDrawn", drawn_);
        // Number 0 means that no round was restored, so this must come after the keep calls.
        if (round_.number == 0) startRound(1);
        on(M_Pot.getInfo, &LuckyTicketGame::info);
        on(M_Pot.bet, &LuckyTicketGame::bet);
        on(M_Pot.getHistoryDetail, &LuckyTicketGame::guesses);
        on(M_Pot.getRoundDetail, &LuckyTicketGame::tiers);
        every(1, [this] { tick(); });
    }

private:
    struct Round {
        int number = 0;
        std::int64_t pool = 0;
        /// When the draw comes, and after it when the next round starts.
        std::int64_t nextChange = 0;
        // Empty during betting; setting it closes the betting and marks the pause.
        std::string luckyNum;

        static void forEachField(auto& self, auto&& visit) {
            visit("number", self.number);
            visit("pool", self.pool);
            visit("nextChange", self.nextChange);
            visit("luckyNum", self.luckyNum);
        }
    };
    struct DrawnRound {
        std::string code;
        /// Gold paid for one bet in each tier.
        std::vector<std::int64_t> tierGold;
        // How many bets won in each tier; like tierGold, it is indexed by the tier minus one.
        std::vector<int> tierBets;

        static void forEachField(auto& self, auto&& visit) {
            visit("code", self.code);
            visit("tierGold", self.tierGold);
            visit("tierBets", self.tierBets);
        }
    };
    /// A role's bets in a round, by code.
    using Bets = std::map<std::string, int>;

    // Each round starts from the same pool; what nobody won is not carried over.
    void startRound(int number) { round_ = {number, STARTING_POOL, now() + BETTING_SECONDS, ""}; }

    void tick() {
        if (now() < round_.nextChange) return;
        // One call makes one change. After a long stop, an overdue draw comes at the first tick,
        // and the pause then runs its full length from that moment.
        if (round_.luckyNum.empty()) return drawNumber();
        startRound(round_.number + 1);
        game().pushToAll(M_Pot.handleSendAward, {round_.number, round_.pool, BETTING_SECONDS});
    }

    // Counts equal digits from the right up to the first difference, so both strings must have
    // five characters, as bet ensures for guesses. Against 12345, the guess 92345 has four and
    // gives tier 2, while 12340 has none and gives 0, no prize.
    static int tierOf(const std::string& guess, const std::string& drawn) {
        int same = 0;
        while (same < CODE_LENGTH && guess[CODE_LENGTH - 1 - same] == drawn[CODE_LENGTH - 1 - same]) ++same;
        return same == CODE_LENGTH ? 1 : same == 4 ? 2 : same == 3 ? 3 : 0;
    }

    void drawNumber() {
        std::string code;
        // A number set beforehand goes before chance. It is cut to five digits and padded with
        // zeros, so 42 becomes 00042.
        if (const auto fixed = feature<Draws>().takeFixed("lucky_ticket"))
            code = fmt::format("{:05}", *fixed % 100000);
        else
            for (int i = 0; i < CODE_LENGTH; ++i) code += static_cast<char>('0' + random().between(0, 9));
        round_.luckyNum = code;
        round_.nextChange = now() + PAUSE_SECONDS;

        DrawnRound result{code, std::vector<std::int64_t>(TIERS), std::vector<int>(TIERS)};
        const std::string key = std::to_string(round_.number);
        // Winning bets are counted before any is paid, because a first-tier share depends on how
        // many there are.
        for (const auto& [role, bets] : bets_[key]) {
            for (const auto& [guess, count] : bets) {
                if (const int tier = tierOf(guess, code)) result.tierBets[tier - 1] += count;
            }
        }
        // The division drops the remainder: a pool of 1000000 with three winning bets pays 333333
        // for each and leaves 1 unpaid. Without a winning bet the share is 0, which avoids
        // dividing by zero.
        result.tierGold = {result.tierBets[0] > 0 ? round_.pool / result.tierBets[0] : 0, FOUR_DIGITS_GOLD,
                           THREE_DIGITS_GOLD};
        for (const auto& [roleId, bets] : bets_[key]) {
            std::int64_t won = 0;
            for (const auto& [guess, count] : bets) {
                if (const int tier = tierOf(guess, code)) won += result.tierGold[tier - 1] * count;
            }
            if (won > 0) feature<Wallet>().addGold(roles().at(roleId), won);
        }
        drawn_[round_.number] = result;
        while (drawn_.size() > DRAWN_ROUNDS_KEPT) drawn_.erase(drawn_.begin());
        game().pushToAll(M_Pot.handleCodeOpen, {code, PAUSE_SECONDS});
    }

    msg::pot::PotInfo info(Role& role) {
        // The time left stops at 0, since a change that is due still waits for the next tick.
        msg::pot::PotInfo info{.curRound = round_.number,
                               .leftSec = static_cast<int>(std::max<std::int64_t>(round_.nextChange - now(), 0)),
                               .goldNum = round_.pool,
                               .isOpen = !round_.luckyNum.empty(),
                               .luckyNum = round_.luckyNum};
        for (auto it = drawn_.rbegin(); it != drawn_.rend(); ++it) info.sysList.push_back({it->first, it->second.code});
        for (auto it = bets_.rbegin(); it != bets_.rend(); ++it) {
            if (!it->second.contains(role.id)) continue;
            const int number = std::stoi(it->first);
            const auto drawn = drawn_.find(number);
            // The code is empty while the round is undrawn, and again once its result is no longer
            // among those kept.
            info.list.push_back({number, drawn != drawn_.end() ? drawn->second.code : ""});
        }
        // The bets are keyed by text, where "9" comes after "10"; sorting by number puts the
        // newest round first.
        std::ranges::stable_sort(info.list, std::greater{}, &msg::pot::RoundRow::round);
        return info;
    }

    ErrorCode bet(Role& role, const msg::pot::Bet& bet) {
        if (!round_.luckyNum.empty()) return PotError::timeError;
        const bool isCode = bet.code.size() == CODE_LENGTH &&
                            std::ranges::all_of(bet.code, [](char c) { return c >= '0' && c <= '9'; });
        // This must come before the payment: a negative number of bets would turn the cost into a
        // gain of cards.
        if (!isCode || bet.num < 1) return PotError::codeError;
        const std::int64_t cards = std::int64_t{Global::LUCKY_TICKET_GUESS_COST} * bet.num;
        if (!feature<Wallet>().addTreasure(role, -cards)) return GameError::treasureNotEnough;
        bets_[std::to_string(round_.number)][role.id][bet.code] += bet.num;
        // A bet of 50 cards raises the pool by 100000 gold.
        round_.pool += cards * POOL_GROWTH_A_CARD;
        return SystemError::success;
    }

    msg::pot::Detail guesses(Role& role, const msg::pot::RoundOf& asked) {
        const auto drawn = drawn_.find(asked.data);
        msg::pot::Detail detail{.round = asked.data, .luckyNum = drawn != drawn_.end() ? drawn->second.code : ""};
        for (const auto& [code, count] : bets_[std::to_string(asked.data)][role.id]) {
            msg::pot::DetailRow row{.code = code, .num = count};
            if (drawn != drawn_.end()) {
                if (const int tier = tierOf(code, drawn->second.code)) {
                    row.pos = tier;
                    row.goldNum = drawn->second.tierGold[tier - 1] * count;
                }
            }
            detail.list.push_back(row);
        }
        return detail;
    }

    // Rows here stand for tiers and carry no code: num is how many bets hit the tier, goldNum the
    // gold for one of them. A round without a kept result gets an answer without rows.
    msg::pot::Detail tiers(Role&, const msg::pot::RoundOf& asked) {
        const auto drawn = drawn_.find(asked.data);
        msg::pot::Detail detail{.round = asked.data};
        if (drawn == drawn_.end()) return detail;
        detail.luckyNum = drawn->second.code;
        for (int tier = 1; tier <= TIERS; ++tier) {
            detail.list.push_back(
                {.num = drawn->second.tierBets[tier - 1], .goldNum = drawn->second.tierGold[tier - 1], .pos = tier});
        }
        return detail;
    }

    Round round_;
    /// By round, as text, then by role.
    KeptMap<std::string, std::map<RoleId, Bets>> bets_;
    KeptMap<int, DrawnRound> drawn_;
};

const FeatureRegistration<LuckyTicketGame> registration;

}  // namespace
}  // namespace reef::server
