/*
 * Runs one shared pool of prizes that players pay cards to draw from. `left_` holds what remains
 * of each prize id: `wish` checks the request against it, takes the price, then draws one prize at
 * a time, lowers its count, and either records the prize or grants it through `Wallet`. `info`
 * reports the same counts, and `refill` sets them from `wish_well_config` once the total is zero.
 */
#include <map>
#include <numeric>

#include "app/error_code.h"
#include "app/protocol/wish_pool.h"
#include "server/draws.h"
#include "server/kept_map.h"
#include "server/wallet.h"

namespace reef::server {
namespace {

/// The well's board names its prizes by the column of the client's language, and so do its records.
constexpr Words NAME_COLUMN{"content", "content_idr"};
/// What the well's price panels say.
constexpr std::int64_t CARDS_A_WISH = 10, CARDS_TEN_WISHES = 95;

/// The wishing well: one pool of prizes for everybody, each prize stocked by the `num` column of `wish_well_config`
/// and drawn by what is left of it. An empty pool is filled again.
class WishingWell : public Feature {
public:
    explicit WishingWell(LocalServer& server) : Feature(server) {
        keep("wishPool", left_);
        // True only when there are no entries at all; a pool whose counts have all come down to
        // zero is refilled at the end of `wish`.
        if (left_.empty()) refill();
        on(M_WishPool.getInfo, &WishingWell::info);
        on(M_WishPool.getGoodsRecords,
           [this](Role& role) { return msg::wish_pool::PrizeRecords{feature<Draws>().prizesOf("wishwell", role.id)}; });
        on(M_WishPool.makeWish, &WishingWell::wish);
    }

private:
    int total() const {
        return std::accumulate(left_.begin(), left_.end(), 0,
                               [](int sum, const auto& entry) { return sum + entry.second; });
    }

    void refill() {
        for (const Json& row : table("wish_well_config")) left_[row["id"].asInt()] = row["num"].asInt();
    }

    msg::wish_pool::PoolInfo info(Role&) {
        msg::wish_pool::PoolInfo pool{.leftAwardNum = total(), .maxAwardNum = WISH_POOL_SIZE};
        for (const Json& row : table("wish_well_config")) {
            // Rows with `display` at 0 or below are not listed, yet `leftAwardNum` still counts
            // them.
            if (row["display"].asInt() > 0) pool.displayInfo.push_back({row["id"].asInt(), left_[row["id"].asInt()]});
        }
        return pool;
    }

    Reply<msg::wish_pool::Wished> wish(Role& role, int times) {
        if (times != 1 && times != 10) return GameError::resourceNotExist;
        // Ten wishes with nine prizes left are refused here, before any card is taken.
        if (times > total()) return WishPoolError::overLeftNum;
        if (!feature<Wallet>().addTreasure(role, -(times == 1 ? CARDS_A_WISH : CARDS_TEN_WISHES))) {
            return GameError::treasureNotEnough;
        }
        auto& draws = feature<Draws>();
        msg::wish_pool::Wished wished;
        for (int i = 0; i < times; ++i) {
            // Built anew for each draw, as the draw before changed a weight: counts of 3 and 1
            // become 2 and 1 once the first prize is drawn.
            std::vector<Json> stock;
            stock.reserve(left_.size());
            for (const auto& [id, left] : left_) stock.push_back(Json::object({{"id", id}, {"weight", left}}));
            std::vector<const Json*> rows;
            rows.reserve(stock.size());
            // The pointers are taken only when `stock` is complete, so its growth cannot leave
            // them dangling.
            for (const Json& entry : stock) rows.push_back(&entry);
            const int id = draws.pick("wishwell", rows);
            const Json* row = table("wish_well_config").find(id);
            if (row == nullptr) continue;
            left_[id] = std::max(left_[id] - 1, 0);
            wished.data.push_back(id);
            const Json& award = (*row)["award"];
            // An award with a `prizeId` is recorded for the role and not granted; any other goes
            // to the wallet as a list of one.
            if (award.has("prizeId"))
                draws.recordPrize("wishwell", role.id, draws.nameOf((*row)[say(NAME_COLUMN)]));
            else
                feature<Wallet>().grant(role, Json().push(award));
        }
        if (total() == 0) refill();
        return wished;
    }

    static constexpr int WISH_POOL_SIZE = 100000;
    KeptMap<int, int> left_;
};

const FeatureRegistration<WishingWell> registration;

}  // namespace
}  // namespace reef::server
