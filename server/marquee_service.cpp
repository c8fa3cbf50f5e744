/*
 * Hands the standing notices to a client that asks, and broadcasts a catch under one of two ids
 * when its gold is high for its level.
 */
#include "server/marquee_service.h"

namespace reef::server {
namespace {

/// Rows of the marquee table.
constexpr int BIG_CATCH = 1, HUGE_CATCH = 2, WELCOME = 7, FAIR_PLAY = 8, TAKE_A_BREAK = 9;
constexpr std::int64_t BIG_MULTIPLIER = 100;
constexpr std::int64_t HUGE_MULTIPLIER = 300;

const FeatureRegistration<MarqueeService> registration;

}  // namespace

MarqueeService::MarqueeService(LocalServer& server)
    : Feature(server),
      notices{{.id = WELCOME}, {.id = FAIR_PLAY, .leftTime = 60}, {.id = TAKE_A_BREAK, .leftTime = 1800}} {
    on(M_Marquee.getMessage, [this](Role&) { return msg::marquee::Notices{notices}; });
}

void MarqueeService::announceCatch(const Role& role, std::int64_t gold, int level) {
    // At level 5, 499 gold is passed over, 500 to 1499 goes out as BIG_CATCH, and 1500 or more as
    // HUGE_CATCH.
    if (gold < BIG_MULTIPLIER * level) return;
    const int id = gold < HUGE_MULTIPLIER * level ? BIG_CATCH : HUGE_CATCH;
    game().broadcast(M_Marquee.handleSendMsgByKeyWord, {id, {role.nickname, amount(gold)}});
}

}  // namespace reef::server
