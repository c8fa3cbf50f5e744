/*
 * Gives away random amounts of gold in a limited number of packets while the rain is on. A
 * repeating timer compares the clock's hour with the evening hour, then starts, feeds or ends the
 * rain. Each drop resets the packet count and the records of takers, which openBag then checks and
 * fills.
 */
#include "server/red_packet_service.h"

#include <fmt/core.h>

#include "app/error_code.h"
#include "app/protocol/red_money.h"
#include "server/wallet.h"

namespace reef::server {
namespace {

constexpr double DROP_INTERVAL = 120;
constexpr int LEAST_GOLD = 500;
constexpr int MOST_GOLD = 8888;

const FeatureRegistration<RedPacketService> registration;

}  // namespace

RedPacketService::RedPacketService(LocalServer& server) : Feature(server) {
    on(M_RedMoney.getActivityStatus, [this](Role&) { return raining_ ? 1 : 0; });
    on(M_RedMoney.openBag, &RedPacketService::openBag);
    every(DROP_INTERVAL, [this] { followClock(); });
}

void RedPacketService::followClock() {
    const bool evening = clock().today().hour == EVENING_HOUR;
    // The exchange stores the new state and yields the old, so start and end run here only on a
    // change. An evening's first timed drop thus comes one tick, 120 seconds, after its start.
    if (std::exchange(evening_, evening) != evening) return evening ? start() : end();
    if (evening) drop();
}

void RedPacketService::start() {
    raining_ = true;
    game().broadcast(M_RedMoney.handleStart);
}

void RedPacketService::drop() {
    if (!raining_) return;
    packetsLeft_ = PACKETS_A_DROP;
    served_.clear();
    takers_.clear();
    game().broadcast(M_RedMoney.handleMoneySend);
}

void RedPacketService::end() {
    raining_ = false;
    packetsLeft_ = 0;
    game().broadcast(M_RedMoney.handleEnd);
}

Reply<msg::red_money::OpenedPacket> RedPacketService::openBag(Role& role) {
    if (!raining_) return ActivityError::notOpen;
    int gold = 0;
    // The count is tested first, so a latecomer is not entered in served_. A repeated or late
    // request still succeeds, with 0 gold and the list of takers.
    if (packetsLeft_ > 0 && served_.insert(role.id).second) {
        --packetsLeft_;
        gold = random().between(LEAST_GOLD, MOST_GOLD);
        feature<Wallet>().addGold(role, gold);
        const LocalDate time = clock().today();
        takers_.push_back({role.nickname, fmt::format("{:02}:{:02}:{:02}", time.hour, time.minute, time.second), gold});
        // A packet whose gold is refused is not taken.
        undoneWith([this, id = role.id] {
            ++packetsLeft_;
            served_.erase(id);
            if (!takers_.empty()) takers_.pop_back();
        });
    }
    return msg::red_money::OpenedPacket{.awardInfo = msg::red_money::Share{gold}, .rankInfo = takers_};
}

}  // namespace reef::server
