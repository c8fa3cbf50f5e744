#pragma once

#include <map>
#include <string>
#include <vector>

#include "msg/common.h"
#include "server/feature.h"
#include "server/kept_map.h"

namespace reef::server {

/// What the draws share: picks with the odds of their tables, a next result that a test may fix, the names of prizes
/// and each role's list of won real-world prizes.
class Draws : public Feature {
public:
    using PrizeRecords = std::vector<msg::common::PrizeRecord>;

    explicit Draws(LocalServer& server);

    /// The next results of `draw`, taken in order before any random pick.
    void fixNext(const std::string& draw, std::vector<int> results);
    /// The fixed next result of `draw`, if a test gave one.
    std::optional<int> takeFixed(const std::string& draw);
    /// The id of one of `rows`, chosen by their `weight` column; uniformly when all weights are 0.
    int pick(const std::string& draw, const std::vector<const Json*>& rows, const char* weight = "weight");
    /// All rows of a table.
    std::vector<const Json*> rowsOf(const std::string& table) const;

    /// A table's caption (a text key, or an amount followed by a key) in the server's language.
    std::string nameOf(const Json& caption) const;

    /// Keeps a real-world prize, not yet delivered, in the role's list for `draw`; newest first.
    void recordPrize(const std::string& draw, RoleId role, std::string goodsName);
    const PrizeRecords& prizesOf(const std::string& draw, RoleId role) { return prizes_[draw][role]; }

private:
    std::map<std::string, std::vector<int>> fixed_;
    KeptMap<std::string, std::map<RoleId, PrizeRecords>> prizes_;
};

}  // namespace reef::server
