#include <algorithm>
#include <map>
#include <vector>

#include "app/error_code.h"
#include "app/models/draw_records.h"
#include "app/protocol/lottery.h"
#include "server/draws.h"
#include "server/kept_map.h"
#include "server/wallet.h"

namespace reef::server {
namespace {

/// What the board's price panels say.
constexpr std::int64_t CARDS_A_DRAW = 10, CARDS_TEN_DRAWS = 90;
constexpr std::int64_t STARTING_TOTAL = 5000000;
/// Of each draw's price, the gold that the award total grows by.
constexpr std::int64_t TOTAL_GROWTH_A_CARD = 1000;
constexpr std::size_t RECORDS_KEPT = 10;
constexpr std::size_t RANKS_SHOWN = 20;
/// How long the board takes to show a single draw (the light's run) and ten (the flashes). Everybody hears of a win
/// once its winner has seen it, so that the board's list of all wins does not give the result away during the run.
constexpr double SINGLE_DRAW_SECONDS = 7.5, TEN_DRAWS_SECONDS = 2;

/// The hunt board: draws by the weights of `lottery_config`, an award total that every draw feeds, everybody's wins
/// and each role's own, and a ranking by the number of draws.
class HuntLottery : public Feature {
public:
    explicit HuntLottery(LocalServer& server) : Feature(server) {
        keep("huntTotal", total_);
        keep("huntRecords", records_);
        keep("huntPlayers", players_);
        on(M_Lottery.getInfo, &HuntLottery::info);
        on(M_Lottery.getRank, &HuntLottery::rank);
        on(M_Lottery.getGoodsRecords,
           [this](Role& role) { return msg::lottery::PrizeRecords{feature<Draws>().prizesOf("lottery", role.id)}; });
        on(M_Lottery.lottery, &HuntLottery::draw);
    }

private:
    struct Player {
        std::string nickname;
        int joinTimes = 0;
        std::int64_t award = 0;

        static void forEachField(auto& self, auto&& visit) {
            visit("nickname", self.nickname);
            visit("joinTimes", self.joinTimes);
            visit("award", self.award);
        }
    };

    msg::lottery::LotteryInfo info(Role& role) {
        return {.totalAward = total_, .sysRecords = records_["all"], .selfRecords = records_[std::to_string(role.id)]};
    }

    msg::lottery::Ranking rank(Role&) {
        std::vector<std::pair<RoleId, Player>> ranked(players_.begin(), players_.end());
        std::ranges::stable_sort(ranked, std::greater{}, [](const auto& entry) { return entry.second.joinTimes; });
        msg::lottery::Ranking ranking;
        for (const auto& [id, player] : ranked) {
            if (ranking.items.size() == RANKS_SHOWN) break;
            ranking.items.push_back({id, player.nickname, player.joinTimes, player.award});
        }
        return ranking;
    }

    Reply<msg::lottery::Drawn> draw(Role& role, int count) {
        if (count != 1 && count != 10) return GameError::resourceNotExist;
        const std::int64_t price = count == 1 ? CARDS_A_DRAW : CARDS_TEN_DRAWS;
        if (!feature<Wallet>().addTreasure(role, -price)) return GameError::treasureNotEnough;
        total_ += price * TOTAL_GROWTH_A_CARD;

        auto& draws = feature<Draws>();
        Player& player = players_[role.id];
        player.nickname = role.nickname;
        player.joinTimes += count;
        msg::lottery::Drawn drawn;
        std::vector<msg::lottery::BoardRecord> wins;
        for (int i = 0; i < count; ++i) {
            const Json& row = table("lottery_config").at(draws.pick("lottery", draws.rowsOf("lottery_config")));
            drawn.data.push_back(row["id"].asInt());
            const Json& award = row["award"];
            const std::string name = draws.nameOf(row["content"]);
            if (award.has("prizeId"))
                draws.recordPrize("lottery", role.id, name);
            else
                feature<Wallet>().grant(role, Json().push(award));
            player.award += award["amount"].asInt64();
            const msg::lottery::BoardRecord record{role.nickname, name};
            putOnTop(records_[std::to_string(role.id)], {record}, RECORDS_KEPT);
            putOnTop(records_["all"], {record}, RECORDS_KEPT);
            wins.push_back(record);
        }
        after(count == 1 ? SINGLE_DRAW_SECONDS : TEN_DRAWS_SECONDS, [this, wins] {
            for (const auto& record : wins) game().pushToAll(M_Lottery.handleSysLottery, record);
        });
        drawn.totalAward = total_;
        return drawn;
    }

    std::int64_t total_ = STARTING_TOTAL;
    /// Everybody's wins under "all", and each role's under its id.
    KeptMap<std::string, std::vector<msg::lottery::BoardRecord>> records_;
    KeptMap<RoleId, Player> players_;
};

const FeatureRegistration<HuntLottery> registration;

}  // namespace
}  // namespace reef::server
