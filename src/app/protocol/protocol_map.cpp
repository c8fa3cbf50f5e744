/*
 * Builds the protocol map from two independent sources: a fixed list of descriptor sets and the
 * message tables that have been defined.
 */
#include "app/protocol/protocol_map.h"

// A table joins the protocol when something includes it; these belong to it whether or not a feature does.
#include "app/protocol/auth.h"
#include "app/protocol/catch_fish.h"
#include "app/protocol/game.h"
#include "app/protocol/lobby.h"

namespace reef {
namespace {

// File names only; the folder is kept apart in PROTO_FOLDER. The list does not follow the tables:
// egg.pb, for one, has no module in modules.h.
constexpr std::string_view DESCRIPTOR_SETS[] = {
    "auth.pb",      "role.pb",         "lobby.pb",         "catch_fish.pb",    "disk.pb",       "chat.pb",
    "marquee.pb",   "fruit.pb",        "fund.pb",          "misc.pb",          "activity.pb",   "shop.pb",
    "mobile.pb",    "red_money.pb",    "rank.pb",          "boss.pb",          "mail.pb",       "online_award.pb",
    "task.pb",      "lucky_bag.pb",    "pot.pb",           "box.pb",           "seven_day.pb",  "sign.pb",
    "wish_pool.pb", "sign_disk.pb",    "treasure_bowl.pb", "coupon.pb",        "lottery.pb",    "bless.pb",
    "crazy_box.pb", "daily_charge.pb", "invite.pb",        "score_lottery.pb", "money_tree.pb", "treasure_palace.pb",
    "relic.pb",     "egg.pb",          "gold_gun.pb",      "morrow_gift.pb"};

}  // namespace

ProtocolMap protocolMap() {
    ProtocolMap map{.files = {std::begin(DESCRIPTOR_SETS), std::end(DESCRIPTOR_SETS)}};
    // The tables are global objects, so this belongs after static initialization, when they have
    // all been constructed.
    for (const ModuleTable* table : ModuleTable::defined()) map.add(*table);
    return map;
}

}  // namespace reef
