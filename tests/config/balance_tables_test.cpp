/*
 * Checks configuration tables row by row for shape, references, order and agreement with the
 * tables the game itself reads. A table is fetched by name with _CONFIG, and a recursive walk
 * follows references at any depth of a row. Failures print the row or table concerned, so a fault
 * in the data can be found without a debugger.
 */
#include <algorithm>
#include <cctype>
#include <map>

#include "app/utils/game_config.h"
#include "app/utils/table.h"
#include "support/game_test.h"

namespace reef::test {
namespace {

/// The tables that the package carries for a server's use. No screen reads them, so nothing else would notice a fault.
class BalanceTables : public GameTest {
protected:
    BalanceTables() { startEmpty(); }
};

// A text key has an underscore and no small letters: "SHOP_GUN_3" counts, "fish_path" does not.
// Digits alone around an underscore would count as well. The letter is taken as unsigned char
// because islower() is undefined for negative values.
bool isTextKey(const std::string& text) {
    return text.find('_') != std::string::npos &&
           std::ranges::none_of(text, [](unsigned char letter) { return std::islower(letter) != 0; });
}

/// Every text, gun, goods and prize that is named anywhere in the value exists.
void expectKnownReferences(const Json& value) {
    if (value.isString() && isTextKey(value.asString())) {
        EXPECT_TRUE(hasText(value.asString())) << value.dump();
    }
    // True when the field is absent, so a value is held only to the references it really has. The
    // column names differ from the field names: a gunId is looked up in the type column of "gun",
    // a goodsId in the id column of "material".
    const auto isIn = [&value](const char* table, const char* column, const char* field) {
        return !value.has(field) ||
               std::ranges::any_of(_CONFIG(table), [&](const Json& row) { return row[column] == value[field]; });
    };
    EXPECT_TRUE(isIn("gun", "type", "gunId") && isIn("material", "id", "goodsId") &&
                isIn("prize", "prizeId", "prizeId"))
        << value.dump();
    // Goes down into nested lists and objects; a value without items ends the recursion.
    for (const Json& item : value) expectKnownReferences(item);
}

// Groups 1, 1, 2 give {1: 2, 2: 1}. Comparing two such maps finds a missing group as well as a
// differing number of rows.
std::map<int, int> rowsPerGroup(const char* table) {
    std::map<int, int> counts;
    for (const Json& row : _CONFIG(table)) ++counts[row["group"].asInt()];
    return counts;
}

TEST_F(BalanceTables, LoadByNameAndNameOnlyWhatExists) {
    for (const char* name : {"stock",
                             "pool",
                             "miss_rate_addition",
                             "protect_rate_addition",
                             "private_benefit",
                             "novice_protection",
                             "random_resource",
                             "common_config",
                             "robot_charge",
                             "robot_info",
                             "fish_group",
                             "fish_refresh",
                             "fish_strikes_refresh",
                             "recharge_amount_config",
                             "coupon_recharge",
                             "lucky_bag_msg",
                             "fish_config",
                             "fish_path_config",
                             "gun_config",
                             "gun_skin_config",
                             "prize_config",
                             "everyday_recharge",
                             "continue_recharge",
                             "special_package",
                             "ios_shop",
                             "gift",
                             "shop_bag",
                             "money_tree_config",
                             "score_lottery_config",
                             "score_lottery_total",
                             "treasure_palace_config",
                             "treasure_palace_box",
                             "lottery_rank_config"}) {
        SCOPED_TRACE(name);
        const auto& rows = _CONFIG(name).rows();
        // Must be an ASSERT, because front() below needs at least one row. It ends the whole test,
        // so tables after an empty one are not looked at.
        ASSERT_FALSE(rows.empty());
        for (const Json& row : rows) {
            // Each row must have the columns of the first one, in the same order.
            EXPECT_TRUE(std::ranges::equal(row.names(), rows.front().names())) << row.dump();
            expectKnownReferences(row);
        }
    }

    // Equal sizes mean that no row was lost on the way into gameConfig(), as two rows under one
    // name would be.
    EXPECT_EQ(gameConfig().size(), _CONFIG("common_config").size());
    EXPECT_EQ(gameConfig()["fireInterval"].asDouble(), 0.2);
    EXPECT_TRUE(gameConfig()["publicCoolDown"].isNull());
}

TEST_F(BalanceTables, ThresholdsAscendAndSharesAddUp) {
    // The columns by which each table has to ascend. With two of them the first decides and the
    // second breaks ties: (1, 50), (1, 80), (2, 10) is in order.
    const std::map<std::string, std::vector<std::string>> orders{
        {"stock", {"stock"}},
        {"pool", {"pool"}},
        {"miss_rate_addition", {"miss"}},
        {"protect_rate_addition", {"goldLeft"}},
        {"private_benefit", {"group", "scale"}},
        {"random_resource", {"accumulate", "recharge"}},
        {"recharge_amount_config", {"amount"}},
        {"coupon_recharge", {"amount"}},
    };
    for (const auto& [name, columns] : orders) {
        // The empty key is less than any filled one, so the first row always passes.
        std::vector<std::int64_t> previous;
        for (const Json& row : _CONFIG(name)) {
            std::vector<std::int64_t> key;
            for (const std::string& column : columns) key.push_back(row[column].asInt64());
            // Strictly less, so a repeated threshold fails too.
            EXPECT_LT(previous, key) << name;
            previous = key;
        }
    }

    double shares = 0;
    for (const Json& row : _CONFIG("lottery_rank_config")) shares += row["percent"].asDouble();
    // The percentages are fractions that make up 1; the tolerance absorbs the rounding of the sum.
    EXPECT_NEAR(shares, 1, 1e-9);
}

TEST_F(BalanceTables, AgreeWithTheLiveTables) {
    const struct {
        const char* copy;
        const char* live;
        const char* key;
        // The one column in which the copy may differ from the live table; of the five pairs only
        // gun_config has one, its name.
        std::string_view ownColumn = {};
    } copies[] = {{"fish_config", "fish", "type"},
                  {"fish_path_config", "fish_path", "id"},
                  {"gun_config", "gun", "type", "name"},
                  {"gun_skin_config", "gun_skin", "skinId"},
                  {"prize_config", "prize", "id"}};
    for (const auto& tables : copies) {
        for (const Json& row : _CONFIG(tables.copy)) {
            const Json& live = _CONFIG(tables.live).at(row[tables.key].asInt());
            // Only the copy's columns are compared, and only for its rows, so the live table may
            // hold more of both.
            for (const std::string& column : row.names()) {
                EXPECT_TRUE(column == tables.ownColumn || row[column] == live[column])
                    << column << " of " << row.dump();
            }
        }
    }

    EXPECT_EQ(rowsPerGroup("recharge_amount_config"), rowsPerGroup("recharge_disk_config"));
    EXPECT_EQ(rowsPerGroup("coupon_recharge"), rowsPerGroup("coupon_config"));

    // The periods must cover the day without gap or overlap: each starts at the hour the last one
    // ended. 0 to 8 and 8 to 24 pass, 0 to 8 and 9 to 24 do not, and the final end has to be 24.
    int hour = 0;
    for (const Json& row : _CONFIG("lucky_bag_msg")) {
        EXPECT_EQ(row["start_time"].asInt(), hour);
        hour = row["end_time"].asInt();
        for (const Json& prize : row["random_goods"]) {
            // The first element of a prize is its key in lucky_bag_config, and that row must have
            // lucky_msg set.
            EXPECT_TRUE(_CONFIG("lucky_bag_config").at(prize[0].asInt())["lucky_msg"].asBool()) << prize.dump();
        }
    }
    EXPECT_EQ(hour, 24);
}

}  // namespace
}  // namespace reef::test
