#pragma once

#include "engine/time/scope.h"

namespace reef {

class Json;

/// The windows that open by themselves over the lobby: the lucky gift for a player who is short of gold, the next-day
/// gift, the reminder to bind a phone and the news of a treasure-hunt win. None waits for another to close.
class LobbyOffers {
public:
    /// Everything here ends with `lobby`. `hidesExchange` is the switch that also withholds the next-day gift.
    LobbyOffers(Scope& lobby, bool hidesExchange) : lobby_(lobby), hidesExchange_(hidesExchange) {}

    /// Asks for the records that the offers depend on, and listens for them.
    void start();

private:
    static void handleUpdateSmallCharge();
    void handleUpdateScondReward();
    static void handleUpdateLuckRounds(const Json& rounds);

    Scope& lobby_;
    bool hidesExchange_;
};

}  // namespace reef
