#include "server/red_packet_service.h"

#include "app/protocol/red_money.h"

namespace reef::server {
namespace {

const FeatureRegistration<RedPacketService> registration;

}  // namespace

RedPacketService::RedPacketService(LocalServer& server) : Feature(server) {
    on(M_RedMoney.getActivityStatus, [this](Role&) { return raining_ ? 1 : 0; });
}

void RedPacketService::start() {
    raining_ = true;
    game().broadcast(M_RedMoney.handleStart);
}

void RedPacketService::drop() {
    if (raining_) game().broadcast(M_RedMoney.handleMoneySend);
}

void RedPacketService::end() {
    raining_ = false;
    game().broadcast(M_RedMoney.handleEnd);
}

}  // namespace reef::server
