/*
 * Opens lucky bags and pays out what is in them. A request for one or ten is paid with the role's
 * bags first and with treasure cards for the rest; then, bag by bag, draw picks a row of the table
 * and pay grants and records it. The count of bags opened rises with each draw and decides which
 * rows can come up, so the bags of one request are drawn in turn. The maps are kept with the saved
 * state, and clients hear of changes by pushes.
 */
#include "server/lucky_bag.h"

#include "app/error_code.h"
#include "app/models/draw_records.h"
#include "app/protocol/lucky_bag.h"
#include "engine/base/strings.h"
#include "server/draws.h"
#include "server/wallet.h"

namespace reef::server {
namespace {

constexpr std::int64_t CARDS_A_BAG = 10;
constexpr std::size_t RECORDS_KEPT = 10;
constexpr int ONE_BAG = 1, TEN_BAGS = 10;
/// The kinds of bag in `lucky_bag_config`: one opened alone, one of ten.
constexpr int SINGLE_KIND = 1, TENFOLD_KIND = 2;
constexpr int SINGLE_RECORD = 1, TENFOLD_RECORD = 2;

const FeatureRegistration<LuckyBagGame> registration;

/// A caption's amount, "25" or a range "2-20", as the first and the last amount that it stands for.
std::pair<std::int64_t, std::int64_t> amountsOf(std::string_view text) {
    // Text that is no number becomes -1, which isListed refuses as a prize's amount.
    const auto number = [](std::string_view digits) { return parseNumber<std::int64_t>(digits).value_or(-1); };
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) return {number(text), number(text)};
    return {number(text.substr(0, dash)), number(text.substr(dash + 1))};
}

}  // namespace

LuckyBagGame::LuckyBagGame(LocalServer& server) : Feature(server) {
    keep("luckyBags", bags_);
    keep("luckyBagsOpened", opened_);
    keep("luckyRecords", records_);
    on(M_LuckyBag.getInfo, &LuckyBagGame::info);
    on(M_LuckyBag.getGoodsRecords,
       [this](Role& role) { return msg::lucky_bag::PrizeRecords{feature<Draws>().prizesOf("lucky_bag", role.id)}; });
    on(M_LuckyBag.open, &LuckyBagGame::open);
}

void LuckyBagGame::giveBags(RoleId role, int count) {
    bags_[role] += count;
    // The push carries the new total, not the number added.
    push(role, M_LuckyBag.handleBagNumUpdate, bags_[role]);
}

msg::lucky_bag::LuckyBagInfo LuckyBagGame::info(Role& role) {
    return {.bagNum = bags_[role.id], .sysRecords = records_["all"], .selfRecords = records_[std::to_string(role.id)]};
}

Reply<msg::lucky_bag::Drawn> LuckyBagGame::open(Role& role, int count) {
    if (count != ONE_BAG && count != TEN_BAGS) return GameError::resourceNotExist;
    int& held = bags_[role.id];
    // With 3 bags held, opening ten uses those 3 and costs 7 * 10 = 70 cards.
    const int fromBags = std::min(held, count);
    if (!feature<Wallet>().addTreasure(role, -(count - fromBags) * CARDS_A_BAG)) return GameError::treasureNotEnough;
    // The bags go only after the cards have been taken, so a refusal leaves them untouched.
    if (fromBags > 0) push(role.id, M_LuckyBag.handleBagNumUpdate, held -= fromBags);

    msg::lucky_bag::Drawn drawn;
    for (int bag = 0; bag < count; ++bag) {
        const Json& row = table("lucky_bag_config").at(draw(role, count == ONE_BAG ? SINGLE_KIND : TENFOLD_KIND));
        drawn.data.push_back(row["id"].asInt());
        pay(role, row, count == ONE_BAG ? SINGLE_RECORD : TENFOLD_RECORD);
    }
    return drawn;
}

int LuckyBagGame::draw(const Role& role, int kind) {
    // The count covers both kinds and rises with each bag: after 7 openings, a request for ten
    // draws as numbers 8 to 17, and a row with the range [1, 10] drops out after the third bag.
    const int opening = ++opened_[role.id];
    std::vector<const Json*> rows;
    for (const Json* row : feature<Draws>().rowsOf("lucky_bag_config")) {
        const Json& range = (*row)["num"];
        // A negative upper end means that there is no upper limit.
        const int to = range[1].asInt();
        const bool inRange = opening >= range[std::size_t{0}].asInt() && (to < 0 || opening <= to);
        if (inRange && (*row)["bag_type"].asInt() == kind && (*row)["weight"].asInt() > 0 && isListed(*row)) {
            rows.push_back(row);
        }
    }
    return feature<Draws>().pick("lucky_bag", rows);
}

bool LuckyBagGame::isListed(const Json& row) const {
    // The gun is offered by the gun screens, which lead to the bags; the list names the goods and gold.
    if (row["award"].has("gunId")) return true;
    const Json& caption = row["content"];
    if (!caption.isArray() || caption.size() != 2) return false;
    // A prize of 10 is named by a listed "2-20" with the same second part, as 2 <= 10 <= 20.
    const std::int64_t amount = amountsOf(caption[std::size_t{0}].asString()).first;
    const std::string column = say(Words{"content", "content_idr"});
    for (const Json* shown : feature<Draws>().rowsOf("lucky_bag_config")) {
        if (!(*shown)["display"].asBool()) continue;
        const Json& listed = (*shown)[column];
        if (!listed.isArray() || listed.size() != 2 || listed[1].asString() != caption[1].asString()) continue;
        const auto [from, to] = amountsOf(listed[std::size_t{0}].asString());
        if (amount >= 0 && from <= amount && amount <= to) return true;
    }
    return false;
}

void LuckyBagGame::pay(Role& role, const Json& row, int recordType) {
    auto& draws = feature<Draws>();
    const Json& award = row["award"];
    const std::string name = draws.nameOf(row["content"]);
    // An award with a prizeId is only recorded among the draws; any other goes to the wallet at
    // once, as a list of one.
    if (award.has("prizeId")) {
        draws.recordPrize("lucky_bag", role.id, name);
    } else {
        feature<Wallet>().grant(role, Json().push(award));
    }
    const Record record{role.nickname, name, recordType};
    putOnTop(records_[std::to_string(role.id)], {record}, RECORDS_KEPT);
    // Each opening enters the role's own list, but only rows with lucky_msg enter everybody's list
    // and are announced.
    if (!row["lucky_msg"].asBool()) return;
    putOnTop(records_["all"], {record}, RECORDS_KEPT);
    game().pushToAll(M_LuckyBag.handleSysBagOpen, record);
}

}  // namespace reef::server
